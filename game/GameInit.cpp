// The first frame's set-up of every subsystem, in its fixed order.
#include "game/GameFrame.h"
#include "game/ProgramStateReset.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SavedGame.h"
#include "engine/ScenarioIndex.h"
#include "engine/Settings.h"
#include "engine/DataFiles.h"
#include "game/Title.h"
#include "world/News.h"
#include "ui/GraphicsStart.h"
#include "ui/ScreenRefresh.h"
#include "ui/Keyboard.h"
#include "ui/GameSound.h"
#include "ui/Window.h"
#include "zpk/Shell.h"

constexpr uint8_t IntroStateLegalNotice = 8;
constexpr uint8_t ColourStartScreen = 10;

void GameFirstCallInit(const FrameClock& clock) {
    // What an earlier game in this process left behind goes first: the
    // set-up below then starts from a fresh program's state.
    ProgramStateReset();
    gGameFrameInitialised = 1;
    gGameState.globalTicks = 0;
    CommandLineFileSet(gCommandLine);

    GameDirectoriesInit();
    ShortcutsSetDefaults();
    SettingsLoad();
    ScenarioIndexLoad();
    GraphicsInit();
    SoundInit();
    WindowManagerReset();
    NewsItemsClear();
    GameParkBlank(true);
    GameReset();

    ScreenFill(ColourStartScreen);
    gFrameStartMs = clock.nowMs();
    gIntroState = IntroStateLegalNotice;
}
