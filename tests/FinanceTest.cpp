// Tests of the park's finances: interest, payments by column, the loan,
// marketing campaigns, the entrance fee and the finance window's graphs.
#include <gtest/gtest.h>
#include "rides/Ride.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "game/GameCommandTable.h"
#include "park/Finance.h"
#include "park/Marketing.h"
#include "park/ParkCommands.h"
#include <cstring>

namespace {

// Value that commands and checks return when they refuse; each expectation of a refusal compares
// against it.
constexpr int32_t Fail = GameCommandFailure;

// Each test starts from a zeroed park record, reset rides, player 0 acting as the local player, no
// command nesting or pause, a closed campaign window and the command table installed, so a test
// sets only the fields it checks.
class FinanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&gGameState.park, 0, sizeof gGameState.park);
        RidesReset();
        // The acting player matches playerNumber, so payments are booked; PayBooksIntoItsColumn
        // shows that acting player 1 books nothing.
        gActingPlayer = 0;
        gGameState.playerNumber = 0;
        gGameCommandNesting = 0;
        gPauseFlags = 0;
        gMarketingWindow = {};
        // GameCommandExecute dispatches through this table, so it must be installed before any
        // command test runs.
        GameCommandTableInstall();
    }
    static ParkRecord& Park() { return gGameState.park; }
    // Reads month row 0, the current month; MonthShift shows that row 0 is cleared and its values
    // move to row 1.
    static int32_t Column(ExpenditureType type) { return gGameState.park.expenditureTable[0][type]; }
};

// The weekly interest on a loan of 1000000 is 416; it is taken straight from cash and booked as a
// negative amount in the current month's loan-interest column.
TEST_F(FinanceTest, InterestOnAMillionIs416) {
    Park().cash = 0;
    Park().loan = 1000000;
    FinancePayLoanInterest();
    EXPECT_EQ(Park().cash, -416);  // weekly payments may drive the cash negative
    EXPECT_EQ(Column(ExpenditureLoanInterest), -416);
    EXPECT_EQ(Park().incomeToday, 0);  // interest is not part of today's income
}

// FinancePay takes a cost, so a negative amount is income: -250 raises cash from 1000 to 1250,
// books +250 in the column chosen by gExpenditureCategory and adds 250 to today's income.
TEST_F(FinanceTest, PayBooksIntoItsColumn) {
    Park().cash = 1000;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureShopSales);
    FinancePay(-250);
    EXPECT_EQ(Park().cash, 1250);
    EXPECT_EQ(Column(ExpenditureShopSales), 250);
    EXPECT_EQ(Park().incomeToday, 250);

    gActingPlayer = 1;  // acting for nobody: nothing is booked
    FinancePay(100);
    EXPECT_EQ(Park().cash, 1250);

    gActingPlayer = 0;
    Park().cash = INT32_MIN + 10;  // would overflow: undone
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureStaffWages);
    // A cost of 20 would take cash below INT32_MIN, so neither cash nor the staff-wages column
    // changes.
    FinancePay(20);
    EXPECT_EQ(Park().cash, INT32_MIN + 10);
    EXPECT_EQ(Column(ExpenditureStaffWages), 0);
}

// FinanceCheckAffordable returns the cost itself when cash covers it or when the cost is negative;
// otherwise it returns Fail and sets the not-enough-cash text. Cash of exactly 100 covers 100, but
// not 101.
TEST_F(FinanceTest, AffordableCheck) {
    Park().cash = 100;
    EXPECT_EQ(FinanceCheckAffordable(100), 100);
    EXPECT_EQ(FinanceCheckAffordable(-500), -500);
    EXPECT_EQ(FinanceCheckAffordable(101), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringIdNotEnoughCash);
    // With gActingPlayer set to 0x10, the same cost of 101 passes without comparing it to cash.
    gActingPlayer = 0x10;
    EXPECT_EQ(FinanceCheckAffordable(101), 101);
}

