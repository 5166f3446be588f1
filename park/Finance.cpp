#include "park/Finance.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/MiscSprite.h"
#include "engine/TileQueries.h"
#include "render/FormatArgs.h"
#include "rides/Ride.h"
#include "park/Research.h"
#include "people/Staff.h"
#include "ui/Toolbar.h"
#include "ui/Viewport.h"
#include "ui/Window.h"
#include "render/StringIds.h"
#include <algorithm>
#include <cstring>

uint8_t gActingPlayer;

const uint8_t ExpenditureFlagsTable[14] = {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0};

namespace {

constexpr int32_t ParkStartCash = 1000000;

ParkRecord& Park() { return gGameState.park; }

void RedrawFinances() { WindowInvalidateByClass(WindowClassFinances, 0); }

}  // namespace

void FinancePay(int32_t amount) {
    if (gActingPlayer != 0) return;
    ParkRecord& park = Park();
    const int64_t cash = (int64_t)park.cash - amount;
    if (cash < INT32_MIN || cash > INT32_MAX) return;
    park.cash = (int32_t)cash;
    const uint8_t column = ExpenditureColumnOf(gExpenditureCategory);
    if (column < ExpenditureTypeCount) {
        park.expenditureTable[0][column] = (int32_t)((uint32_t)park.expenditureTable[0][column] - (uint32_t)amount);
        if (ExpenditureFlagsTable[column] & 1)
            park.incomeToday = (int32_t)((uint32_t)park.incomeToday - (uint32_t)amount);
    }
    gBottomToolbarRedrawFlags |= BottomToolbarRedrawCash;
    RedrawFinances();
}

int32_t FinanceCheckAffordable(int32_t cost) {
    if (cost <= 0 || (gActingPlayer & 0xF0) || cost <= Park().cash) return cost;
    gGameCommandErrorText = StringIdNotEnoughCash;
    FormatArgsAt().S32(cost);
    return GameCommandFailure;
}

void FinanceShowMoneyEffect(int32_t cost) {
    int32_t x = gGameCommandPosition.x;
    int32_t y = gGameCommandPosition.y;
    int32_t z = gGameCommandPosition.z;
    if (gGameCommandPosition.x == GameCommandNoPosition) {
        if (!MainViewCentreMapPoint(x, y)) return;
        if (x < 0 || y < 0 || x >= MapWorldSize || y >= MapWorldSize) return;
        z = MapGetLandHeight(x, y).land;
    }
    MoneyEffectCreate((int16_t)x, (int16_t)y, (int16_t)(z + 10), (int32_t)(0u - (uint32_t)cost));
}

int32_t FinanceSetLoanCommand(uint16_t flags, FinanceSetLoanParams* params) {
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLoanInterest);
    gGameCommandPosition.x = GameCommandNoPosition;
    ParkRecord& park = Park();
    // A repayment larger than the loan pays off the rest: the loan never goes negative.
    const int32_t loan = std::max(params->loan, 0);
    const int64_t change = (int64_t)loan - park.loan;
    if (change > 0) {
        if (loan > park.maxLoan || park.cash + change > INT32_MAX) {
            gGameCommandErrorText = StringIdBankRefuses;
            return GameCommandFailure;
        }
    } else if (-change > park.cash) {
        gGameCommandErrorText = StringIdNotEnoughCashAvailable;
        return GameCommandFailure;
    }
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
    FinancePay((int32_t)((uint32_t)Park().loan / 2400));
}

void FinanceUpdateProfitEstimate() {
    ParkRecord& park = Park();
    int64_t costs = -(int64_t)StaffMonthlyWagesTotal() - ResearchMonthlyCost() - park.loan / 600;
    for (int ride = 0; ride < RideCount; ride++) {
        RideParkInfo info;
        if (!RideParkInfoGet((uint8_t)ride, info)) continue;
        if (info.status != RideStatusOpen && info.status != RideStatusTesting) continue;
        if (info.runningCost == 0xFFFF) continue;
        costs -= 2 * (int64_t)info.runningCost;
    }
    // The shift rounds a loss down, as the weekly costs always did.
    const int64_t profit = 7 * (int64_t)park.incomeToday + (costs >> 2);
    park.incomeToday = 0;
    park.weeklyProfit = (int32_t)std::clamp<int64_t>(profit, INT32_MIN + 1, INT32_MAX);
    park.profitSum = (int32_t)std::clamp<int64_t>((int64_t)park.profitSum + park.weeklyProfit, INT32_MIN + 1, INT32_MAX);
    park.profitSamples++;
    RedrawFinances();
}

void FinanceShiftMonth() {
    ParkRecord& park = Park();
    std::memmove(&park.expenditureTable[1], &park.expenditureTable[0],
                 sizeof park.expenditureTable[0] * (ExpenditureMonths - 1));
    std::memset(park.expenditureTable[0], 0, sizeof park.expenditureTable[0]);
    RedrawFinances();
}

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
    FinanceSetLoanParams params{(int32_t)std::min<int64_t>((int64_t)Park().loan + FinanceLoanStep, INT32_MAX)};
    return GameCommandExecute(GameCommandFinanceSetLoan, GameCommandFlagApply, &params);
}

int32_t FinanceWindowLoanDecrease() {
    if (Park().loan == 0) return 0;
    gGameCommandErrorTitle = StringIdCantPayBack;
    FinanceSetLoanParams params{Park().loan - FinanceLoanStep};
    return GameCommandExecute(GameCommandFinanceSetLoan, GameCommandFlagApply, &params);
}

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
    return ((value >> scale) + 128) * FinanceGraphHeight / 256;
}
