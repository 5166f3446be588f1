// Finance and the loan: payments, the expenditure table and the profit estimate.
#pragma once

void FinanceUpdateProfitEstimate();
void FinancePayLoanInterest();
void FinanceShiftMonth();

#include <cstdint>

extern uint8_t gActingPlayer;  // payments are booked only while 0

// The cost, or 0x80000000 with the error text 826 when the park cannot pay it.
int32_t FinanceCheckAffordable(int32_t cost);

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
