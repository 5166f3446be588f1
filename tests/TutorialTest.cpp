// The tutorial: the recorded words played back from the title menu's button,
// one tick a frame, to the same park every time; short and odd recordings.
#include "tests/Harness.h"
#include "engine/DataFiles.h"
#include "engine/InputRecord.h"
#include "engine/MapElementStore.h"
#include "engine/ScenarioIndex.h"
#include "engine/RideRecord.h"
#include "ui/MainWindows.h"
#include <cstring>
#include <fstream>

namespace {

void TutorialStartBody() { TutorialStart(); }

int SmallScenery()
{
    int n = 0;
    for (const MapElement& e : gGameState.elementPool)
        if (e.typeDirection != 0xFF && MapElementTypeOf(e) == MapElementTypeSmallScenery) ++n;
    return n;
}

uint64_t Hash(const void* data, size_t size)
{
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) h = (h ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
    return h;
}

struct Played {
    uint64_t map, rides;
    int frames, trees, treesAtStart;
    uint32_t ticks;
};

// From the title screen through the button's routine to the recording's end.
Played PlayTutorial()
{
    StandInGame game;
    GameFrame();
    gIntroState = 0;
    EXPECT_FALSE(FrameExitRun(TutorialStartBody));  // the scenario start ends the frame
    EXPECT_EQ(gInputRecordMode, InputRecordPlayback);
    EXPECT_EQ(gGameState.scenarioNumber, ScenarioNumberOfOrdinal(2));
    Played p{};
    p.treesAtStart = SmallScenery();
    const uint32_t startTicks = gGameState.scenarioTicks;
    while (gInputRecordMode == InputRecordPlayback && p.frames < 20000) {
        // The real frame length does not matter: one tick a frame.
        gFakeClockMs += 7 + (p.frames % 5) * 40;
        GameFrame();
        ++p.frames;
    }
    EXPECT_EQ(gInputRecordMode, InputRecordOff);
    p.ticks = gGameState.scenarioTicks - startTicks;
    p.trees = SmallScenery();
    p.map = Hash(gGameState.elementPool, sizeof gGameState.elementPool);
    p.rides = Hash(gGameState.rides, sizeof gGameState.rides);
    return p;
}

TEST(Tutorial, PlaysThroughToTheSameParkEveryTime) {
    const Played first = PlayTutorial();
    EXPECT_GT(first.frames, 50);
    // At most one tick a frame, however long the frames were.
    EXPECT_LE(first.ticks, static_cast<uint32_t>(first.frames));
    EXPECT_GT(first.ticks, static_cast<uint32_t>(first.frames / 2));
    EXPECT_GE(first.trees, first.treesAtStart + 4) << "the recording plants trees";
    const Played second = PlayTutorial();
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.map, first.map);
    EXPECT_EQ(second.rides, first.rides);
}

TEST(Tutorial, MissingRecordingLeavesTheTitleAlone) {
    StandInGame game;
    GameFrame();
    gIntroState = 0;
    ASSERT_TRUE(std::filesystem::remove(game.install.dir / "Data/TUTL.DAT"));
    EXPECT_TRUE(FrameExitRun(TutorialStartBody));  // returned: nothing started
    EXPECT_EQ(gInputRecordMode, InputRecordOff);
    EXPECT_TRUE(GameTitleMode());
}

// Recordings that end early or oddly: the words they hold, then 0, and off.
TEST(Tutorial, PlaybackPastTheEndReadsZeroAndStops) {
    TempDir dir;
    // Read as it is played, a piece at a time: one longer than a piece reads
    // on across the joins.
    std::string longer;
    std::vector<uint16_t> longerWords;
    for (uint32_t i = 0; i < 50000; ++i) {
        const uint16_t w = static_cast<uint16_t>(i * 7 + 1);
        longer += {static_cast<char>(w & 0xFF), static_cast<char>(w >> 8)};
        longerWords.push_back(w);
    }
    const struct {
        const char* name;
        std::string bytes;
        std::vector<uint16_t> words;  // what is read before the end
    } cases[] = {
        {"one position", std::string("\x10\x00\x20\x00", 4), {0x10, 0x20}},
        {"odd length", std::string("\x10\x00\x20\x00\x01", 5), {0x10, 0x20}},
        {"one byte", std::string("\x07", 1), {}},
        {"longer than a piece read", longer, longerWords},
    };
    for (const auto& c : cases) {
        dir.Write("rec.dat", c.bytes);
        ASSERT_TRUE(InputPlaybackStartFile((dir / "rec.dat").c_str())) << c.name;
        for (uint16_t w : c.words) {
            EXPECT_EQ(gInputRecordMode, InputRecordPlayback) << c.name;
            EXPECT_EQ(InputPlaybackNextWord(), w) << c.name;
        }
        if (!c.words.empty()) {
            EXPECT_EQ(gInputRecordMode, InputRecordOff) << c.name << ": ends with its last word";
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(InputPlaybackNextWord(), 0) << c.name;
        EXPECT_EQ(gInputRecordMode, InputRecordOff) << c.name;
    }
    EXPECT_FALSE(InputPlaybackStartFile((dir / "none.dat").c_str()));
    EXPECT_EQ(gInputRecordMode, InputRecordOff);
}

}  // namespace
