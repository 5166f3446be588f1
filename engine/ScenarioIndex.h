// The scenario index SC.IDX.
#pragma once

void ScenarioIndexLoad();
