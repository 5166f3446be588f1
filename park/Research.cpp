// Research: funding, progress and the items it makes available. Not built
// yet: nothing is researched, so funding costs nothing and the research
// command refuses.
#include "park/Research.h"
#include "engine/GameCommand.h"
#include "ui/MainWindows.h"

void ResearchPayFunding() {}
void ResearchUpdate() {}
void ResearchReset() {}
int32_t ResearchMonthlyCost() { return 0; }
int32_t ResearchSetOptionsCommand(uint16_t, ResearchSetOptionsParams*) { return GameCommandNotBuilt(); }
void ResearchWindowOpenFunding() {}
