// Awards and the scenario objective. Not built yet: no award is given and
// the objective is never judged met or failed.
#include "park/Award.h"

void ParkAwardsUpdate() {}
void ScenarioObjectiveCheck() {}
