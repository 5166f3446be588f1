// The built-in texts indexed by StringId, compiled in: the 2953 of the game and, above them, our own.
#pragma once
#include <cstdint>
#include "engine/StringIds.h"

constexpr int StringTableCount = 3003;
extern const char* const gStringTable[StringTableCount];

// The table text of a built-in id; "" for any id outside the table.
const char* StringTableGet(StringId id);
