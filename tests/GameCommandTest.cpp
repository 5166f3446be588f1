// Tests of the command dispatcher over fake handlers (query and apply passes,
// nesting, payment, errors, paused rules) and of the game's command table.
#include <gtest/gtest.h>
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "game/GameCommandTable.h"
#include "engine/GameState.h"
#include "park/Finance.h"
#include "ui/ErrorWindow.h"
#include "ui/Window.h"
#include <cstring>

namespace {
// The death test's expected message spells this command as 7, so changing the value means changing
// that message too.
constexpr uint8_t TestCommand = 7;
constexpr uint8_t InnerCommand = 8;
constexpr int32_t Fail = GameCommandFailure;
constexpr uint16_t Apply = GameCommandFlagApply;
constexpr uint16_t Quiet = GameCommandFlagQuiet;
constexpr uint16_t Ghost = GameCommandFlagGhost;
constexpr uint16_t NoCashCheck = GameCommandFlagNoCashCheck;
constexpr uint16_t HandlerErrorText = 1234;

// One instance serves both passes of a command: the costs are inputs, and the counters and flags
// record what each pass saw.
struct FakeParams {
    int32_t queryCost;
    int32_t applyCost;
    int queryCalls;
    int applyCalls;
    uint16_t queryFlags;
    uint16_t applyFlags;
    int nestedCalls;      // inner commands issued in each pass
    int32_t nestedTotal;  // what they returned, summed, in the apply pass
};

// Tells the passes apart only by the apply bit, and sets the expenditure category and position
// each time it runs.
int32_t FakeHandler(uint16_t flags, void* raw) {
    auto* p = static_cast<FakeParams*>(raw);
    const bool apply = (flags & Apply) != 0;
    (apply ? p->applyCalls : p->queryCalls)++;
    (apply ? p->applyFlags : p->queryFlags) = flags;
    // ContractTable expects what is paid to show up in column 3 of expenditureTable[0] when this
    // category is set.
    gExpenditureCategory = 3 * 4;
    gGameCommandPosition = {64, 96, 8};
    const int32_t cost = apply ? p->applyCost : p->queryCost;
    // The error text is set only on failure, so the cases can check that it reaches the window or
    // survives a quiet failure.
    if (cost == Fail) gGameCommandErrorText = HandlerErrorText;
    return cost;
}

// Issues its inner command nestedCalls times in each pass, with the caller's flags.
int32_t CompositeHandler(uint16_t flags, void* raw) {
    // Runs in both passes, so with nestedCalls 3 there are six inner calls in all, each costing
    // 10.
    auto* p = static_cast<FakeParams*>(raw);
    int32_t total = 0;
    for (int i = 0; i < p->nestedCalls; i++) {
        // A fresh inner record for each call; nothing about the inner calls reaches the test
        // except their returned costs.
        FakeParams inner{10, 10, 0, 0, 0, 0, 0, 0};
        const int32_t cost = GameCommandExecute(InnerCommand, flags, &inner);
        // Stops at the first inner failure and passes it on without touching the error text the
        // inner command set.
        if (cost == Fail) return Fail;
        total += cost;
    }
    // Only the apply pass records the total, so nestedTotal shows what the apply pass summed.
    if (flags & Apply) p->nestedTotal = total;
    return total;
}

class GameCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing every row leaves each command other than the two fakes without a handler;
        // UnknownOrMissingCommandFails relies on this for command 0.
        for (GameCommandEntry& entry : gGameCommandTable) entry = {};
        // The fake's two costs are each case's to choose.
        gGameCommandTable[TestCommand] = {FakeHandler, "Fake", GameCommandPausedRule::Runs,
                                          GameCommandCostRule::CostFromApply};
        // Only the handler and name are given, so this row takes the default paused and cost
        // rules.
        gGameCommandTable[InnerCommand] = {FakeHandler, "FakeInner"};
        gGameCommandNesting = 0;
        // A recognisable title that ContractTable expects in every error window it opens.
        gGameCommandErrorTitle = 999;
        gGameCommandErrorText = StringIdNone;
        gPauseFlags = 0;
        gActingPlayer = 0;
        // Cash and the expenditure table start at zero, so a test that sets no cash still checks
        // that nothing was charged.
        std::memset(&gGameState.park, 0, sizeof gGameState.park);
        // Closes earlier windows, so ErrorWindowShown sees only windows this case opened.
        WindowManagerReset();
    }
    // The tests after these find the game's own rows again.
    void TearDown() override { GameCommandTableInstall(); }
};

