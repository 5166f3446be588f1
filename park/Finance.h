// Finance and the loan: payments, the expenditure table, the profit estimate
// and the finances window's data.
#pragma once
#include <cstdint>

void FinanceUpdateProfitEstimate();
void FinancePayLoanInterest();
void FinanceShiftMonth();
void FinanceReset();

extern uint8_t gActingPlayer;  // payments are booked only while 0

enum ExpenditureType : uint8_t {
    ExpenditureRideConstruction = 0,
    ExpenditureRideRunningCosts = 1,
    ExpenditureLandPurchase = 2,
    ExpenditureLandscaping = 3,
    ExpenditureParkEntranceTickets = 4,
    ExpenditureRideTickets = 5,
    ExpenditureShopSales = 6,
    ExpenditureShopStock = 7,
    ExpenditureFoodDrinkSales = 8,
    ExpenditureFoodDrinkStock = 9,
    ExpenditureStaffWages = 10,
    ExpenditureMarketing = 11,
    ExpenditureResearch = 12,
    ExpenditureLoanInterest = 13,
};
// gExpenditureCategory holds the column times four.
constexpr uint8_t ExpenditureCategoryOf(ExpenditureType column) { return static_cast<uint8_t>(column * 4); }
constexpr uint8_t ExpenditureColumnOf(uint8_t category) { return category / 4; }
// Bit 0: the column also counts towards today's income.
extern const uint8_t ExpenditureFlagsTable[14];

// The cost, or 0x80000000 with the error text 826 when the park cannot pay it.
int32_t FinanceCheckAffordable(int32_t cost);

// Positive pays, negative earns; booked under gExpenditureCategory.
void FinancePay(int32_t amount);

void FinanceShowMoneyEffect(int32_t cost);

struct FinanceSetLoanParams {
    int32_t loan;
};
int32_t FinanceSetLoanCommand(uint16_t flags, FinanceSetLoanParams* params);

struct MarketingStartCampaignParams {
    uint8_t type;
    uint8_t weeks;
    uint8_t subject;  // ride or item
};
int32_t MarketingStartCampaignCommand(uint16_t flags, MarketingStartCampaignParams* params);

// The finances window (park/FinanceWindow.h) and its loan buttons' commands.
constexpr int32_t FinanceLoanStep = 10000;
enum FinancePage : uint8_t {
    FinancePageSummary = 0,
    FinancePageCash = 1,
    FinancePageValue = 2,
    FinancePageProfit = 3,
    FinancePageMarketing = 4,
};
// Opens the window, or raises the open one, on the page.
void FinanceWindowOpen(uint8_t page = FinancePageSummary);
int32_t FinanceWindowLoanIncrease();
int32_t FinanceWindowLoanDecrease();  // nothing while there is no loan

// Graphs: the smallest shift that brings every drawn value within 127.
constexpr int FinanceGraphWeeks = 64;
constexpr int FinanceGraphHeight = 170;
int FinanceGraphScale(const int32_t* history, int count);
// Pixels above the graph's bottom line.
int FinanceGraphPointHeight(int32_t value, int scale);
