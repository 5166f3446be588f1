// The seven scenery sets and the availability bits they set.
#include "world/ScenerySets.h"
#include "engine/GameState.h"
#include "world/SceneryWindow.h"
#include <array>
#include <cstring>

namespace {

// Marks the end of every set's list below.
constexpr uint16_t N = SceneryItemNone;

// The general set: trees, shrubs, gardens, statues, path items and the plain
// walls. It is listed as ranges of ids and laid out as a word list here.
struct IdRange {
    uint16_t first, last;
};
// Inclusive ranges: {0x08, 0x4D} gives 0x4D - 0x08 + 1 = 70 ids, and a range such as {0x66, 0x66}
// gives the one id 0x66.
constexpr IdRange GeneralRanges[] = {
    {0x08, 0x4D},   {0x4F, 0x52},   {0x66, 0x66},   {0x6F, 0x6F},   {0x77, 0x77},   {0x80, 0x84},
    {0x101, 0x104}, {0x200, 0x200}, {0x204, 0x204}, {0x208, 0x208}, {0x20C, 0x20C}, {0x210, 0x210},
    {0x214, 0x214}, {0x218, 0x218}, {0x21C, 0x21C}, {0x220, 0x220},
};
// Sums the inclusive lengths at compile time, so that SetGeneral's array can be sized from them.
constexpr int GeneralCount() {
    int n = 0;
    for (const IdRange& r : GeneralRanges) n += r.last - r.first + 1;
    return n;
}
// Built at compile time by a lambda that is called at once. The two extra words hold the tab
// number in front and N at the end, which is the same layout as the hand-written sets below.
constexpr auto SetGeneral = [] {
    std::array<uint16_t, GeneralCount() + 2> list{};
    int n = 0;
    list[n++] = 0;  // the trees' tab
    for (const IdRange& r : GeneralRanges)
        for (uint16_t id = r.first; id <= r.last; id++) list[n++] = id;
    list[n] = N;
    return list;
}();

// Each hand-written set starts with the tab that shows it. SetMine, for example, belongs to tab 9.
const uint16_t SetMine[] = {9, 0x309, 0x305, 0x306, 0x67, 0x6B, 0x68, 0x69, 0x6C, 0x6D, 0x6A, 0x6E, N};
const uint16_t SetRoman[] = {7, 0x4E, 0x55, 0x53, 0x54, 0x224, 0x56, 0x300, 0x202, N};
const uint16_t SetEgyptian[] = {8, 0x308, 0x57, 0x302, 0x304, 0x5B, 0x58, 0x59, 0x5A, 0x203, 0x106, N};
const uint16_t SetMartian[] = {10, 0x30A, 0x307, 0x73, 0x74, 0x70, 0x71, 0x72, 0x107, 0x20A, N};
const uint16_t SetFountains[] = {4, 0x105, N};
const uint16_t SetWonderland[] = {11,   0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64,  0x65,  0x75, 0x76, 0x78,
                                  0x79, 0x7A, 0x7B, 0x85, 0x86, 0x7C, 0x7D, 0x7E, 0x7F, 0x87, 0x88, 0x206, 0x207, N};

// The number of bits in the availability array. Ids at or beyond it are skipped, so that the word
// index stays inside the array.
constexpr uint32_t AvailableBits = sizeof gGameState.park.scenerySetAvailable * 8;

}  // namespace

const uint16_t* const ScenerySetTable[ScenerySetCount] = {SetGeneral.data(), SetMine,       SetRoman,     SetEgyptian,
                                                          SetMartian,        SetFountains,  SetWonderland};

// Starts one word in, to skip the tab number. Each id sets bit id & 31 of word id >> 5; for
// example, 0x309 (777) sets bit 9 of word 24. Bits are only ever set here, so making a set
// available twice changes nothing.
bool ScenerySetMakeAvailable(uint32_t set) {
    if (set >= ScenerySetCount) return false;
    for (const uint16_t* item = ScenerySetTable[set] + 1; *item != N; item++)
        if (*item < AvailableBits) gGameState.park.scenerySetAvailable[*item >> 5] |= 1u << (*item & 31);
    return true;
}

// Returns the word in front of the set's ids.
int ScenerySetTab(uint32_t set) { return set < ScenerySetCount ? ScenerySetTable[set][0] : -1; }

// The window's tab lists are copies made by SceneryTabsRebuild, so they go on showing the old
// items until it runs again.
void ScenerySetAvailableClear() {
    std::memset(gGameState.park.scenerySetAvailable, 0, sizeof gGameState.park.scenerySetAvailable);
}