// What the open error window shows; opened 0 when there is none.
struct ErrorShown {
    int opened;
    uint16_t title;
    uint16_t text;
};
// Looks up the first error window of any number; counting more than one is not possible here.
ErrorShown ErrorWindowShown() {
    const Window* w = WindowFindByClass(WindowClassError | WindowClassAnyNumber, 0);
    if (!w) return {0, 0, 0};
    return {1, w->classVariables[ErrorWindowVarTitle], w->classVariables[ErrorWindowVarText]};
}

// result is the dispatcher's return value, and paid counts only when pays is set. errorText is the
// global text after the call, and also the window text when a window opens.
struct ContractCase {
    const char* name;
    uint16_t flags;
    int32_t queryCost;
    int32_t applyCost;
    int32_t cash;
    int32_t result;
    int applyCalls;
    bool pays;          // booked to the park
    int32_t paid;
    int windowCount;    // error windows opened
    uint16_t errorText;
};

// For example, "apply larger" has query 100 and apply 150: 100 is charged, so cash 1000 ends at
// 900 and the column reads -100. "zero cost" passes even with cash at -100.
const ContractCase ContractCases[] = {
    {"query only pays nothing", 0, 500, 0, 1000, 500, 0, false, 0, 0, StringIdNone},
    {"query only over cash: no window", 0, 500, 0, 100, Fail, 0, false, 0, 0, StringIdNotEnoughCash},
    {"query only failing: no window", 0, Fail, 0, 1000, Fail, 0, false, 0, 0, HandlerErrorText},
    {"zero cost skips the cash check", Apply, 0, 0, -100, 0, 1, true, 0, 0, StringIdNone},
    {"refund never refused", Apply, -300, -300, 0, -300, 1, true, -300, 0, StringIdNone},
    {"apply larger: query cost charged", Apply, 100, 150, 1000, 100, 1, true, 100, 0, StringIdNone},
    {"apply smaller: apply cost charged", Apply, 100, 60, 1000, 60, 1, true, 60, 0, StringIdNone},
    {"ghost pays nothing", Apply | Ghost | Quiet, 100, 100, 0, 100, 1, false, 0, 0, StringIdNone},
    {"no cash check", Apply | NoCashCheck, 500, 500, 100, 500, 1, true, 500, 0, StringIdNone},
    {"cash check failure", Apply, 500, 500, 100, Fail, 0, false, 0, 1, StringIdNotEnoughCash},
    {"query failure opens the window", Apply, Fail, 0, 1000, Fail, 0, false, 0, 1, HandlerErrorText},
    {"quiet failure opens no window", Apply | Quiet, Fail, 0, 1000, Fail, 0, false, 0, 0, HandlerErrorText},
    {"failing apply charges nothing", Apply, 100, Fail, 1000, Fail, 1, false, 0, 1, HandlerErrorText},
    {"failing quiet apply", Apply | Quiet, 100, Fail, 1000, Fail, 1, false, 0, 0, HandlerErrorText},
};

