// The file dialogs over the game, and those of saved games.
#include "ui/SaveFileAsk.h"
#include <cstdio>
#include <cstring>
#include "engine/DataFiles.h"
#include "engine/SavedGame.h"
#include "render/StringTable.h"
#include "ui/GameSound.h"
#include "ui/MouseInput.h"
#include "ui/ScreenRefresh.h"
#include "zpk/FileDialog.h"

// FileDialogRun blocks until the dialog closes. Sound is paused only for that span, and the
// tooltip timers restart afterwards so the time the dialog was up does not count as the pointer
// resting.
int32_t GameFileDialogRun(uint32_t kind, const char* title, char* path, uint32_t capacity, const char* pattern,
                          const char* description)
{
    ScreenReadyForDialog();
    SoundPause();
    const int32_t chosen = FileDialogRun(kind, title, path, capacity, pattern, description);
    SoundResume();
    TooltipTimersRestart();
    return chosen;
}

bool LoadGameAskFileName()
{
    char path[SaveNameSize];
    // The dialog opens in the saved-games folder; snprintf truncates and terminates the path if it
    // is too long.
    std::snprintf(path, sizeof path, "%s", gSavedGamesPath);
    int32_t chosen = GameFileDialogRun(FileDialogOpen, StringTableGet(StringIdLoadGameTitle), path, sizeof path,
                                       "*.SV4", StringTableGet(StringIdSavedGameFilter));
    // gLoadSaveFileName is left untouched when the dialog is cancelled.
    if (chosen) std::memcpy(gLoadSaveFileName, path, sizeof path);
    return chosen != 0;
}

bool SaveGameAskFileName()
{
    char path[SaveNameSize];
    std::memcpy(path, gSaveGamePath, sizeof path);
    // The last byte is forced to 0 so the dialog always gets a terminated path, even when the
    // stored one fills the buffer.
    path[sizeof path - 1] = 0;
    int32_t chosen = GameFileDialogRun(FileDialogSave, StringTableGet(StringIdSaveGameTitle), path, sizeof path,
                                       "*.SV4", StringTableGet(StringIdSavedGameFilter));
    if (chosen) std::memcpy(gLoadSaveFileName, path, sizeof path);
    return chosen != 0;
}
