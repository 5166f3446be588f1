// From the first frame to a decided scenario, through the real frame loop on
// a fake clock: the start-up screens, the title script over the title parks,
// the scenario index and its window, a scenario started with its money,
// objective and researched rides, and the objective judged at its deadline.
#include <gtest/gtest.h>
#include "tests/FrameCheck.h"
#include "tests/Harness.h"
#include "tests/RleFileGrow.h"
#include "engine/DataFiles.h"
#include "engine/Date.h"
#include "engine/GameFlags.h"
#include "engine/RleStream.h"
#include "engine/ScenarioIndex.h"
#include "engine/Settings.h"
#include "game/Title.h"
#include "game/GameFrame.h"
#include "park/Award.h"
#include "park/Park.h"
#include "render/Screen.h"
#include "render/StringTable.h"
#include "render/TextFormat.h"
#include "ui/MouseInput.h"
#include "ui/ScreenRefresh.h"
#include "rides/RideTables.h"
#include "ui/MainWindows.h"
#include "render/Viewport.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "zpk/TextInputDialog.h"
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

class TitleGame : public ::testing::Test {
protected:
    StandInGame game;
    StandInInstall& install = game.install;
    void SetUp() override {
        GameFrame();  // set-up: the title park is loaded and the notice shows
    }
    // One frame of the given length.
    static void Frame(uint32_t ms = 124) { StandInGame::Frame(ms); }
    int IntroRunOut() {
        int frames = 0;
        for (; gIntroState != 0 && frames < 2000; ++frames) Frame(25);
        return frames;
    }
    static std::vector<uint8_t> Screen() {
        const DrawTarget& t = gScreenDrawTarget;
        std::vector<uint8_t> pixels((size_t)t.width * t.height);
        for (int y = 0; y < t.height; ++y)
            std::memcpy(&pixels[(size_t)y * t.width], t.bits + (size_t)y * DrawTargetStride(t), t.width);
        return pixels;
    }
    // The screen against its recorded hash, once it differs from the screen before.
    void ScreenCheck(const char* name, const std::vector<uint8_t>& before, uint64_t expected,
                     std::source_location where = std::source_location::current()) {
        FrameHashExpect(name, gScreenDrawTarget.width, gScreenDrawTarget.height, Screen(), before, expected, where);
    }
    static bool RideTypeInvented(uint8_t type) {
        return gGameState.park.researchInventedRideTypes[type / 8] >> (type % 8) & 1;
    }
};

TEST_F(TitleGame, StartUpScreensThenTheTitleScriptTurnsOverTheTitleParks) {
    EXPECT_TRUE(GameTitleMode());
    EXPECT_EQ(gGameState.scenarioNumber, 3);  // ordinal 5, the script's first park
    EXPECT_NE(WindowFindByClass(WindowClassTitleMenu, 0), nullptr);
    EXPECT_EQ(WindowFindByClass(WindowClassTopToolbar, 0), nullptr);
    const uint32_t ticks = gGameState.scenarioTicks;
    // The notice, three scrolling logos, the picture's fade in, hold and fade out.
    const int frames = IntroRunOut();
    EXPECT_EQ(frames, 1023);
    EXPECT_EQ(gGameState.scenarioTicks, ticks) << "the title park waits for the start-up screens";

    // Two turns, a move and a wait of 480 ticks; then the next view.
    const uint8_t rotation = gViewRotation;
    EXPECT_EQ(rotation, 2);
    const size_t at = TitleScriptPosition();
    for (int i = 0; i < 480 / 4; ++i) Frame();
    EXPECT_NE(TitleScriptPosition(), at);
    EXPECT_EQ(gViewRotation, 0);
    // After the fifth view the script loads its second park, still in title mode.
    for (int i = 0; i < 2000 && gGameState.scenarioNumber == 3; ++i) Frame();
    EXPECT_EQ(gGameState.scenarioNumber, 7);
    EXPECT_TRUE(GameTitleMode());
}

