// The campaign a player walks through the scenario list: from a fresh
// scenario index each scenario is started by a click on its row in the
// Select Scenario window (a locked row refuses the click), won, and the game
// taken back to the title screen through the file menu. Every first win opens
// the lowest locked scenario; the win that gives the last scenario its best
// installs the bonus park, which the list shows after its rescan and starts.
#include <gtest/gtest.h>
#include "tests/GameDriver.h"
#include "tests/ScenarioPlayer.h"
#include "engine/Date.h"
#include "engine/GameState.h"
#include "engine/ScenarioIndex.h"
#include "park/Award.h"
#include "ui/Window.h"
#include "zpk/Shell.h"
#include <filesystem>
#include <string>

namespace {

constexpr int BonusSlot = ScenarioCompletableCount;
constexpr int FirstOpenedInTurn = 5;  // 0-4 are open from the start
constexpr int RowHeight = 24;
constexpr int ListWidget = 3, CloseWidget = 2;
constexpr int TitleNewGame = 0;
constexpr int FileMenuNewGame = 2;
constexpr int PromptDontSave = 4;

// A win without the play: the objective turned into one every park meets (a
// park value of at least 0) and the date moved to the last days of its
// deadline year; the game's own month-end check judges it.
void WinAtDeadline() {
    ParkRecord& park = gGameState.park;
    const uint16_t deadline = static_cast<uint16_t>(park.objectiveYear * MonthsPerYear);
    park.objectiveType = ObjectiveParkValue;
    park.objectiveParkValue = 0;
    gGameState.date.months = static_cast<uint16_t>(deadline - 1);
    gGameState.date.fraction = 0xF000;
    StandInGame::FramesUntil(2000, [&] { return gGameState.date.months >= deadline; });
    ASSERT_EQ(gGameState.date.months, deadline);
    ASSERT_NE(park.objectiveResult, ObjectiveUndecided);
    ASSERT_NE(park.objectiveResult, ObjectiveFailed);
}

class ScenarioCampaign : public GameDriver {
protected:
    void SetUp() override {
        InputStart();
        Frame(320, 200);  // set-up: SC.IDX written afresh, the start-up screens begin
        for (int i = 0; i < 2000 && gIntroState != 0; ++i) Frame(320, 200);
    }

    static Window* List() { return WindowFindByClass(WindowClassScenarioSelect, 0); }
    // The title menu's New Game button opens the list.
    static Window* ListOpen() {
        const Window* menu = WindowFindByClass(WindowClassTitleMenu, 0);
        if (!menu) return nullptr;
        ClickWidget(*menu, TitleNewGame);
        return List();
    }
    // The list shows the filled slots in slot order, one row each.
    static int RowOf(int slot) {
        if (ScenarioIndexFileName(slot)[0] == 0) return -1;
        int row = 0;
        for (int s = 0; s < slot; ++s) row += ScenarioIndexFileName(s)[0] != 0;
        return row;
    }
    static int FirstLockedListed() {
        for (int s = 0; s < ScenarioLockableSlots; ++s)
            if (RowOf(s) >= 0 && ScenarioIndexLocked(s)) return s;
        return -1;
    }
    // Turns the wheel over the list until the slot's row lies whole in its
    // view, then clicks the row.
    static void RowClick(int slot) {
        const int row = RowOf(slot);
        ASSERT_GE(row, 0) << "slot " << slot << " is not listed";
        for (int turn = 0; turn < 40; ++turn) {
            const Window* list = List();
            ASSERT_NE(list, nullptr);
            const Widget& view = list->widgets[ListWidget];
            const int32_t top = view.top + 1 + row * RowHeight - list->scrollAreas[0].verticalOffset;
            if (top >= view.top + 1 && top + RowHeight <= view.bottom) {
                Click(list->x + 100, list->y + top + RowHeight / 2);
                return;
            }
            gMouseWheel = top < view.top + 1 ? 1 : -1;
            Frame(list->x + 100, list->y + (view.top + view.bottom) / 2);
        }
        FAIL() << "the wheel does not bring slot " << slot << " into view";
    }
    // A pressed row starts its scenario four ticks later.
    static bool StartFromList(int slot) {
        RowClick(slot);
        for (int i = 0; i < 12 && GameTitleMode(); ++i) Frame(320, 200);
        return !GameTitleMode() && gGameState.scenarioNumber == slot;
    }
    // File menu, New Game; the save prompt, when it asks, answered Don't Save.
    void TitleReturn() {
        FileMenuChoose(FileMenuNewGame);
        if (const Window* prompt = WindowFindByClass(WindowClassSavePrompt, 0)) ClickWidget(*prompt, PromptDontSave);
        Frame(320, 200);
        ASSERT_TRUE(GameTitleMode());
    }

