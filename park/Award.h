// Awards and the scenario objective.
#pragma once

void ParkAwardsUpdate();
void ScenarioObjectiveCheck();

#include <cstdint>
uint8_t ScenarioObjectiveTypeGet();
