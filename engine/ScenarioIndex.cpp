// The scenario index SC.IDX and the scenario select window. Not built yet:
// the index is never read or written and holds no scenario.
#include "engine/ScenarioIndex.h"
#include "ui/MainWindows.h"

void ScenarioIndexLoad() {}
void ScenarioIndexSave() {}
void ScenarioIndexUnlock(int) {}
// No slot holds a scenario: every name is empty, which no caller can open.
const char* ScenarioIndexFileName(int) { return ""; }
void ScenarioSelectWindowOpen() {}
