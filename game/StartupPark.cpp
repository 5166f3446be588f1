// Until the title screens run, the game opens straight onto the first park
// the title would show, in game mode with its toolbars.
#include "game/GameFrame.h"
#include "engine/DataFiles.h"
#include "engine/GameFlags.h"
#include "engine/SavedGame.h"
#include "engine/SpriteStore.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "zpk/StartupMessage.h"
#include <cstdio>

namespace {
constexpr unsigned StartupScenarioNumber = 3;
}

bool StartupParkLoad() {
    char directory[SaveNameSize], path[SaveNameSize];
    DirectoryOfPath(gScenarioSearchPattern, directory, sizeof directory);
    const int n = std::snprintf(path, sizeof path, "%sSC%u.SC4", directory, StartupScenarioNumber);
    if (n < 0 || n >= static_cast<int>(sizeof path) || !ScenarioLoad(path)) {
        // The reset's blank park stays, at the title screen.
        StartupMessage("the start-up park %s is missing or damaged; the game starts without it", path);
        return false;
    }
    gGameRunFlags &= ~GameRunFlagTitleMode;
    WindowManagerReset();
    MainWindowsOpen();
    MainViewRestore();
    SpritesRepositionAll();
    DefaultSaveNameBuild();
    ScreenInvalidateAll();
    gTicksSinceSave = 0;
    return true;
}
