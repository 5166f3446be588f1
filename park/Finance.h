// Finance and the loan: payments, the expenditure table, the profit estimate
// and the finances window's data.
#pragma once
#include <cstdint>
#include "world/Money.h"

void FinanceUpdateProfitEstimate();
void FinancePayLoanInterest();
void FinanceShiftMonth();
void FinanceReset();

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
