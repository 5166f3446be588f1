// Finance: the loan command and its interest, the month's shift, the profit
// estimate and the finance window's figures.
#include "park/Finance.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/TileQueries.h"
#include "render/FormatArgs.h"
#include "rides/Ride.h"
#include "park/Research.h"
#include "park/ParkHooks.h"
#include "engine/Toolbar.h"
#include "render/Viewport.h"
#include "ui/ViewportWindow.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include <algorithm>
#include <cstring>

namespace {

// FinanceReset sets both the cash and the loan to this amount, so a reset park's cash less its
// loan is zero.
constexpr int32_t ParkStartCash = 1000000;

// Every function here reads and writes the park through this reference to the shared game state.
ParkRecord& Park() { return gGameState.park; }

// Repaints any open finances window so its figures follow each change made here.
void RedrawFinances() { WindowInvalidateByClass(WindowClassFinances, 0); }

}  // namespace

// Validates a new loan amount and applies it only when GameCommandFlagApply is set; without the
// flag it just answers whether the change would pass. It returns 0 on success, and cash moves by
// exactly the change in the loan.
int32_t FinanceSetLoanCommand(uint16_t flags, FinanceSetLoanParams* params) {
    // These are set before any check so that they hold on the failure returns as well as on
    // success.
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLoanInterest);
    gGameCommandPosition.x = GameCommandNoPosition;
    ParkRecord& park = Park();
    // A repayment larger than the loan pays off the rest: the loan never goes negative.
    const int32_t loan = std::max(params->loan, 0);
    // Example: with a loan of 500000, a request of 510000 gives +10000 and 490000 gives -10000.
    // int64 keeps the difference of two int32 values from overflowing.
    const int64_t change = (int64_t)loan - park.loan;
    if (change > 0) {
        // Borrowing is refused past maxLoan, or when cash plus the change would exceed INT32_MAX.
        if (loan > park.maxLoan || park.cash + change > INT32_MAX) {
            gGameCommandErrorText = StringIdBankRefuses;
            return GameCommandFailure;
        }
    } else if (-change > park.cash) {
        // A repayment needs the cash: with cash 8000, a change of -10000 fails. A change of zero
        // also takes this branch, so it fails while cash is negative.
        gGameCommandErrorText = StringIdNotEnoughCashAvailable;
        return GameCommandFailure;
    }
    // The checks above keep cash plus change within int32 range, so the cast keeps the value.
    if (flags & GameCommandFlagApply) {
        park.cash = (int32_t)(park.cash + change);
        park.loan = loan;
        RedrawFinances();
        gBottomToolbarRedrawFlags |= BottomToolbarRedrawCash;
    }
    return 0;
}

void FinancePayLoanInterest() {
    gActingPlayer = gGameState.playerNumber;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLoanInterest);
    // The loan is read as unsigned and truncated: a loan of 1000000 pays 416.
    FinancePay((int32_t)((uint32_t)Park().loan / 2400));
}

void FinanceUpdateProfitEstimate() {
    ParkRecord& park = Park();
    // A missing wage hook counts as zero. Costs are built as a negative total: wages, research,
    // the loan divided by 600, then each running ride.
    int64_t costs = -(int64_t)(gParkHooks.staffMonthlyWagesTotal ? gParkHooks.staffMonthlyWagesTotal() : 0) - ResearchMonthlyCost() - park.loan / 600;
    for (int ride = 0; ride < RideCount; ride++) {
        RideParkInfo info;
        if (!RideParkInfoGet((uint8_t)ride, info)) continue;
        // Only open or testing rides cost anything, and a running cost of 0xFFFF is skipped.
        if (info.status != RideStatusOpen && info.status != RideStatusTesting) continue;
        if (info.runningCost == 0xFFFF) continue;
        costs -= 2 * (int64_t)info.runningCost;
    }
    // The shift rounds a loss down, as the weekly costs always did.
    const int64_t profit = 7 * (int64_t)park.incomeToday + (costs >> 2);
    // Income is cleared after use, so the next call counts only income taken since this one.
    park.incomeToday = 0;
    // The clamp stops one above INT32_MIN, the value the graph code skips as an empty history
    // slot.
    park.weeklyProfit = (int32_t)std::clamp<int64_t>(profit, INT32_MIN + 1, INT32_MAX);
    park.profitSum = (int32_t)std::clamp<int64_t>((int64_t)park.profitSum + park.weeklyProfit, INT32_MIN + 1, INT32_MAX);
    park.profitSamples++;
    RedrawFinances();
}

// Row 0 is the current month, and ages grow with the index. memmove handles the overlapping copy,
// the oldest row falls off the end, and row 0 is cleared for the new month.
void FinanceShiftMonth() {
    ParkRecord& park = Park();
    std::memmove(&park.expenditureTable[1], &park.expenditureTable[0],
                 sizeof park.expenditureTable[0] * (ExpenditureMonths - 1));
    std::memset(park.expenditureTable[0], 0, sizeof park.expenditureTable[0]);
    RedrawFinances();
}

// Only the current month's expenditure row is cleared; older rows keep their values.
void FinanceReset() {
    ParkRecord& park = Park();
    std::memset(park.expenditureTable[0], 0, sizeof park.expenditureTable[0]);
    park.incomeToday = 0;
    park.weeklyProfit = 0;
    park.profitSum = 0;
    park.profitSamples = 0;
    park.value = 0;
    park.companyValue = 0;
    park.admissions = 0;
    park.admissionIncome = 0;
    park.cash = ParkStartCash;
    park.loan = ParkStartCash;
    park.objectiveResult = 0x80000000;
}

int32_t FinanceWindowLoanIncrease() {
    gGameCommandErrorTitle = StringIdCantBorrowMore;
    // Computed in int64 and capped at INT32_MAX; the command itself refuses anything above
    // maxLoan.
    FinanceSetLoanParams params{(int32_t)std::min<int64_t>((int64_t)Park().loan + FinanceLoanStep, INT32_MAX)};
    return GameCommandExecute(GameCommandFinanceSetLoan, GameCommandFlagApply, &params);
}

int32_t FinanceWindowLoanDecrease() {
    // Does nothing, and runs no command, while there is no loan.
    if (Park().loan == 0) return 0;
    gGameCommandErrorTitle = StringIdCantPayBack;
    // This can go below zero: a loan of 4000 asks for -6000, which the command raises to 0,
    // repaying the last 4000.
    FinanceSetLoanParams params{Park().loan - FinanceLoanStep};
    return GameCommandExecute(GameCommandFinanceSetLoan, GameCommandFlagApply, &params);
}

// Raises the shift until each value's magnitude, shifted, is at most 127. INT32_MIN slots are
// skipped, and empty input gives 0. Example: a largest magnitude of 1000 gives 250 at shift 2 and
// 125 at shift 3, so the scale is 3.
int FinanceGraphScale(const int32_t* history, int count) {
    int scale = 0;
    for (int i = 0; i < count; i++) {
        if (history[i] == INT32_MIN) continue;
        const int64_t magnitude = history[i] < 0 ? -(int64_t)history[i] : history[i];
        while ((magnitude >> scale) > 127) scale++;
    }
    return scale;
}

int FinanceGraphPointHeight(int32_t value, int scale) {
    // The shifted value lies in -127..127; adding 128 maps it to 1..255, which is then scaled to
    // the graph's 170 pixels. Example: value 1000 at scale 3 gives (125+128)*170/256 = 168, and
    // -1000 gives 3*170/256 = 1.
    return ((value >> scale) + 128) * FinanceGraphHeight / 256;
}
