// The main view kept in the park block across a save and a load.
#pragma once
#include "engine/GameState.h"
#include "ui/MainWindows.h"

SavedView MainViewSaved(const MainViewPlace* place);
MainViewPlace MainViewRestored(const MainViewPlace& place, const SavedView& saved);
// Puts the running park's saved view back on the main window.
void MainViewRestore();
// Stores the main window's view into the running park.
void MainViewStore();
