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
#include "park/FinanceStub.h"
#include "park/News.h"
#include "park/ParkCommands.h"
#include "engine/GameCommand.h"
#include "render/FormatArgs.h"
#include <cstring>

uint8_t gActingPlayer;
FinanceStubRecord gFinanceStub;
int32_t FinanceCheckAffordable(int32_t cost) { if (cost <= 0 || cost <= gFinanceStub.cash) return cost; gGameCommandErrorText = StringIdNotEnoughCash; std::memcpy(gFormatArgs, &cost, 4); return GameCommandFailure; }
void FinancePay(int32_t amount) { gFinanceStub.payCount++; gFinanceStub.paid = amount; gFinanceStub.paidCategory = gExpenditureCategory; }
void FinanceShowMoneyEffect(int32_t cost) { gFinanceStub.effectCount++; gFinanceStub.effectCost = cost; }
int32_t FinanceSetLoanCommand(uint16_t, FinanceSetLoanParams*) { return GameCommandNotBuilt(); }
int32_t MarketingStartCampaignCommand(uint16_t, MarketingStartCampaignParams*) { return GameCommandNotBuilt(); }
void NewsItemsClear() {}
void NewsUpdate() {}
void ParkClearName() {}
void ParkReset() {}
void ParkUpdate() {}
int32_t PauseToggleCommand(uint16_t, PauseToggleParams*) { return GameCommandNotBuilt(); }
int32_t ParkSetNameCommand(uint16_t, ParkSetNameParams*) { return GameCommandNotBuilt(); }
int32_t ParkSetOpenCommand(uint16_t, ParkSetOpenParams*) { return GameCommandNotBuilt(); }
int32_t ParkSetEntranceFeeCommand(uint16_t, ParkSetEntranceFeeParams*) { return GameCommandNotBuilt(); }
void ResearchUpdate() {}
int32_t ResearchSetOptionsCommand(uint16_t, ResearchSetOptionsParams*) { return GameCommandNotBuilt(); }
#include "park/Park.h"
#include "engine/GameState.h"
// The park record's entrance field (offset 0x16 of the park region).
ParkEntranceRecord ParkEntranceGet() { ParkEntranceRecord r; std::memcpy(&r, gGameState.park + 0x16, 7); return r; }
void ParkEntranceSet(const ParkEntranceRecord& r) { std::memcpy(gGameState.park + 0x16, &r, 7); }
