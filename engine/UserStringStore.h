// User strings: the 1024 names the player typed, held in the park block.
#pragma once
#include <cstdint>
#include "engine/StringIds.h"

constexpr int UserStringTextMax = 31;

// argBytes (0, 2, 4 or 6) is how many argument bytes the default name this
// one replaces consumed. Returns the new id, or 0 with the error text left in
// gGameCommandErrorText. An empty text is refused (error text StringIdNone):
// it would leave the slot free for the next name to take.
StringId UserStringAllocate(const char* text, int argBytes);
void UserStringFree(StringId id);
void UserStringsReset();
bool UserStringIdValid(StringId id);