// Without staff, research or rides, the costs are only the loan's.
TEST_F(FinanceTest, ProfitEstimateShiftsDown) {
    // Each case gives today's income, the loan and the expected weekly profit; the profit is 7
    // times the income plus a loan term shifted right by 2, which rounds toward minus infinity.
    struct Case {
        int32_t income;
        int32_t loan;
        int32_t profit;
    } cases[] = {
        {100, 0, 700},             // just 7 times today's income
        {0, 1000000, -417},        // -1666 >> 2 rounds down
        {10, 6000, 67},            // 70 + (-10 >> 2)
        {0, 1200, -1},             // -2 >> 2
        {-5, 0, -35},
    };
    // Running total and count that the park's profitSum and profitSamples must match; they are not
    // reset between cases because each estimate adds to both.
    int32_t sum = 0;
    uint16_t samples = 0;
    for (const Case& c : cases) {
        Park().incomeToday = c.income;
        Park().loan = c.loan;
        FinanceUpdateProfitEstimate();
        EXPECT_EQ(Park().weeklyProfit, c.profit) << c.income << " " << c.loan;
        // Each estimate clears today's income after using it.
        EXPECT_EQ(Park().incomeToday, 0);
        sum += c.profit;
        samples++;
        EXPECT_EQ(Park().profitSum, sum);
        EXPECT_EQ(Park().profitSamples, samples);
    }
}

TEST_F(FinanceTest, MonthShift) {
    // Fills column 5 of month row n with n + 1, so after a shift every row holds its predecessor's
    // old value.
    for (int month = 0; month < ExpenditureMonths; month++) Park().expenditureTable[month][5] = month + 1;
    FinanceShiftMonth();
    // Row 0 is cleared for the new month, and row 15 now holds 15, the old value of row 14.
    EXPECT_EQ(Park().expenditureTable[0][5], 0);
    EXPECT_EQ(Park().expenditureTable[1][5], 1);
    EXPECT_EQ(Park().expenditureTable[15][5], 15);
}

TEST_F(FinanceTest, LoanCommandBounds) {
    struct Case {
        const char* name;
        // The case fields are the starting cash, loan and bank limit, the requested loan, the
        // expected result and error text, and the cash and loan afterwards.
        int32_t cash, loan, maxLoan, newLoan;
        int32_t result;
        uint16_t errorText;
        int32_t cashAfter, loanAfter;
    } cases[] = {
        {"borrow a step", 1000, 10000, 50000, 20000, 0, StringIdNone, 11000, 20000},
        {"borrow up to the limit", 1000, 40000, 50000, 50000, 0, StringIdNone, 11000, 50000},
        {"the bank refuses", 1000, 50000, 50000, 60000, Fail, 2392, 1000, 50000},
        {"repay a step", 10000, 20000, 50000, 10000, 0, StringIdNone, 0, 10000},
        {"repay without the cash", 9999, 20000, 50000, 10000, Fail, 1983, 9999, 20000},
        {"repay below 0 pays off the rest", 10000, 4000, 50000, -6000, 0, StringIdNone, 6000, 0},
        {"repay below 0 without the cash", 3000, 4000, 50000, -6000, Fail, 1983, 3000, 4000},
        {"same loan", 0, 4000, 0, 4000, 0, StringIdNone, 0, 4000},
    };
    for (const Case& c : cases) {
        // SetUp runs again for each case, so no cash, loan or error text carries over from the
        // case before.
        SetUp();
        Park().cash = c.cash;
        Park().loan = c.loan;
        Park().maxLoan = c.maxLoan;
        FinanceSetLoanParams params{c.newLoan};
        // A successful change returns 0, not the amount moved. Borrowing from 10000 to 20000 adds
        // 10000 to cash (1000 becomes 11000). A request of -6000 on a loan of 4000 repays only the
        // 4000 (cash 10000 becomes 6000). Each refused case leaves cash and loan as they were.
        EXPECT_EQ(GameCommandExecute(GameCommandFinanceSetLoan, GameCommandFlagApply | GameCommandFlagQuiet, &params),
                  c.result)
            << c.name;
        // The error text is checked only on refusal, since it is not set when a command succeeds.
        if (c.result == Fail) {
            EXPECT_EQ(gGameCommandErrorText, c.errorText) << c.name;
        }
        EXPECT_EQ(Park().cash, c.cashAfter) << c.name;
        EXPECT_EQ(Park().loan, c.loanAfter) << c.name;
    }
}

