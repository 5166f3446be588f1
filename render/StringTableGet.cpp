// Looking up a built-in text by id.
#include "render/StringTable.h"

const char* StringTableGet(StringId id) {
    // Ids past the table (user-string ids included) have no table text.
    return id < StringTableCount ? gStringTable[id] : "";
}
