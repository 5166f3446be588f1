// User strings: the 1024 names the player typed, held in the saved game.
#pragma once
#include <cstdint>
#include "render/StringTable.h"

constexpr StringId StringIdNameInUse = 824;     // "Chosen name in use already"
constexpr StringId StringIdTooManyNames = 825;  // "Too many names defined"
constexpr int UserStringTextMax = 31;

// argBytes (0, 2, 4 or 6) is how many argument bytes the default name this
// one replaces consumed. Returns the new id, or 0 with the error text left in
// gGameCommandErrorText.
StringId UserStringAllocate(const char* text, int argBytes);
void UserStringFree(StringId id);
void UserStringsReset();
bool UserStringIdValid(StringId id);