// The window buttons move the loan in steps of 10000. With no loan, decrease does nothing and
// returns 0. Two increases reach the limit of 20000, and a third is refused with title 1982 and
// the same text, 2392, as the bank's refusal in the loan table.
TEST_F(FinanceTest, WindowLoanButtons) {
    Park().cash = 5000;
    Park().loan = 0;
    Park().maxLoan = 20000;
    EXPECT_EQ(FinanceWindowLoanDecrease(), 0);  // nothing to repay
    EXPECT_EQ(FinanceWindowLoanIncrease(), 0);
    EXPECT_EQ(Park().loan, 10000);
    EXPECT_EQ(Park().cash, 15000);
    FinanceWindowLoanIncrease();
    EXPECT_EQ(FinanceWindowLoanIncrease(), Fail);
    EXPECT_EQ(gGameCommandErrorTitle, 1982);
    EXPECT_EQ(gGameCommandErrorText, 2392);
}

// Two weeks of free entry cost 1000, which is taken from cash and booked as -1000 in the current
// month's marketing column.
TEST_F(FinanceTest, CampaignCostAndCountdown) {
    Park().cash = 10000;
    MarketingStartCampaignParams params{MarketingCampaignFreeEntry, 2, 0};
    EXPECT_EQ(GameCommandExecute(GameCommandMarketingStartCampaign, GameCommandFlagApply, &params), 1000);
    EXPECT_EQ(Park().cash, 9000);
    EXPECT_EQ(Column(ExpenditureMarketing), -1000);
    // 0x82 is the 2 weeks with the top bit, MarketingCampaignStartingWeek, set to mark the
    // starting week.
    EXPECT_EQ(Park().marketingCampaignWeeks[MarketingCampaignFreeEntry], 0x82);

    const uint8_t weeksAfter[] = {2, 1, 0};  // the starting week is not counted
    for (uint8_t weeks : weeksAfter) {
        // The first update only clears the starting bit, leaving 2; the next two count down to 1
        // and then 0.
        MarketingUpdate();
        EXPECT_EQ(Park().marketingCampaignWeeks[MarketingCampaignFreeEntry], weeks);
    }

    params = {MarketingCampaignParkAdvertising, 6, 0};
    Park().cash = 21000;
    // Six weeks of park advertising cost 21000, and cash of exactly 21000 is enough, leaving 0.
    EXPECT_EQ(GameCommandExecute(GameCommandMarketingStartCampaign, GameCommandFlagApply, &params), 21000);
    EXPECT_EQ(Park().cash, 0);
}

TEST_F(FinanceTest, CampaignCommandChecks) {
    // Half-price entry is running with 3 weeks left, and park advertising is in its starting week
    // (0x84), so both count as running in the cases below.
    Park().cash = 100000;
    Park().marketingCampaignWeeks[MarketingCampaignHalfPriceEntry] = 3;
    Park().marketingCampaignWeeks[MarketingCampaignParkAdvertising] = 0x84;
    struct Case {
        const char* name;
        MarketingStartCampaignParams params;
        int32_t result;
    } cases[] = {
        {"type out of range", {6, 2, 0}, Fail},
        {"one week", {MarketingCampaignFreeFoodOrDrink, 1, 0}, Fail},
        {"seven weeks", {MarketingCampaignFreeFoodOrDrink, 7, 0}, Fail},
        {"weeks with the starting bit", {MarketingCampaignFreeFoodOrDrink, 0x82, 0}, Fail},
        {"free entry beside half price", {MarketingCampaignFreeEntry, 2, 0}, Fail},
        {"already running", {MarketingCampaignHalfPriceEntry, 2, 0}, Fail},
        {"running in its starting week", {MarketingCampaignParkAdvertising, 2, 0}, Fail},
        {"ride campaign without the ride", {MarketingCampaignRideAdvertising, 2, 7}, Fail},
        {"food coupons", {MarketingCampaignFreeFoodOrDrink, 6, 5}, 3000},
    };
    // Without the apply flag the command only checks; the food case returns its cost of 3000 for 6
    // weeks. Accepted weeks run from 2 to 6 with the starting bit clear, and a ride campaign needs
    // its subject ride to exist, which ride 7 does not after RidesReset.
    for (const Case& c : cases) {
        MarketingStartCampaignParams params = c.params;
        EXPECT_EQ(GameCommandExecute(GameCommandMarketingStartCampaign, GameCommandFlagQuiet, &params), c.result)
            << c.name;
    }
}