TEST_F(GameCommandTest, ContractTable) {
    for (const ContractCase& c : ContractCases) {
        SCOPED_TRACE(c.name);
        // All cases share one test body, so SetUp is called again to reset the table, globals,
        // park and windows between them.
        SetUp();
        gGameState.park.cash = c.cash;
        FakeParams params{c.queryCost, c.applyCost, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(GameCommandExecute(TestCommand, c.flags, &params), c.result);
        // Every case runs the query pass exactly once, including the ones that fail before the
        // apply pass.
        EXPECT_EQ(params.queryCalls, 1);
        EXPECT_EQ(params.applyCalls, c.applyCalls);
        // A ghost result of 100 still charges nothing, so the expected cash is taken from pays and
        // not from result.
        const int32_t paid = c.pays ? c.paid : 0;
        EXPECT_EQ(gGameState.park.cash, c.cash - paid);
        EXPECT_EQ(gGameState.park.expenditureTable[0][3], -paid);  // the handler's column
        const ErrorShown shown = ErrorWindowShown();
        EXPECT_EQ(shown.opened, c.windowCount);
        if (c.windowCount) {
            EXPECT_EQ(shown.title, 999);
            EXPECT_EQ(shown.text, c.errorText);
        }
        // The text stays set even when no window opens, as in the quiet and query-only failures.
        EXPECT_EQ(gGameCommandErrorText, c.errorText);
        // Nesting has to be back at zero after every call, whether it succeeded or failed.
        EXPECT_EQ(gGameCommandNesting, 0);
    }
}

// Where a command's row says its two passes cost the same, a test build stops
// at an apply pass that costs otherwise; the player's build charges the lower.
TEST_F(GameCommandTest, ApplyCostOtherThanPromisedStopsATestBuild) {
    // The row now says both passes cost the same.
    gGameCommandTable[TestCommand].cost = GameCommandCostRule::CostAsQuery;
    gGameState.park.cash = 1000;
    FakeParams same{100, 100, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(GameCommandExecute(TestCommand, Apply, &same), 100);
    FakeParams other{100, 60, 0, 0, 0, 0, 0, 0};
    // The parentheses are escaped because the death-test pattern is a regular expression. The
    // message carries the command number, its row name and both costs.
    EXPECT_DEATH(GameCommandExecute(TestCommand, Apply, &other), "game command 7 \\(Fake\\): the apply pass costs 60, the query 100");
}

TEST_F(GameCommandTest, QueryPassSeesNoApplyFlag) {
    FakeParams params{5, 5, 0, 0, 0, 0, 0, 0};
    gGameState.park.cash = 100;
    GameCommandExecute(TestCommand, Apply | GameCommandFlagGhostElement | Quiet | Ghost, &params);
    // The query pass gets the caller's flags with only the apply bit removed.
    EXPECT_EQ(params.queryFlags, GameCommandFlagGhostElement | Quiet | Ghost);
    EXPECT_EQ(params.applyFlags, Apply | GameCommandFlagGhostElement | Quiet | Ghost);
}

TEST_F(GameCommandTest, NestedCommandsDoNotPayAndOuterPaysOnce) {
    gGameCommandTable[TestCommand] = {CompositeHandler, "Composite"};
    gGameState.park.cash = 1000;
    FakeParams params{};
    params.nestedCalls = 3;
    // Three inner calls at 10 each make 30. Cash falls by exactly 30 and the column reads -30
    // once; if inner calls were charged too, cash would end below 970.
    EXPECT_EQ(GameCommandExecute(TestCommand, Apply, &params), 30);
    EXPECT_EQ(params.nestedTotal, 30);
    EXPECT_EQ(gGameState.park.cash, 970);
    EXPECT_EQ(gGameState.park.expenditureTable[0][3], -30);
    EXPECT_EQ(gGameCommandNesting, 0);
}

// A nested failure goes back to the outer handler: no window for it, and its
// text survives for the outer command's own failure.
TEST_F(GameCommandTest, NestedFailureShowsOnlyTheOuterFailure) {
    gGameCommandTable[TestCommand] = {CompositeHandler, "Composite"};
    // The inner command always fails with text 2029, so the composite returns Fail at its first
    // inner call.
    gGameCommandTable[InnerCommand] = {[](uint16_t, void*) -> int32_t {
                                           gGameCommandErrorText = 2029;
                                           return Fail;
                                       },
                                       "FailingInner"};
    FakeParams params{};
    params.nestedCalls = 2;
    EXPECT_EQ(GameCommandExecute(TestCommand, Apply, &params), Fail);
    // Only one window opens, and it shows the inner command's text, because the outer command set
    // none of its own.
    EXPECT_EQ(ErrorWindowShown().opened, 1);
    EXPECT_EQ(ErrorWindowShown().text, 2029);
    // Cash stays at the zero SetUp left, so nothing was charged on the way to the failure.
    EXPECT_EQ(gGameState.park.cash, 0);
    EXPECT_EQ(gGameCommandNesting, 0);
}

TEST_F(GameCommandTest, TopLevelCallClearsTheErrorText) {
    // A stale text from an earlier call; a successful top-level call with cost 0 must leave
    // StringIdNone.
    gGameCommandErrorText = 55;
    FakeParams params{0, 0, 0, 0, 0, 0, 0, 0};
    GameCommandExecute(TestCommand, Apply, &params);
    EXPECT_EQ(gGameCommandErrorText, StringIdNone);
}

TEST_F(GameCommandTest, UnknownOrMissingCommandFails) {
    FakeParams params{};
    // GameCommandCount is one past the last row, and row 0 was emptied by SetUp; both calls fail
    // without leaving the nesting raised.
    EXPECT_EQ(GameCommandExecute(GameCommandCount, Apply, &params), Fail);
    EXPECT_EQ(GameCommandExecute(0, Apply, &params), Fail);  // no handler installed
    EXPECT_EQ(gGameCommandNesting, 0);
}

TEST_F(GameCommandTest, PausedRules) {
    struct Case {
        uint8_t command;
        uint16_t flags;
        bool refused;
    } cases[] = {
        {GameCommandRideSetColours, 0, false},
        {GameCommandLandSetHeight, 0, true},
        {GameCommandLandSetHeight, Quiet, true},
        {GameCommandTrackPlace, 0, true},
        {GameCommandTrackPlace, Quiet, false},
        {GameCommandFootpathPlace, Apply | Quiet | Ghost, false},
        {GameCommandLandChangeType, 0, false},
        {GameCommandLandRaise, 0, false},  // its nested height commands refuse
        {GameCommandPauseToggle, 0, false},
    };
    // This replaces the fake rows from SetUp; TearDown installs the table again anyway.
    GameCommandTableInstall();  // the rules come with the game's rows
    gPauseFlags = PauseFlagPlayer;
    for (const Case& c : cases) {
        // Reset before each case, so the check below sees only what this one call set.
        gGameCommandErrorText = StringIdNone;
        EXPECT_EQ(GameCommandPausedRefuses(c.command, c.flags), c.refused) << int(c.command);
        // A refusal sets StringIdConstructionPaused; a command that is allowed leaves the text
        // untouched.
        EXPECT_EQ(gGameCommandErrorText, c.refused ? StringIdConstructionPaused : StringIdNone);
    }
    // Idling is a separate question from refusing: LandChangeType is not refused but does idle
    // while paused.
    EXPECT_TRUE(GameCommandPausedIdles(GameCommandLandChangeType));
    EXPECT_FALSE(GameCommandPausedIdles(GameCommandLandSetHeight));
    // With the pause cleared, the command that was refused goes through and the idling one no
    // longer idles.
    gPauseFlags = 0;
    EXPECT_FALSE(GameCommandPausedRefuses(GameCommandLandSetHeight, 0));
    EXPECT_FALSE(GameCommandPausedIdles(GameCommandLandChangeType));
}

TEST_F(GameCommandTest, GameTableNamesEveryHandler) {
    GameCommandTableInstall();
    // ASSERT stops at the first empty row and reports its index.
    for (int i = 0; i < GameCommandCount; i++) {
        ASSERT_NE(gGameCommandTable[i].handler, nullptr) << i;
        ASSERT_NE(gGameCommandTable[i].name, nullptr) << i;
    }
    EXPECT_STREQ(gGameCommandTable[GameCommandLandSetHeight].name, "LandSetHeightCommand");
    EXPECT_STREQ(gGameCommandTable[GameCommandMazePlaceTile].name, "MazePlaceTileCommand");
    EXPECT_STREQ(gGameCommandTable[GameCommandParkEntrancePlace].name, "ParkEntrancePlaceCommand");
}
}  // namespace
