// User strings: the 1024 names the player typed, held in the saved game,
// with the texts they are drawn among. A loaded table is checked whole by
// the loader, which refuses a slot that could not be drawn.
#pragma once
#include <cstdint>
#include "render/StringTable.h"
#include "engine/StringIds.h"
#include "engine/UserStringStore.h"
