// Calls into park Parts not built yet. Each goes when its owner lands.
#include "park/Award.h"
#include "park/Research.h"
// Does nothing, so no weekly funding is charged.
void ResearchPayFunding() {}
void ParkAwardsUpdate() {}
void ScenarioObjectiveCheck() {}
#include "park/News.h"
#include "park/ParkCommands.h"
#include "engine/GameCommand.h"

void NewsItemsClear() {}
void NewsUpdate() {}
void NewsItemAdd(uint8_t, uint16_t, uint32_t) {}
// Returns 0, so the research window's funding page shows a monthly cost of 0.
int32_t ResearchMonthlyCost() { return 0; }
int32_t PauseToggleCommand(uint16_t, PauseToggleParams*) { return GameCommandNotBuilt(); }
int32_t ParkSetNameCommand(uint16_t, ParkSetNameParams*) { return GameCommandNotBuilt(); }
void ResearchUpdate() {}
// Changes no state and returns whatever GameCommandNotBuilt gives, so funding and priority choices
// made in the window are not applied.
int32_t ResearchSetOptionsCommand(uint16_t, ResearchSetOptionsParams*) { return GameCommandNotBuilt(); }
void NewsItemDisableSubject(uint8_t, uint16_t) {}
void ParkWindowOpen() {}
// Returns text id 0 and writes nothing into the argument buffer.
uint16_t ParkGetNameText(uint8_t*) { return 0; }
void ParkGuestCountClamp() {}
void ParkScoresCalculate() {}
void ParkObjectiveWindowShow() {}
void ResearchReset() {}
#include "park/Park.h"
#include "engine/GameState.h"
