// The fields of a scenario index read from SC.IDX held against what the game
// can have written there: a damaged file can pass its checksum.
#include "engine/ScenarioIndex.h"
#include <cstring>

namespace {

constexpr int UnlistedFirst = 40, UnlistedLast = 99;     // scenario numbers never entered
constexpr uint32_t AlwaysOpen = 0x0000001Fu;             // scenarios 0-4 are open from the start
constexpr int OpenedInTurnFirst = 5;                     // completions open 5, 6, ... in turn
constexpr int BonusSlot = ScenarioCompletableCount;      // opened by the bonus park's install
constexpr uint32_t NeverOpened = ~((2u << BonusSlot) - 1);  // slots above the bonus stay locked

template <size_t N>
bool Terminated(const char (&field)[N]) {
    return std::memchr(field, 0, N) != nullptr;
}

// A file name as a folder listing gives it: one plain path component.
bool PlainFileName(const char (&name)[16]) {
    if (!Terminated(name)) return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    for (const char* p = name; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

bool Completed(const ScenarioIndex& index, int slot) { return index.bestValues[slot] != ScenarioNotCompleted; }

// Each first completion opens the lowest locked scenario below the bonus park,
// and nothing locks a scenario again: the open ones above 4 run on from 5.
bool LockMaskPossible(uint32_t mask) {
    if (mask & AlwaysOpen) return false;
    if ((mask & NeverOpened) != NeverOpened) return false;
    int slot = OpenedInTurnFirst;
    while (slot < BonusSlot && !(mask >> slot & 1)) ++slot;
    for (; slot < BonusSlot; ++slot)
        if (!(mask >> slot & 1)) return false;
    return true;
}

// The mask the completions recorded would have left.
uint32_t LockMaskOfCompletions(const ScenarioIndex& index) {
    uint32_t mask = ScenarioLockMaskNew;
    int completed = 0;
    for (int s = 0; s < ScenarioSlotCount; ++s) completed += Completed(index, s);
    for (int slot = OpenedInTurnFirst; slot < BonusSlot && completed > 0; ++slot, --completed)
        mask &= ~(1u << slot);
    bool all = true;
    for (int s = 0; s < ScenarioCompletableCount; ++s) all = all && Completed(index, s);
    if (all) mask &= ~(1u << BonusSlot);
    return mask;
}

}  // namespace

bool ScenarioIndexRepair(ScenarioIndex& index) {
    bool rescan = false;
    int filled = 0;
    for (int s = 0; s < ScenarioSlotCount; ++s) {
        const bool unlisted = s >= UnlistedFirst && s <= UnlistedLast;
        if (!PlainFileName(index.fileNames[s]) || !Terminated(index.names[s]) ||
            (unlisted && index.fileNames[s][0] != 0))
            rescan = true;
        filled += index.fileNames[s][0] != 0;
        // A scenario that is never listed can never have been completed.
        if (unlisted) index.bestValues[s] = ScenarioNotCompleted;
    }
    if (filled != index.count) rescan = true;
    if (!LockMaskPossible(index.lockMask)) index.lockMask = LockMaskOfCompletions(index);
    for (int s = 0; s < ScenarioSlotCount; ++s) {
        // A scenario still locked cannot have been played, let alone completed.
        if (s < ScenarioLockableSlots && (index.lockMask >> s & 1)) index.bestValues[s] = ScenarioNotCompleted;
        if (!Completed(index, s) || !Terminated(index.chartNames[s]))
            std::memset(index.chartNames[s], 0, sizeof index.chartNames[s]);
    }
    return rescan;
}
