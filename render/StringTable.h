// The built-in texts: 2953 English texts indexed by StringId, compiled in.
#pragma once
#include <cstdint>
#include "engine/StringIds.h"

constexpr int StringTableCount = 2977;
extern const char* const gStringTable[StringTableCount];

// The table text of a built-in id; "" for any id outside the table.
const char* StringTableGet(StringId id);
