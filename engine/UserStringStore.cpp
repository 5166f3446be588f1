// The user-string table: allocation, freeing and reset.
#include "engine/UserStringStore.h"
#include <cstring>
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"

// An id is a user string only inside the half-open range from UserStringIdFirst to
// UserStringIdEnd; UserStringFree ignores any other id.
bool UserStringIdValid(StringId id) { return id >= UserStringIdFirst && id < UserStringIdEnd; }

// Steps a whole code at a time: a byte below 0x20 asks the installed hook how many argument bytes
// follow it. With max 31, a code at byte 29 that takes 2 argument bytes gives 29 + 2 = 31, which
// reaches max, so the result is 29.
int UserStringWholeCodesLength(const uint8_t* text, int max) {
    int i = 0;
    while (i < max && text[i] != 0) {
        const uint8_t c = text[i];
        const int args = c < 0x20 && gGameStateChecks.textControlArgBytes ? gGameStateChecks.textControlArgBytes(c) : 0;
        if (i + args >= max) return i;
        for (int k = 1; k <= args; ++k)
            if (text[i + k] == 0) return i;
        i += 1 + args;
    }
    return i;
}

StringId UserStringAllocate(const char* text, int argBytes) {
    // Compare with the text as it will be stored (cut after 31 bytes and
    // before a cut code), so two long names that store the same do not both get in.
    char stored[UserStringSize] = {};
    if (text != nullptr) std::strncpy(stored, text, UserStringTextMax);
    const int length = UserStringWholeCodesLength(reinterpret_cast<const uint8_t*>(stored), UserStringTextMax);
    // Zeroes everything after the whole codes, so a cut code's leftover bytes never reach the
    // comparison or the stored slot.
    std::memset(stored + length, 0, sizeof stored - static_cast<size_t>(length));
    if (stored[0] == 0) {
        gGameCommandErrorText = StringIdNone;
        return 0;
    }

    int candidate = -1;
    // The scan goes on past free slots so that every used slot is checked for a duplicate; the
    // candidate ends as the last free slot found.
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
    // The slot goes in the low bits, and argBytes goes to bits 10 and 11: 2, 4 and 6 add 0x400,
    // 0x800 and 0xC00. For example, argBytes 4 and slot 5 give UserStringIdFirst | 0x800 | 5.
    return static_cast<StringId>(UserStringIdFirst | (argBytes & 6) << 9 | candidate);
}

void UserStringFree(StringId id) {
    if (!UserStringIdValid(id)) return;
    // Masking with 0x3FF drops the argument-byte bits and leaves the slot; a zero first byte marks
    // the slot free for the next allocation scan.
    gGameState.userStrings[id & 0x3FF][0] = 0;
}

void UserStringsReset() {
    for (auto& slot : gGameState.userStrings) slot[0] = 0;
}
