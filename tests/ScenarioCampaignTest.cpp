// The campaign a player walks through the scenario list: from a fresh
// scenario index each scenario is started by a click on its row in the
// Select Scenario window (a locked row refuses the click), won, and the game
// taken back to the title screen through the file menu. Every first win opens
// the lowest locked scenario; the win that gives the last scenario its best
// installs the bonus park, which the list shows after its rescan and starts.
#include <gtest/gtest.h>
#include "tests/ScenarioList.h"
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

class ScenarioCampaign : public ScenarioListDriver {
protected:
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