    // Every scenario the unlock rule opens, in slot order, each from its row
    // and won by win(); then the bonus park from its row.
    void Walk(void (*win)()) {
        ASSERT_EQ(gScenarioIndex.lockMask, ScenarioLockMaskNew) << "a fresh index";
        uint32_t locked = ScenarioLockMaskNew;
        for (int slot = 0; slot < ScenarioCompletableCount; ++slot) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << ", " << ScenarioIndexName(slot));
            ASSERT_NE(ListOpen(), nullptr);
            // A locked row refuses its click: the list stays, the title goes on.
            if (const int refused = FirstLockedListed(); refused >= 0) {
                RowClick(refused);
                for (int i = 0; i < 8; ++i) Frame(320, 200);
                ASSERT_TRUE(GameTitleMode()) << "locked slot " << refused << " started";
                ASSERT_NE(List(), nullptr);
            }
            ASSERT_TRUE(StartFromList(slot));
            const ParkRecord& park = gGameState.park;
            ASSERT_TRUE(park.objectiveType == ObjectiveGuestsAndRating || park.objectiveType == ObjectiveParkValue)
                << "an objective the month-end check decides";
            ASSERT_GT(park.objectiveYear, 0);
            // The start shows the objective; the player closes it and plays.
            const Window* shown = WindowFindByClass(WindowClassPark, 0);
            ASSERT_NE(shown, nullptr);
            ClickWidget(*shown, CloseWidget);
            ASSERT_EQ(WindowFindByClass(WindowClassPark, 0), nullptr);
            HarnessRandomSeed(static_cast<uint8_t>(slot));
            win();
            if (HasFatalFailure()) return;
            ASSERT_NE(gScenarioIndex.bestValues[slot], ScenarioNotCompleted);
            // The first win of each opens the lowest locked scenario below the bonus park.
            const int opened = FirstOpenedInTurn + slot;
            if (opened < BonusSlot) locked &= ~(1u << opened);
            if (slot == ScenarioCompletableCount - 1) locked &= ~(1u << BonusSlot);
            ASSERT_EQ(gScenarioIndex.lockMask, locked);
            TitleReturn();
            if (HasFatalFailure()) return;
        }
        // The last best installed the bonus park; the title screen's rescan lists it.
        EXPECT_TRUE(std::filesystem::is_regular_file(game.install.dir / "Scenarios/SC21.SC4"));
        ASSERT_NE(ListOpen(), nullptr);
        EXPECT_EQ(gScenarioIndex.count, DatagenScenarioCount + 1);
        EXPECT_STREQ(ScenarioIndexName(BonusSlot), DatagenBonusScenario.name);
        for (int s = 0; s < ScenarioCompletableCount; ++s)
            EXPECT_NE(gScenarioIndex.bestValues[s], ScenarioNotCompleted) << "the rescan keeps the best of " << s;
        EXPECT_EQ(FirstLockedListed(), -1);
        ASSERT_TRUE(StartFromList(BonusSlot));
        EXPECT_STREQ(gGameState.scenarioName, DatagenBonusScenario.name);
    }
};

// Fast enough for every run: the wins recorded through the objective check.
TEST_F(ScenarioCampaign, EveryScenarioOpensInTurnAndTheLastBestInstallsTheBonusPark) { Walk(WinAtDeadline); }

// The whole walk, every scenario won by the scripted player: about as long
// as all the playthroughs together, so it runs on request (README).
TEST_F(ScenarioCampaign, DISABLED_WholeWalkWonInPlay) { Walk(scripted::WinInPlay); }

}  // namespace