TEST_F(TitleGame, ScenarioWindowListsTheIndexAndStartsTheChosenScenario) {
    // SC.IDX was written at the first frame from the scenario files.
    const std::string bytes = TempDir::Read(install.dir / "Scenarios/SC.IDX");
    ASSERT_FALSE(bytes.empty());
    static ScenarioIndex read;
    ASSERT_EQ(RleDecodeFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), RleKind::SavedGame,
                                  &read, sizeof read),
              RleReadResult::Ok);
    ScenarioIndexUnscramble(read);
    EXPECT_EQ(read.count, DatagenScenarioCount);
    EXPECT_EQ(read.lockMask, ScenarioLockMaskNew);
    for (const DatagenScenario& s : DatagenScenarios) {
        EXPECT_EQ(std::string(read.fileNames[s.number]), "SC" + std::to_string(s.number) + ".SC4");
        EXPECT_EQ(std::string(read.names[s.number]), s.name);
        EXPECT_EQ(read.bestValues[s.number], ScenarioNotCompleted);
    }

    IntroRunOut();
    Window* menu = WindowFindByClass(WindowClassTitleMenu, 0);
    ASSERT_NE(menu, nullptr);
    WindowEventArgs newGame{};
    newGame.widget = 0;
    WindowEventSend(*menu, WindowEventMouseUp, newGame);
    Window* list = WindowFindByClass(WindowClassScenarioSelect, 0);
    ASSERT_NE(list, nullptr);
    WindowEventArgs size{};
    WindowEventSend(*list, WindowEventGetScrollSize, size);
    EXPECT_EQ(size.height, DatagenScenarioCount * 24);

    // A locked row cannot be pressed: slot 5 is the sixth row.
    WindowEventArgs press{};
    press.y = 5 * 24 + 5;
    WindowEventSend(*list, WindowEventScrollMouseDown, press);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(GameTitleMode());
    // The first row, scenario 0, starts four ticks after the press.
    list = WindowFindByClass(WindowClassScenarioSelect, 0);
    ASSERT_NE(list, nullptr);
    press.y = 5;
    WindowEventSend(*list, WindowEventScrollMouseDown, press);
    for (int i = 0; i < 8 && GameTitleMode(); ++i) Frame(31);
    ASSERT_FALSE(GameTitleMode());
    const ParkRecord& park = gGameState.park;
    EXPECT_EQ(gGameState.scenarioNumber, 0);
    EXPECT_GT(park.cash, 0);
    EXPECT_GT(park.maxLoan, park.loan);
    EXPECT_EQ(park.objectiveType, ObjectiveParkValue);
    EXPECT_EQ(park.objectiveResult, ObjectiveUndecided);
    EXPECT_TRUE(RideTypeInvented(RideTypeDrinkStall));
    EXPECT_TRUE(RideTypeInvented(RideTypeWoodenCoaster));
    // The research list: the stall among the researched items, the steel coaster among those to come.
    const auto listAt = [&](uint32_t item) {
        for (int i = 0; i < 200; ++i)
            if (park.researchList[i].item == item) return i;
        return -1;
    };
    const int researchedEnd = listAt(0xFFFFFFFF);
    ASSERT_GT(researchedEnd, 0);
    EXPECT_LT(listAt(0x10000 + RideTypeDrinkStall), researchedEnd);
    EXPECT_GT(listAt(0x10000 + RideTypeSteelCoaster), researchedEnd);
    EXPECT_LT(listAt(0x10000 + RideTypeSteelCoaster), listAt(0xFFFFFFFE));
    EXPECT_NE(park.entranceX, static_cast<int16_t>(0x8000));
    EXPECT_NE(WindowFindByClass(WindowClassTopToolbar, 0), nullptr);
}

