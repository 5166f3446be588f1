// User strings: the 1024 names the player typed, held in the saved game.
#pragma once
#include <cstdint>
#include "render/StringTable.h"
#include "render/StringIds.h"

constexpr int UserStringTextMax = 31;

// argBytes (0, 2, 4 or 6) is how many argument bytes the default name this
// one replaces consumed. Returns the new id, or 0 with the error text left in
// gGameCommandErrorText. An empty text is refused (error text StringIdNone):
// it would leave the slot free for the next name to take.
StringId UserStringAllocate(const char* text, int argBytes);
void UserStringFree(StringId id);
void UserStringsReset();
// For loaders: makes every slot of a loaded table safe to format and draw.
// Each slot ends by its 32nd byte, and a text whose last control code's
// argument bytes would run into or past its end is cut before that code.
void UserStringsValidate();
bool UserStringIdValid(StringId id);
