// The whole park block of a busy park after thousands of ticks: the same
// every run, the same as recorded before any speed work, and the same when
// the park is saved, loaded and run on.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <string>
#include "tests/BusyPark.h"
#include "tests/RleReference.h"
#include "tests/TempDir.h"
#include "engine/DataFiles.h"
#include "engine/FrameExit.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/SavedGame.h"
#include "engine/SpriteListWalk.h"
#include "game/GameFrame.h"
#include "ui/Window.h"

namespace {

constexpr busy_park::Size SmallBusyPark{4, 3, 300};

uint64_t BlockHash() {
    PersonsAgeingCatchUpAll();
    uint64_t h = 1469598103934665603ull;
    const auto* b = reinterpret_cast<const uint8_t*>(&gGameState);
    for (size_t i = 0; i < sizeof gGameState; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// The whole block, eight bytes at a time.
uint64_t WordsHash(const GameState& state) {
    uint64_t h = 1469598103934665603ull;
    const auto* b = reinterpret_cast<const uint8_t*>(&state);
    size_t i = 0;
    for (uint64_t w; i + sizeof w <= sizeof state; i += sizeof w) {
        std::memcpy(&w, b + i, sizeof w);
        h = (h ^ w) * 1099511628211ull;
    }
    for (; i < sizeof state; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// Gives the guests thoughts of every age and refused stalls at every count,
// many of them a few ticks from falling due: the same in every run.
void GuestsAgeingSeed() {
    int k = 0;
    for (Person& p : PersonsWalk()) {
        if (p.personKind != PersonKindGuest) continue;
        const uint8_t c = static_cast<uint8_t>(k * 37);
        const Thought none{ThoughtNone, 0xff, 0, 0};
        const Thought pattern[4][PersonThoughtCount] = {
            {{ThoughtTired, 0xff, 0, 0}, {ThoughtLost, 0xff, 1, static_cast<uint8_t>(c % 220)}, {ThoughtTired, 0xff, 27, c}, none, none},
            {{ThoughtLost, 0xff, 1, static_cast<uint8_t>(200 + c % 20)}, {ThoughtTired, 0xff, 0, 0}, {ThoughtLost, 0xff, 0, 0},
             {ThoughtTired, 0xff, static_cast<uint8_t>(2 + k % 26), c}, {ThoughtLost, 0xff, 27, 0xff}},
            {{ThoughtTired, 0xff, 0, 0}, {ThoughtLost, 0xff, 26, c}, {ThoughtTired, 0xff, 27, static_cast<uint8_t>(c / 2)}, none, none},
            {none, none, none, none, none},
        };
        std::copy(std::begin(pattern[k % 4]), std::end(pattern[k % 4]), PersonThoughtsEdit(p).begin());
        if (k % 3 != 2) {
            const uint16_t ages[2] = {static_cast<uint16_t>(0xffff - k % 4), static_cast<uint16_t>(600 + k % 200)};
            PersonRefusedStallSet(p, 0, ages[k % 3]);
        }
        ++k;
    }
}

std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct BusyParkTest : ::testing::Test {
    TempDir dir;
    void SetUp() override {
        std::filesystem::create_directories(dir / "Saved Games");
        std::snprintf(gSavedGamesPath, sizeof gSavedGamesPath, "%s/Saved Games/", dir.path.c_str());
        WindowManagerReset();
        gIntroState = 8;
        gGameRunFlags = 0;
        gPauseFlags = 0;
        std::string error;
        ASSERT_TRUE(busy_park::Build(SmallBusyPark, error)) << error;
        gGameState.scenarioNumber = 1;
    }
    void TearDown() override { WindowManagerReset(); }
    static void Ticks(int n) {
        for (int i = 0; i < n; ++i) GameTick();
    }
};

// Any change to what the tick does shows here; a faster tick must keep it.
// Recorded again when a car's faults came to call a mechanic and the test
// runs came to measure heights in height units, and when the cars' screen
// boxes (kept in their records) grew to hold their pictures, and when riders
// came to get off one by one and a train to be held only by a car its step
// closes on, and when the park's rides came to be built as a player's, with
// the overview tiles their pieces give them, and when a guest came to be
// given a seat only on a train still loading. Reached with
// the guests riding, queuing, buying and walking.
TEST_F(BusyParkTest, BlockAfterTicksIsTheRecordedOne) {
    Ticks(6000);
    int riding = 0, queuing = 0, bought = 0;
    for (uint16_t i = gGameState.spriteListHeads[SpriteListPersons / 2], n = 0; i != SpriteIndexNone && n < SpriteCount;
         i = gGameState.sprites[i].next, ++n) {
        const Person& p = *SpriteAsPerson(gGameState.sprites[i]);
        riding += p.state == PersonStateOnRide;
        queuing += p.state == PersonStateQueuing;
        bought += p.drinksBought != 0;
    }
    EXPECT_GT(riding, 0);
    EXPECT_GT(queuing, 0);
    EXPECT_GT(bought, 0);
    EXPECT_EQ(BlockHash(), 0xa2d952205b6494f5ull);
}

TEST_F(BusyParkTest, SavedLoadedAndRunOnIsTheSameAsRunStraightThrough) {
    Ticks(2500);
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (dir / "Saved Games/BUSY.SV4").c_str());
    ASSERT_TRUE(GameSave());  // saving brings every guest's counters up to date itself
    // The file holds what the byte-at-a-time encoder makes of the park saved.
    const auto* saved = reinterpret_cast<const uint8_t*>(&gGameState);
    EXPECT_TRUE(FileBytes(gLoadSaveFileName) ==
                rle_reference::EncodeSavedGame(std::vector<uint8_t>(saved, saved + sizeof gGameState)));
    Ticks(2500);
    PersonsAgeingCatchUpAll();
    static GameState straight;
    std::memcpy(&straight, &gGameState, sizeof straight);

    std::string error;
    ASSERT_TRUE(busy_park::Build({1, 1, 10}, error)) << error;  // another park in between
    Ticks(100);
    EXPECT_FALSE(FrameExitRun([] { GameLoad(); }));  // a load ends the frame
    Ticks(2500);
    PersonsAgeingCatchUpAll();
    const auto* a = reinterpret_cast<const uint8_t*>(&gGameState);
    const auto* b = reinterpret_cast<const uint8_t*>(&straight);
    size_t first = 0;
    while (first < sizeof straight && a[first] == b[first]) ++first;
    EXPECT_EQ(first, sizeof straight) << "the blocks first differ at offset 0x" << std::hex << first;
}

// The guests' ageing is counted by the walk and applied when read. Run
// beside the same park brought up to date after every tick, where each
// guest is aged one tick at a time as the tick ages it: after every tick the
// block with the counted ticks applied is that park's block.
TEST_F(BusyParkTest, CountedAgeingKeepsTheBlockOfAgeingOnEveryTick) {
    constexpr int TickCount = 1200;  // every seeded thought and stall falls due
    static GameState plain, counted;
    std::vector<uint64_t> plainHashes;
    GuestsAgeingSeed();
    for (int t = 0; t < TickCount; ++t) {
        GameTick();
        PersonsAgeingCatchUpAll();
        plainHashes.push_back(WordsHash(gGameState));
    }
    std::memcpy(&plain, &gGameState, sizeof plain);

    std::string error;
    ASSERT_TRUE(busy_park::Build(SmallBusyPark, error)) << error;
    gGameState.scenarioNumber = 1;
    GuestsAgeingSeed();
    for (int t = 0; t < TickCount; ++t) {
        GameTick();
        std::memcpy(&counted, &gGameState, sizeof counted);
        PersonsAgeingAppliedTo(counted);
        ASSERT_EQ(WordsHash(counted), plainHashes[t]) << "tick " << t;
    }
    PersonsAgeingCatchUpAll();
    EXPECT_EQ(std::memcmp(&gGameState, &plain, sizeof plain), 0);
}

}  // namespace