// The window opens at 2 weeks, and changes in weeks are clamped to 2..6; at 6 weeks the total is
// 3000. Start is offered only once a subject is chosen. Starting with subject 4 and cash 5000
// costs 1000, closes the window and records the subject, after which that campaign type is no
// longer offered while others still are.
TEST_F(FinanceTest, CampaignWindow) {
    MarketingWindowOpen(MarketingCampaignFreeFoodOrDrink);
    EXPECT_EQ(gMarketingWindow.weeks, 2);
    EXPECT_FALSE(MarketingWindowCanStart());  // no item chosen
    MarketingWindowWeeksChange(+10);
    EXPECT_EQ(gMarketingWindow.weeks, 6);
    EXPECT_EQ(MarketingWindowTotalCost(), 3000);
    MarketingWindowWeeksChange(-10);
    EXPECT_EQ(gMarketingWindow.weeks, 2);
    gMarketingWindow.subject = 4;
    Park().cash = 5000;
    EXPECT_EQ(MarketingWindowStart(), 1000);
    EXPECT_FALSE(gMarketingWindow.open);
    EXPECT_EQ(Park().marketingCampaignSubject[MarketingCampaignFreeFoodOrDrink], 4);
    EXPECT_FALSE(MarketingCampaignAvailable(MarketingCampaignFreeFoodOrDrink));
    EXPECT_TRUE(MarketingCampaignAvailable(MarketingCampaignHalfPriceEntry));
}

// The command stores any fee it is given; only the park window keeps to 0..1000.
TEST_F(FinanceTest, EntranceFeeIsStoredAsGiven) {
    // Fees past the window's 1000, up to 0xFFFF, are stored unchanged and the command costs 0.
    for (const uint16_t fee : {0, 300, 1000, 1001, 5000, 0xFFFF}) {
        ParkSetEntranceFeeParams params{fee};
        EXPECT_EQ(GameCommandExecute(GameCommandParkSetEntranceFee, GameCommandFlagApply, &params), 0);
        EXPECT_EQ(Park().entranceFee, fee);
    }
    // The query changes nothing.
    ParkSetEntranceFeeParams params{20};
    // Flags 0 omits the apply flag, so the fee of 20 is only checked.
    EXPECT_EQ(GameCommandExecute(GameCommandParkSetEntranceFee, 0, &params), 0);
    EXPECT_EQ(Park().entranceFee, 0xFFFF);
}

// The scale is the right shift applied to the history before plotting. Weeks 127 and -128 need
// shift 1, while 127 alone needs 0; INT32_MIN marks an empty week and does not count. Heights
// traced: value 0 is drawn at 85, -256 shifted by 1 at 0, and 127 at 169.
TEST_F(FinanceTest, GraphScale) {
    const int32_t history[] = {127, -128, INT32_MIN, 5};
    EXPECT_EQ(FinanceGraphScale(history, 2), 1);
    EXPECT_EQ(FinanceGraphScale(history, 1), 0);
    EXPECT_EQ(FinanceGraphScale(&history[2], 2), 0);  // empty weeks do not count
    EXPECT_EQ(FinanceGraphPointHeight(0, 0), 85);
    EXPECT_EQ(FinanceGraphPointHeight(-256, 1), 0);
    EXPECT_EQ(FinanceGraphPointHeight(127, 0), 169);
}

}  // namespace
