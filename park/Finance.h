// Finance: every payment, the cash check and money effect of commands, the
// loan and marketing.
#pragma once
#include <cstdint>

extern uint8_t gActingPlayer;  // payments are booked only while 0

// The cost, or 0x80000000 with the error text 826 when the park cannot pay it.
int32_t FinanceCheckAffordable(int32_t cost);
// Pays the amount (negative: income) under gExpenditureCategory.
void FinancePay(int32_t amount);
// Shows minus the cost as a floating money text at the command's position.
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
