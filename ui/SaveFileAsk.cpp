// The open and save dialogs of saved games, with the sound paused meanwhile.
#include "ui/SaveFileAsk.h"
#include <cstdio>
#include <cstring>
#include "engine/DataFiles.h"
#include "engine/SavedGame.h"
#include "render/StringTable.h"
#include "ui/GameSound.h"
#include "ui/ScreenRefresh.h"
#include "zpk/FileDialog.h"

bool LoadGameAskFileName()
{
    char path[SaveNameSize];
    std::snprintf(path, sizeof path, "%s", gSavedGamesPath);
    ScreenReadyForDialog();
    SoundPause();
    int32_t chosen = FileDialogRun(FileDialogOpen, StringTableGet(StringIdLoadGameTitle), path, sizeof path, "*.SV4",
                                   StringTableGet(StringIdSavedGameFilter));
    SoundResume();
    if (chosen) std::memcpy(gLoadSaveFileName, path, sizeof path);
    return chosen != 0;
}

bool SaveGameAskFileName()
{
    char path[SaveNameSize];
    std::memcpy(path, gSaveGamePath, sizeof path);
    path[sizeof path - 1] = 0;
    ScreenReadyForDialog();
    SoundPause();
    int32_t chosen = FileDialogRun(FileDialogSave, StringTableGet(StringIdSaveGameTitle), path, sizeof path, "*.SV4",
                                   StringTableGet(StringIdSavedGameFilter));
    SoundResume();
    if (chosen) std::memcpy(gLoadSaveFileName, path, sizeof path);
    return chosen != 0;
}
