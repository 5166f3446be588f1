// The scenario index SC.IDX.
#pragma once

void ScenarioIndexLoad();
void ScenarioIndexSave();
// Clears the scenario's bit of the lock mask (slots 0-31).
void ScenarioIndexUnlock(int scenario);
// The file name (name only) held in a slot of the index; "" when empty.
const char* ScenarioIndexFileName(int slot);
