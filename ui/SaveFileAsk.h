// The open and save dialogs of saved games.
#pragma once

// The chosen path goes to gLoadSaveFileName; false when cancelled.
bool LoadGameAskFileName();
bool SaveGameAskFileName();
