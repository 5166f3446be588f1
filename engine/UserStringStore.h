// User strings: the 1024 names the player typed, held in the park block.
#pragma once
#include <cstdint>
#include "engine/StringIds.h"

constexpr int UserStringTextMax = 31;

// How many bytes of a name (up to its NUL, at most max) hold only whole
// codes: a control code whose argument bytes would run past the end starts
// the rest. Counts every byte when no text check is installed.
int UserStringWholeCodesLength(const uint8_t* text, int max);

// argBytes (0, 2, 4 or 6) is how many argument bytes the default name this
// one replaces consumed. Returns the new id, or 0 with the error text left in
// gGameCommandErrorText. The text is kept up to 31 bytes, and only up to a
// code cut off there or by its end (the save refuses such a name). A text
// left empty is refused (error text StringIdNone): it would leave the slot
// free for the next name to take.
StringId UserStringAllocate(const char* text, int argBytes);
void UserStringFree(StringId id);
void UserStringsReset();
bool UserStringIdValid(StringId id);
