// The scenario index SC.IDX: which scenario files are installed, which are
// completed (by whom, with what company value) and which are still locked.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int ScenarioSlotCount = 128;
constexpr int ScenarioLockableSlots = 32;
constexpr int32_t ScenarioNotCompleted = static_cast<int32_t>(0x80000000u);
constexpr uint32_t ScenarioLockMaskNew = 0xFFFFFFE0u;  // scenarios 0-4 open
constexpr int ScenarioBuiltInCount = 22;               // numbers 0-21 have an ordinal
constexpr int ScenarioCompletableCount = 21;           // all of these done installs the bonus park

#pragma pack(push, 1)
struct ScenarioIndex {
    char fileNames[ScenarioSlotCount][16];   // name only; empty: slot not filled
    char names[ScenarioSlotCount][64];
    int32_t bestValues[ScenarioSlotCount];   // ScenarioNotCompleted: never completed
    char chartNames[ScenarioSlotCount][32];
    uint8_t count;
    uint8_t unused;
    uint8_t reserved[2];
    uint32_t totalSize[2];                   // low, high
    uint32_t lockMask;                       // bit n: slot n locked
};
#pragma pack(pop)
static_assert(sizeof(ScenarioIndex) == 14864);
static_assert(offsetof(ScenarioIndex, names) == 2048);
static_assert(offsetof(ScenarioIndex, bestValues) == 10240);
static_assert(offsetof(ScenarioIndex, chartNames) == 10752);
static_assert(offsetof(ScenarioIndex, count) == 14848);
static_assert(offsetof(ScenarioIndex, totalSize) == 14852);
static_assert(offsetof(ScenarioIndex, lockMask) == 14860);

extern ScenarioIndex gScenarioIndex;

// Reads SC.IDX, rebuilding it from the scenario files when it is missing,
// damaged or the files' total size changed. A rebuild reads every file but
// leaves the running park as it was.
void ScenarioIndexLoad();
// Puts right what a damaged index holds that the game could not have written
// (a lock mask no play leaves, completions of locked or unlisted scenarios,
// completion names without a completion); true when its list of files is
// itself damaged and must be rebuilt from the scenario files.
bool ScenarioIndexRepair(ScenarioIndex& index);
void ScenarioIndexSave();
// The word scrambling SC.IDX is written with, and its inverse.
void ScenarioIndexScramble(ScenarioIndex& index);
void ScenarioIndexUnscramble(ScenarioIndex& index);
// Stores a player's name (at most 31 characters, the rest of the 32 bytes
// zero) as the slot's chart name and saves the index; false, changing
// nothing, for an empty name or a slot out of range.
bool ScenarioIndexChartNameSet(int slot, const char* name);
// Clears the scenario's bit of the lock mask (slots 0-31).
void ScenarioIndexUnlock(int scenario);
bool ScenarioIndexLocked(int slot);
// The file name (name only) held in a slot of the index; "" when empty.
const char* ScenarioIndexFileName(int slot);
// A slot's shown name, bounded; "" when out of range.
const char* ScenarioIndexName(int slot);

// The built-in scenarios' ordinals (description text 2800 + ordinal); -1 for
// other numbers. The inverse gives -1 for an ordinal no scenario has.
int ScenarioOrdinalOf(int number);
int ScenarioNumberOfOrdinal(int ordinal);
// The text that tells a player about a built-in scenario before choosing it;
// StringIdNone for other numbers.
uint16_t ScenarioDescriptionText(int number);
