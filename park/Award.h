// Awards and the scenario objective.
#pragma once

void ParkAwardsUpdate();
void ScenarioObjectiveCheck();
