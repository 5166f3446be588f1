// Finance and the loan: payments, the expenditure table and the profit estimate.
#pragma once

void FinanceUpdateProfitEstimate();
void FinancePayLoanInterest();
void FinanceShiftMonth();
