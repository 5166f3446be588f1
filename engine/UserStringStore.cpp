// The user-string table: allocation, freeing and reset.
#include "engine/UserStringStore.h"
#include <cstring>
#include "engine/GameCommand.h"
#include "engine/GameState.h"

bool UserStringIdValid(StringId id) { return id >= UserStringIdFirst && id < UserStringIdEnd; }

StringId UserStringAllocate(const char* text, int argBytes) {
    if (text == nullptr || text[0] == 0) {
        gGameCommandErrorText = StringIdNone;
        return 0;
    }
    // Compare with the text as it will be stored (cut after 31 bytes), so two
    // long names that store the same do not both get in.
    char stored[UserStringSize] = {};
    std::strncpy(stored, text, UserStringTextMax);

    int candidate = -1;
    for (int slot = 0; slot < UserStringCount; slot++) {
        const char* s = reinterpret_cast<const char*>(gGameState.userStrings[slot]);
        if (s[0] == 0) {
            candidate = slot;
        } else if (std::strncmp(s, stored, UserStringSize) == 0) {
            gGameCommandErrorText = StringIdNameInUse;
            return 0;
        }
    }
    if (candidate < 0) {
        gGameCommandErrorText = StringIdTooManyNames;
        return 0;
    }
    std::memcpy(gGameState.userStrings[candidate], stored, UserStringSize);
    return static_cast<StringId>(UserStringIdFirst | (argBytes & 6) << 9 | candidate);
}

void UserStringFree(StringId id) {
    if (!UserStringIdValid(id)) return;
    gGameState.userStrings[id & 0x3FF][0] = 0;
}

void UserStringsReset() {
    for (auto& slot : gGameState.userStrings) slot[0] = 0;
}
