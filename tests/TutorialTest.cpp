// The tutorial: the recorded words played back from the title menu's button,
// one tick a frame, to the same park every time; short and odd recordings.
#include "tests/ScenarioList.h"
#include "engine/DataFiles.h"
#include "engine/EntranceElement.h"
#include "engine/InputRecord.h"
#include "engine/MapElementStore.h"
#include "engine/PathElement.h"
#include "engine/ScenarioIndex.h"
#include "engine/RideRecord.h"
#include "rides/RideTables.h"
#include "ui/MainWindows.h"
#include "ui/MouseInput.h"
#include "world/News.h"
#include "world/ParkFlags.h"
#include "world/PersonRecord.h"
#include <cstring>
#include <fstream>

namespace {

void TutorialStartBody() { TutorialStart(); }

uint64_t Hash(const void* data, size_t size)
{
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) h = (h ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
    return h;
}

const MapElement* ElementOn(uint16_t tile, bool (*is)(const MapElement&))
{
    for (const MapElement* e = MapGetTileElements((tile & 0xFF) * 32, (tile >> 8) * 32); e; ++e) {
        if (is(*e) && !MapElementIsGhost(*e)) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

// The gate on the tile opens onto a path whose edge faces it.
bool GateJoined(uint16_t tile)
{
    if (tile == 0xFFFF) return false;
    const MapElement* gate = ElementOn(tile, EntranceIs);
    if (gate == nullptr) return false;
    const uint8_t open = (MapElementDirectionOf(*gate) + 2) & 3;
    static const int step[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    const int x = (tile & 0xFF) + step[open][0], y = (tile >> 8) + step[open][1];
    const MapElement* path = ElementOn(static_cast<uint16_t>(x | y << 8), PathIs);
    return path != nullptr && (PathEdges(*path) & (1u << ((open + 2) & 3)));
}

// The news area as drawn now.
std::vector<uint8_t> NewsAreaPixels()
{
    const Window* bar = WindowFindByClass(WindowClassBottomToolbar, 0);
    std::vector<uint8_t> out;
    if (bar == nullptr) return out;
    constexpr int NewsPanel = 5;
    const Widget& area = bar->widgets[NewsPanel];
    const DrawTarget& t = gScreenDrawTarget;
    for (int y = bar->y + area.top; y <= bar->y + area.bottom; ++y)
        out.insert(out.end(), t.bits + y * DrawTargetStride(t) + bar->x + area.left,
                   t.bits + y * DrawTargetStride(t) + bar->x + area.right + 1);
    return out;
}

bool NewsAreaPlain() { return NewsItemCurrent() == nullptr && gMapTooltip.stringId == MapTooltipNone; }

struct Played {
    uint64_t map, rides, persons;
    int frames;
    uint32_t ticks;
    bool parkOpen;
    int stall, slide;       // the rides built, -1 none
    int mostOnSlide;        // guests on the slide (past its entrance) at once, at most
    std::vector<uint8_t> captionArea, titleArea;  // the news area in playback, after
};

class TutorialPlay : public ScenarioListDriver {
protected:
    static constexpr int TitleTutorial = 2;

    // From the title menu's button to the recording's end, the player's hand
    // off the mouse; then a few frames in control.
    static Played PlayFromTitle()
    {
        Played p{};
        p.stall = p.slide = -1;
        const Window* menu = WindowFindByClass(WindowClassTitleMenu, 0);
        EXPECT_NE(menu, nullptr);
        if (menu == nullptr) return p;
        ClickWidget(*menu, TitleTutorial);
        EXPECT_EQ(gInputRecordMode, InputRecordPlayback);
        EXPECT_EQ(gGameState.scenarioNumber, ScenarioNumberOfOrdinal(2));
        bool had[RideCount];
        for (int i = 0; i < RideCount; ++i) had[i] = gGameState.rides[i].type != RideTypeNone;
        const uint32_t startTicks = gGameState.scenarioTicks;
        while (gInputRecordMode == InputRecordPlayback && p.frames < 20000) {
            // The real frame length does not matter: one tick a frame.
            gFakeClockMs += 7 + (p.frames % 5) * 40;
            StandInGame::FrameWithPointer(320, 200);
            ++p.frames;
            if (NewsAreaPlain()) p.captionArea = NewsAreaPixels();
            int onSlide = 0;
            for (int i = 0; i < RideCount; ++i)
                if (!had[i] && gGameState.rides[i].type == RideTypeSpiralSlide) p.slide = i;
            for (const Person& g : PersonsWalk())
                onSlide += p.slide >= 0 && g.personKind == PersonKindGuest && g.currentRide == p.slide &&
                           (g.state == PersonStateEnteringRide || g.state == PersonStateOnRide ||
                            g.state == PersonStateInRideArea || g.state == PersonStateLeavingRide);
            p.mostOnSlide = std::max(p.mostOnSlide, onSlide);
        }
        EXPECT_EQ(gInputRecordMode, InputRecordOff);
        p.ticks = gGameState.scenarioTicks - startTicks;
        for (int i = 0; i < RideCount; ++i)
            if (!had[i] && gGameState.rides[i].type == RideTypeBurgerBar) p.stall = i;
        p.parkOpen = gGameState.park.flags & ParkFlagOpen;
        p.map = Hash(gGameState.elementPool, sizeof gGameState.elementPool);
        p.rides = Hash(gGameState.rides, sizeof gGameState.rides);
        p.persons = Hash(&gGameState.sprites, sizeof gGameState.sprites);
        // Control is back: the game runs on under the player's hand.
        for (int i = 0; i < 40 && p.titleArea.empty(); ++i) {
            Frame(320, 200);
            if (NewsAreaPlain()) p.titleArea = NewsAreaPixels();
        }
        return p;
    }
};

// Played from the title menu's button as a player starts it, the lesson
// builds what it shows and ends with guests on the ride; played again
// after going back to the title, it builds the same park.
TEST_F(TutorialPlay, BuildsARideGuestsRideAndTheSameParkEveryTime) {
    const Played first = PlayFromTitle();
    // At most one tick a frame, however long the frames were.
    EXPECT_LE(first.ticks, static_cast<uint32_t>(first.frames));
    EXPECT_GT(first.ticks, static_cast<uint32_t>(first.frames / 2));
    EXPECT_GT(first.frames, 3000) << "a lesson of a few minutes";
    EXPECT_TRUE(first.parkOpen);
    ASSERT_GE(first.stall, 0) << "a stall is built";
    ASSERT_GE(first.slide, 0) << "a ride is built";
    const Ride& stall = gGameState.rides[first.stall];
    const Ride& slide = gGameState.rides[first.slide];
    EXPECT_EQ(stall.status, RideStatusOpen);
    EXPECT_EQ(slide.status, RideStatusOpen);
    EXPECT_TRUE(GateJoined(slide.stationEntrances[0])) << "the entrance opens onto a path";
    EXPECT_TRUE(GateJoined(slide.stationExits[0])) << "the exit opens onto a path";
    EXPECT_GT(slide.totalCustomers, 0u);
    EXPECT_GT(first.mostOnSlide, 0) << "guests ride before the end";
    EXPECT_FALSE(first.captionArea.empty());
    EXPECT_FALSE(first.titleArea.empty());
    EXPECT_TRUE(first.captionArea != first.titleArea) << "the news area names the tutorial while it plays";
    TitleReturn();
    const Played second = PlayFromTitle();
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.map, first.map);
    EXPECT_EQ(second.rides, first.rides);
    EXPECT_EQ(second.persons, first.persons);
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
