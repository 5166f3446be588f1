// The park window, the pause button, research and the news ticker through
// the real frame loop over the stand-in data: what a player's clicks do.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "world/News.h"
#include "park/Park.h"
#include "park/ParkCommands.h"
#include "park/Research.h"
#include "tests/ResearchListFixture.h"
#include "render/FormatArgs.h"
#include "render/TextFormat.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include <cstring>
#include <string>

namespace {

class ParkWindowFrameTest : public ::testing::Test {
protected:
    StandInGame game;
    void SetUp() override { game.Start(); }
    static void Frames(int n) {
        for (int i = 0; i < n; i++) StandInGame::Frame(31);  // one tick a frame
    }
    // Delivers one event to the first window of the class, filling only the widget, value and
    // text. When the window is missing, the ASSERT ends this helper, not the calling test.
    static void Send(uint8_t cls, uint8_t event, int widget, int32_t value = 0, const char* text = nullptr) {
        Window* w = WindowFindByClass(cls, 0);
        ASSERT_NE(w, nullptr);
        WindowEventArgs a{};
        a.widget = (int16_t)widget;
        a.value = value;
        a.text = text;
        WindowEventSend(*w, event, a);
    }
    // Formats the park's name as the game shows it: ParkGetNameText returns a string id and fills
    // four bytes of arguments, which TextFormat then expands.
    static std::string ParkName() {
        uint8_t args[4];
        const uint16_t id = ParkGetNameText(args);
        char text[TextBufferSize];
        TextFormat(id, args, sizeof args, text, sizeof text);
        return text;
    }
};

// Widgets of the park window, as a player meets them.
constexpr int TabPrice = 7, OpenButton = 12, CloseButton = 13, RenameButton = 18, FeeUp = 13, FeeDown = 14;

TEST_F(ParkWindowFrameTest, ToolbarOpensTheParkWindowWhoseButtonsCloseAndOpenThePark) {
    Send(WindowClassTopToolbar, WindowEventMouseUp, TopToolbarPark);
    ASSERT_NE(WindowFindByClass(WindowClassPark, 0), nullptr);
    // The flag is set directly so the close button has something to clear.
    gGameState.park.flags |= ParkFlagOpen;
    Send(WindowClassPark, WindowEventMouseUp, CloseButton);
    // The close is checked only after a frame has run, while the opens below are checked at once.
    Frames(1);
    EXPECT_FALSE(ParkFlagsGet() & ParkFlagOpen);
    const int32_t cash = gGameState.park.cash;
    Send(WindowClassPark, WindowEventMouseUp, OpenButton);
    Send(WindowClassPark, WindowEventMouseUp, OpenButton);  // already open: nothing changes, nothing costs
    EXPECT_TRUE(ParkFlagsGet() & ParkFlagOpen);
    EXPECT_EQ(gGameState.park.cash, cash);
}

TEST_F(ParkWindowFrameTest, FeeArrowsStepByTenWithinZeroAndAThousand) {
    ParkWindowOpen();
    Send(WindowClassPark, WindowEventMouseUp, TabPrice);
    // From 995, one step up would give 1005 and is held at 1000; a second step stays at 1000.
    gGameState.park.entranceFee = 995;
    Send(WindowClassPark, WindowEventMouseDown, FeeUp);
    EXPECT_EQ(gGameState.park.entranceFee, 1000);
    Send(WindowClassPark, WindowEventMouseDown, FeeUp);
    EXPECT_EQ(gGameState.park.entranceFee, 1000);
    // From 5, one step down would give -5 and is held at 0.
    gGameState.park.entranceFee = 5;
    Send(WindowClassPark, WindowEventMouseDown, FeeDown);
    EXPECT_EQ(gGameState.park.entranceFee, 0);
    Send(WindowClassPark, WindowEventMouseDown, FeeDown);
    EXPECT_EQ(gGameState.park.entranceFee, 0);
    Frames(1);  // the page paints with "Free"
}

// The fee box shows the fee charged, as the window's title and the fee share the arguments.
TEST_F(ParkWindowFrameTest, FeeBoxShowsTheFeeCharged) {
    constexpr int FeeBox = 12;
    ParkWindowOpen();
    Send(WindowClassPark, WindowEventMouseUp, TabPrice);
    Window* w = WindowFindByClass(WindowClassPark, 0);
    ASSERT_NE(w, nullptr);
    for (const int32_t fee : {10, 250, 1000}) {
        gGameState.park.entranceFee = (uint16_t)fee;
        // Painting with no drawing target still fills gFormatArgs, which the fee box's string then
        // reads; the expected text formats the fee on its own for comparison.
        w->paint(*w, nullptr, -1);
        char shown[TextBufferSize], expected[TextBufferSize];
        TextFormat(w->widgets[FeeBox].content, gFormatArgs, sizeof gFormatArgs, shown, sizeof shown);
        TextArgs money = TextArgsOf(&fee, sizeof fee);
        TextFormatRaw("\x80", money, expected, sizeof expected);
        EXPECT_STREQ(shown, expected) << fee;
    }
}

TEST_F(ParkWindowFrameTest, RenamingTheParkThroughItsWindow) {
    ParkWindowOpen();
    // Value 1 carries the typed text, while value 0 below is the cancelled input.
    Send(WindowClassPark, WindowEventTextInput, RenameButton, 1, "Kestrel Gardens");
    EXPECT_EQ(ParkName(), "Kestrel Gardens");
    // The string id is kept to show that a repeat rename leaves it as it is.
    const uint16_t named = gGameState.park.name;
    // The same name again allocates nothing and changes nothing.
    Send(WindowClassPark, WindowEventTextInput, RenameButton, 1, "Kestrel Gardens");
    EXPECT_EQ(gGameState.park.name, named);
    // A name longer than a user string holds is cut to 31 characters.
    Send(WindowClassPark, WindowEventTextInput, RenameButton, 1, "An Exceedingly Long Park Name That Goes On");
    EXPECT_EQ(ParkName(), std::string("An Exceedingly Long Park Name That Goes On").substr(0, 31));
    // An empty name is refused; a cancelled input does nothing.
    ParkSetNameParams first{1, {}}, second{2, {}}, last{0, {}};
    GameCommandExecute(GameCommandParkSetName, GameCommandFlagApply | GameCommandFlagQuiet, &first);
    GameCommandExecute(GameCommandParkSetName, GameCommandFlagApply | GameCommandFlagQuiet, &second);
    EXPECT_EQ(GameCommandExecute(GameCommandParkSetName, GameCommandFlagApply | GameCommandFlagQuiet, &last),
              GameCommandFailure);
    EXPECT_EQ(gGameCommandErrorText, StringInvalidParkName);
    // After both the refusal and the cancel, the name is still the 31-character one.
    Send(WindowClassPark, WindowEventTextInput, RenameButton, 0, nullptr);
    EXPECT_EQ(ParkName(), std::string("An Exceedingly Long Park Name That Goes On").substr(0, 31));
}

TEST_F(ParkWindowFrameTest, PauseButtonStopsTheTicksAndResumesThem) {
    const uint32_t ticks = gGameState.scenarioTicks;
    // The click goes through StandInGame, so up to two ticks may still pass before the pause takes
    // hold, which the check allows.
    StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarPause);
    EXPECT_TRUE(gPauseFlags & PauseFlagPlayer);
    const uint32_t paused = gGameState.scenarioTicks;
    EXPECT_LE(paused, ticks + 2);
    // Ten paused frames must leave scenarioTicks unchanged, and ten frames after the toolbar event
    // resumes the game must advance it.
    Frames(10);
    EXPECT_EQ(gGameState.scenarioTicks, paused);
    Send(WindowClassTopToolbar, WindowEventMouseUp, TopToolbarPause);
    EXPECT_FALSE(gPauseFlags & PauseFlagPlayer);
    Frames(10);
    EXPECT_GT(gGameState.scenarioTicks, paused);
}

