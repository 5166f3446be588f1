// Calls into park Parts not built yet. Each goes when its owner lands.
#include "park/Award.h"
#include "park/Finance.h"
#include "park/Marketing.h"
#include "park/Park.h"
#include "park/Research.h"
void FinanceUpdateProfitEstimate() {}
void FinancePayLoanInterest() {}
void FinanceShiftMonth() {}
void MarketingUpdate() {}
void ResearchPayFunding() {}
void ParkUpdateHistories() {}
void ParkCountOwnedTiles() {}
void ParkCheckEntranceFee() {}
void ParkAwardsUpdate() {}
void ScenarioObjectiveCheck() {}
