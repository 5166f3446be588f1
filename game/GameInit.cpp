// The first frame's set-up of every subsystem, in its fixed order.
#include "game/GameFrame.h"
#include "game/ProgramStateReset.h"
#include "engine/Date.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SavedGame.h"
#include "engine/ScenarioIndex.h"
#include "engine/Settings.h"
#include "engine/DataFiles.h"
#include "engine/SpriteStore.h"
#include "game/Title.h"
#include "engine/Weather.h"
#include "world/News.h"
#include "park/Park.h"
#include "people/Guest.h"
#include "people/Staff.h"
#include "ui/GraphicsStart.h"
#include "ui/ScreenRefresh.h"
#include "render/UserString.h"
#include "rides/NewRideWindow.h"
#include "rides/Ride.h"
#include "ui/Keyboard.h"
#include "ui/MainWindows.h"
#include "ui/GameSound.h"
#include "ui/Window.h"
#include "world/SceneryWindow.h"
#include "zpk/Shell.h"
#include "world/MapInit.h"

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
    ParkClearName();  // before the user strings go, so no freed name is referenced
    UserStringsReset();
    SpritesReset();
    RidesReset();
    GuestsReset();
    StaffReset();
    MapInit();
    ParkReset();
    MainWindowsOpen();
    DateReset();
    WeatherSetClimate(0);
    SceneryWindowReset();
    NewRideWindowReset();
    GuestListReset();
    StaffListWindowReset();
    GameReset();

    ScreenFill(ColourStartScreen);
    gFrameStartMs = clock.nowMs();
    gIntroState = IntroStateLegalNotice;
}