// Each built-in scenario number has its own description, text 2800 + its ordinal.
TEST(ScenarioDescriptions, EveryBuiltInScenarioHasItsOwn) {
    std::set<std::string> seen;
    for (int number = 0; number < ScenarioBuiltInCount; ++number) {
        const uint16_t text = ScenarioDescriptionText(number);
        ASSERT_EQ(text, StringScenarioDescriptionFirst + ScenarioOrdinalOf(number)) << number;
        EXPECT_GT(std::strlen(StringTableGet(text)), 30u) << number;
        seen.insert(StringTableGet(text));
    }
    EXPECT_EQ(seen.size(), size_t(ScenarioBuiltInCount));
    EXPECT_EQ(std::string(StringTableGet(ScenarioDescriptionText(2))),
              "\x0a\x8eStarting from scratch, build a theme park around a large lake");
    EXPECT_EQ(ScenarioDescriptionText(ScenarioBuiltInCount), StringIdNone);
    EXPECT_EQ(ScenarioDescriptionText(-1), StringIdNone);
    // Each tells of its own park: the one the renames name, or the rides they name there.
    struct Told {
        int number;
        const char* what;
    };
    const Told told[] = {{5, "Ferris wheel"},     {7, "Tamsel's World"}, {8, "Dinky Park"}, {9, "Aqua Park"},
                         {13, "Mothball Mountain"}, {16, "Big Pier"},     {17, "chairlifts"}, {18, "monorail"}};
    for (const Told& t : told)
        EXPECT_NE(std::string(StringTableGet(ScenarioDescriptionText(t.number))).find(t.what), std::string::npos)
            << t.number;
}

// The pointer goes down the list row by row, resting on each until a tooltip
// shows: it tells the scenario of the row under the pointer; a locked row
// says why it cannot be chosen.
TEST_F(TitleGame, ScenarioTooltipFollowsTheRowUnderThePointer) {
    IntroRunOut();
    ScenarioSelectWindowOpen();
    const auto tipText = [] {
        const Window* tip = WindowFindByClass(WindowClassTooltip, 0);
        if (!tip) return std::string();
        uint8_t args[8];
        std::memcpy(args, &tip->classVariables[1], sizeof args);
        char text[TextBufferSize];
        TextFormat(tip->classVariables[0], args, sizeof args, text, sizeof text);
        return std::string(text);
    };
    const auto formatted = [](uint16_t id) {
        char text[TextBufferSize];
        TextFormat(id, nullptr, 0, text, sizeof text);
        return std::string(text);
    };
    // Rests the pointer on a row, scrolled into sight, until the tooltip says what is expected.
    const auto restOnRow = [&](int row, const std::string& expected) {
        Window* list = WindowFindByClass(WindowClassScenarioSelect, 0);
        if (!list) return std::string("(no list)");
        const int32_t offset = std::max(0, row * 24 - 144);
        list->scrollAreas[0].verticalOffset = offset;
        const int32_t x = list->x + 100, y = list->y + 18 + 1 + row * 24 - offset + 8;
        for (int i = 0; i < 100 && tipText() != expected; ++i) StandInGame::FrameWithPointer(x, y);
        return tipText();
    };
    gScenarioIndex.lockMask = 0;
    int row = 0;
    for (const DatagenScenario& s : DatagenScenarios) {
        const std::string expected = formatted(ScenarioDescriptionText(s.number));
        EXPECT_EQ(restOnRow(row, expected), expected) << s.name;
        ++row;
    }
    gScenarioIndex.lockMask = ScenarioLockMaskNew;
    const std::string locked = formatted(TipScenarioLocked);
    EXPECT_EQ(restOnRow(4, formatted(ScenarioDescriptionText(4))), formatted(ScenarioDescriptionText(4)));
    EXPECT_EQ(restOnRow(5, locked), locked) << "scenario 5, locked";
}