TEST_F(ParkWindowFrameTest, NewsTicksOnTheToolbarThenGoesToTheArchiveAndRecentMessages) {
    NewsItemsClear();
    NewsItemAdd(NewsTypeMoney, NewsEntranceFeeCheap, 0);
    ASSERT_NE(NewsItemCurrent(), nullptr);
    // After 383 frames the item is still on the ticker with 383 ticks; the next frame moves it to
    // archive slot 0 and leaves slot 1 empty.
    Frames(383);
    ASSERT_NE(NewsItemCurrent(), nullptr);
    EXPECT_EQ((int)NewsItemCurrent()->ticks, 383);
    Frames(1);
    EXPECT_EQ(NewsItemCurrent(), nullptr);
    EXPECT_EQ(NewsArchiveItem(0).type, NewsTypeMoney);
    EXPECT_EQ(NewsArchiveItem(1).type, NewsTypeNone);
    // A mouse-up on the messages button must open the recent messages window, which then paints
    // for one frame.
    Send(WindowClassTopToolbar, WindowEventMouseUp, TopToolbarMessages);
    EXPECT_NE(WindowFindByClass(WindowClassRecentMessages, 0), nullptr);
    Frames(1);
}

TEST_F(ParkWindowFrameTest, ResearchCompletesAnItemAndTheNewsAnnouncesIt) {
    constexpr uint8_t Wooden = 0, Stall = 28;
    // Stall is already researched and Wooden is the only item left, so it is the one research must
    // complete.
    const ResearchListEntry done[] = {{ResearchItemRideType(Stall), ResearchCategoryShop}};
    const ResearchListEntry todo[] = {{ResearchItemRideType(Wooden), ResearchCategoryRollerCoaster}};
    ASSERT_TRUE(ResearchListBuild(gGameState.park.researchList, done, 1, todo, 1, nullptr, 0));
    ResearchReset();
    NewsItemsClear();
    Send(WindowClassTopToolbar, WindowEventMouseUp, TopToolbarResearch);
    ASSERT_NE(WindowFindByClass(WindowClassResearch, 0), nullptr);
    // Widget 8 is the funding dropdown, and choosing entry 3 sets funding level 3.
    Send(WindowClassResearch, WindowEventDropdownSelect, 8, 3);  // maximum funding
    EXPECT_EQ(gGameState.park.researchFundingLevel, 3);
    // Three stages of 164 steps of 32 ticks at maximum funding.
    for (int i = 0; i < 3 * 164 * 32 + 64 && gGameState.park.researchLastItem == ResearchItemNone; i += 256)
        Frames(256);
    // The loop runs at most 62 batches of 256 frames, 15872 in all, which covers 3 x 164 x 32 + 64
    // = 15808 ticks, and stops early once researchLastItem leaves ResearchItemNone.
    EXPECT_EQ((uint32_t)gGameState.park.researchLastItem, ResearchItemRideType(Wooden));
    // Ride type 0 is bit 0 of the first invented byte.
    EXPECT_TRUE(gGameState.park.researchInventedRideTypes[0] & 1);
    // The announcement may still be queued or already archived, so both are searched.
    bool announced = false;
    for (int i = 0; i < NewsQueueUsable; i++)
        announced |= NewsQueueItem(i).type == NewsTypeResearch && NewsQueueItem(i).subject == ResearchItemRideType(Wooden);
    for (int i = 0; i < NewsArchiveCount; i++)
        announced |= NewsArchiveItem(i).type == NewsTypeResearch && NewsArchiveItem(i).subject == ResearchItemRideType(Wooden);
    EXPECT_TRUE(announced);
}

}  // namespace
