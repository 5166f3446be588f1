// User strings: the 1024 names the player typed, held in the saved game.
#pragma once
#include <cstdint>
#include "render/StringTable.h"
#include "engine/StringIds.h"
#include "engine/UserStringStore.h"

// For loaders: makes every slot of a loaded table safe to format and draw.
// Each slot ends by its 32nd byte, and a text whose last control code's
// argument bytes would run into or past its end is cut before that code.
void UserStringsValidate();