// The objective is judged at the first month of the year after its deadline
// year: won, the company value is the result, the best is written back to
// the index and the next scenario unlocks; lost, the result is "failed".
TEST_F(TitleGame, ObjectiveIsDecidedAtItsDeadline) {
    struct Case {
        const char* name;
        int32_t goal;
        bool won;
    };
    const Case cases[] = {{"won", 0, true}, {"lost", 0x7FFFFFFF, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(HarnessScenarioStart(2)) << c.name;
        ParkRecord& park = gGameState.park;
        park.objectiveType = ObjectiveParkValue;
        park.objectiveYear = 1;
        park.objectiveParkValue = c.goal;
        park.flags &= ~ParkFlagObjectiveNameDue;
        // The last days of the deadline year.
        gGameState.date.months = MonthsPerYear - 1;
        gGameState.date.fraction = 0xF000;
        for (int i = 0; i < 2000 && gGameState.date.months < MonthsPerYear; ++i) Frame();
        ASSERT_EQ(gGameState.date.months, MonthsPerYear) << c.name;
        if (c.won) {
            // The company value of the deciding month end: about cash less loan, with no rides.
            EXPECT_NEAR(static_cast<int32_t>(park.objectiveResult), park.companyValue, 1000) << c.name;
            EXPECT_GT(static_cast<int32_t>(park.objectiveResult), 0);
            EXPECT_TRUE(park.flags & ParkFlagObjectiveNameDue);
            EXPECT_EQ(gScenarioIndex.bestValues[2], static_cast<int32_t>(park.objectiveResult));
            EXPECT_FALSE(ScenarioIndexLocked(5)) << "the lowest locked scenario opens";
            EXPECT_TRUE(ScenarioIndexLocked(6));
            // Written to SC.IDX: a fresh read keeps it.
            const int32_t best = gScenarioIndex.bestValues[2];
            gScenarioIndex.bestValues[2] = ScenarioNotCompleted;
            ScenarioIndexLoad();
            EXPECT_EQ(gScenarioIndex.bestValues[2], best);
        } else {
            EXPECT_EQ(park.objectiveResult, ObjectiveFailed) << c.name;
            EXPECT_FALSE(park.flags & ParkFlagObjectiveNameDue);
        }
        // Decided once: the next month leaves it as it is.
        const uint32_t result = park.objectiveResult;
        gGameState.date.fraction = 0xF000;
        for (int i = 0; i < 2000 && gGameState.date.months < MonthsPerYear + 1; ++i) Frame();
        EXPECT_EQ(park.objectiveResult, result) << c.name;
    }
}

// A won scenario with a new best asks for the player's name on the park
// window's objective page: an empty name or a cancel changes nothing, a
// typed one goes (cut to 31 characters) into the scenario's chart in SC.IDX
// and the button goes.
TEST_F(TitleGame, AWonScenarioTakesThePlayersNameIntoTheChart) {
    constexpr int EnterName = 11;
    ASSERT_TRUE(HarnessScenarioStart(2));
    ParkRecord& park = gGameState.park;
    park.objectiveType = ObjectiveParkValue;
    park.objectiveYear = 1;
    park.objectiveParkValue = 0;
    gGameState.date.months = MonthsPerYear - 1;
    gGameState.date.fraction = 0xF000;
    for (int i = 0; i < 2000 && gGameState.date.months < MonthsPerYear; ++i) Frame();
    ASSERT_TRUE(park.flags & ParkFlagObjectiveNameDue);
    Frame();
    const Window* w = WindowFindByClass(WindowClassPark, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->widgets[EnterName].type, WidgetTextButton);
    struct Answer {
        int32_t button;
        const char* text;
    };
    for (const Answer& a : {Answer{TextInputCancel, "Somebody"}, Answer{TextInputOk, ""}}) {
        TextEntryDialogScriptAnswer(a.button, a.text);
        StandInGame::ClickWidget(WindowFindByClass(WindowClassPark, 0), EnterName);
        Frame();
        Frame();
        EXPECT_STREQ(gScenarioIndex.chartNames[2], "") << a.text;
        EXPECT_TRUE(park.flags & ParkFlagObjectiveNameDue) << a.text;
    }
    TextEntryDialogScriptAnswer(TextInputOk, "Ottoline Quarrender-Smythe of Kestrane");
    StandInGame::ClickWidget(WindowFindByClass(WindowClassPark, 0), EnterName);
    Frame();
    Frame();
    const std::string name = std::string("Ottoline Quarrender-Smythe of Kestrane").substr(0, 31);
    EXPECT_EQ(std::string(gScenarioIndex.chartNames[2]), name);
    EXPECT_FALSE(park.flags & ParkFlagObjectiveNameDue);
    Frame();
    w = WindowFindByClass(WindowClassPark, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->widgets[EnterName].type, WidgetEmpty);
    // Saved: a fresh read of SC.IDX holds it.
    std::memset(gScenarioIndex.chartNames[2], 0, sizeof gScenarioIndex.chartNames[2]);
    ScenarioIndexLoad();
    EXPECT_EQ(std::string(gScenarioIndex.chartNames[2]), name);
}

// Every stand-in scenario starts as a park a player can play.
TEST_F(TitleGame, EveryStandInScenarioStartsWithMoneyAnObjectiveAndResearch) {
    for (const DatagenScenario& s : DatagenScenarios) {
        ASSERT_TRUE(HarnessScenarioStart(static_cast<uint8_t>(s.number))) << s.name;
        const ParkRecord& park = gGameState.park;
        EXPECT_GT(park.cash, 0) << s.name;
        EXPECT_GE(park.maxLoan, park.loan) << s.name;
        EXPECT_NE(park.objectiveType, ObjectiveNone) << s.name;
        if (park.objectiveType == ObjectiveGuestsAndRating || park.objectiveType == ObjectiveParkValue) {
            EXPECT_GT(park.objectiveYear, 0) << s.name;
        }
        EXPECT_NE(park.entranceX, static_cast<int16_t>(0x8000)) << s.name;
        EXPECT_EQ(park.ratingHistory[0], 0xFF) << s.name << ": histories start empty";
        int researched = 0, toCome = 0, marker = 0;
        for (const ResearchListEntry& e : park.researchList) {
            if (e.item >= 0xFFFFFFFD) {
                if (++marker == 3) break;
                continue;
            }
            (marker == 0 ? researched : toCome)++;
        }
        EXPECT_EQ(marker, 3) << s.name;
        EXPECT_GT(researched, 0) << s.name;
        EXPECT_GT(toCome, 0) << s.name;
        EXPECT_TRUE(RideTypeInvented(RideTypeDrinkStall)) << s.name;
    }
}

// A park that comes with rides is worth them from its first day: the rides
// have been rated, and the park and company values
// computed at the start count them.
TEST_F(TitleGame, AScenarioWithRidesStartsWithTheirValue) {
    int parksWithRides = 0;
    for (const DatagenScenario& s : DatagenScenarios) {
        ASSERT_TRUE(HarnessScenarioStart(static_cast<uint8_t>(s.number))) << s.name;
        const ParkRecord& park = gGameState.park;
        int64_t value = 0;
        int rides = 0;
        for (const Ride& ride : gGameState.rides) {
            if (ride.type >= RideTypeCount || (RideTypeFlagsTable[ride.type].flags & RideTypeFlagShop)) continue;
            ++rides;
            EXPECT_NE(ride.excitement, RideRatingNone) << s.name << ", ride type " << int(ride.type);
            EXPECT_NE(ride.value, 0xFFFF) << s.name << ", ride type " << int(ride.type);
            if (ride.value == 0xFFFF) continue;
            EXPECT_GT(ride.value, 0) << s.name << ", ride type " << int(ride.type);
            value += 4 * RideTypeInfoTable[ride.type].guestValue * ride.value;
        }
        if (rides == 0) continue;
        ++parksWithRides;
        EXPECT_GT(park.value, 0) << s.name;
        EXPECT_EQ(park.value, value) << s.name;
        EXPECT_EQ(park.companyValue, park.value + park.cash - park.loan) << s.name;
    }
    EXPECT_GT(parksWithRides, 0);
}

TEST_F(TitleGame, ScreenshotsOfTheTitleScreenAndTheScenarioWindow) {
    MainWindowsLayout(640, 480);
    IntroRunOut();
    const std::vector<uint8_t> lastIntro = Screen();
    Frame(25);
    ScreenCheck("TitleScreen", lastIntro, 0xde43d8444fed0ec1ull);
    std::set<uint8_t> colours;
    for (uint8_t p : Screen()) colours.insert(p);
    EXPECT_GT(colours.size(), 20u) << "the title park shows";
    const std::vector<uint8_t> title = Screen();
    ScenarioSelectWindowOpen();
    Frame(25);
    ScreenCheck("ScenarioWindow", title, 0x348aade36d8f7684ull);
}

TEST(ScenarioIndexScramble, RoundTripsAndMatchesTheWordRule) {
    static ScenarioIndex index, copy;
    for (size_t i = 0; i < sizeof index; ++i) reinterpret_cast<uint8_t*>(&index)[i] = static_cast<uint8_t>(i * 37 + 11);
    index.lockMask = 0;
    copy = index;
    ScenarioIndexScramble(copy);
    // The last word: w + 0x5D2E7A14, turned right by 5.
    EXPECT_EQ(copy.lockMask, (0x5D2E7A14u >> 5) | (0x5D2E7A14u << 27));
    EXPECT_NE(std::memcmp(&copy, &index, sizeof index), 0);
    ScenarioIndexUnscramble(copy);
    EXPECT_EQ(std::memcmp(&copy, &index, sizeof index), 0);
}

// A change in the scenario files' total size rebuilds the list and keeps the
// completions; a file that does not load is counted but not listed; a
// damaged index is rebuilt and loses them.
// An index file larger than the index can be is refused before it is read
// (here 1 GiB under a matching trailer) and rebuilt.
TEST(ScenarioIndexFile, LargerThanAnIndexCanBeIsRefused) {
    TempDir d;
    std::filesystem::create_directories(d / "Scenarios");
    std::snprintf(gScenarioSearchPattern, sizeof gScenarioSearchPattern, "%s", (d / "Scenarios/*.SC4").c_str());
    const std::string path = d / "Scenarios/SC.IDX";
    for (const int64_t size : {int64_t{0}, RleFileSizeMax(sizeof(ScenarioIndex)) + 1, int64_t{1} << 30}) {
        SCOPED_TRACE(size);
        gScenarioIndex = ScenarioIndex{};
        for (int32_t& best : gScenarioIndex.bestValues) best = ScenarioNotCompleted;
        gScenarioIndex.lockMask = ScenarioLockMaskNew;
        gScenarioIndex.bestValues[3] = 123450;
        std::memcpy(gScenarioIndex.chartNames[3], "Ada", 4);
        ScenarioIndexSave();
        if (size) {
            ASSERT_TRUE(RleFileGrow(path, size, RleKind::SavedGame));
        }
        gScenarioIndex = ScenarioIndex{};
        ScenarioIndexLoad();
        EXPECT_STREQ(gScenarioIndex.chartNames[3], size ? "" : "Ada");
        EXPECT_LE(static_cast<int64_t>(std::filesystem::file_size(path)), RleFileSizeMax(sizeof(ScenarioIndex)));
    }
}

TEST_F(TitleGame, IndexFollowsTheScenarioFiles) {
    const std::string scenarios = install.dir / "Scenarios";
    gScenarioIndex.bestValues[3] = 123450;
    std::memcpy(gScenarioIndex.chartNames[3], "Ada", 4);
    ScenarioIndexSave();
    const uint32_t total = gScenarioIndex.totalSize[0];

    install.dir.Write("Scenarios/JUNK.SC4", std::string(100, 'x'));
    std::filesystem::remove(scenarios + "/SC4.SC4");
    ScenarioIndexLoad();
    EXPECT_EQ(gScenarioIndex.count, DatagenScenarioCount - 1);
    EXPECT_STREQ(ScenarioIndexFileName(4), "");
    EXPECT_STREQ(ScenarioIndexFileName(3), "SC3.SC4");
    EXPECT_NE(gScenarioIndex.totalSize[0], total);
    EXPECT_EQ(gScenarioIndex.bestValues[3], 123450);
    EXPECT_STREQ(gScenarioIndex.chartNames[3], "Ada");

    std::string bytes = TempDir::Read(scenarios + "/SC.IDX");
    ASSERT_GT(bytes.size(), 100u);
    bytes[50] = static_cast<char>(bytes[50] ^ 0x5A);
    install.dir.Write("Scenarios/SC.IDX", bytes);
    ScenarioIndexLoad();
    EXPECT_EQ(gScenarioIndex.count, DatagenScenarioCount - 1);
    EXPECT_EQ(gScenarioIndex.bestValues[3], ScenarioNotCompleted);
    EXPECT_EQ(gScenarioIndex.lockMask, ScenarioLockMaskNew);
}

}  // namespace
