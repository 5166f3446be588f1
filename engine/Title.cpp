// The intro screens, the title sequence and the game reset. The start-up
// screens end at once and no title park runs yet.
#include "engine/Date.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "engine/Title.h"
#include "engine/Weather.h"
#include "park/News.h"
#include "park/Park.h"
#include "park/ParkCommands.h"
#include "people/Guest.h"
#include "people/Staff.h"
#include "render/UserString.h"
#include "rides/NewRideWindow.h"
#include "rides/Ride.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "world/SceneryWindow.h"

// The reset to the title screen: a blank park with every park table cleared
// and every run-time table rebuilt from it, in title mode with the title
// windows. The title script that would then load its first park is not
// built yet, so the blank park stays.
void GameReset()
{
    if (gPauseFlags & PauseFlagPlayer) {
        PauseToggleParams unpause{};
        PauseToggleCommand(GameCommandFlagApply, &unpause);
    }
    gGameRunFlags |= GameRunFlagTitleMode;
    ParkClearName();
    UserStringsReset();
    SpritesReset();
    RidesReset();
    GuestsReset();
    StaffReset();
    MapInit();
    ParkReset();
    DateReset();
    WeatherSetClimate(0);
    SceneryWindowReset();
    NewRideWindowReset();
    GuestListReset();
    StaffListWindowReset();
    MapRebuildTileIndex();
    SpritesRebuildBuckets();
    WindowManagerReset();
    NewsItemsClear();
    MainWindowsOpen();
    ScreenInvalidateAll();
    gTicksSinceSave = 0;
}

// No start-up screens: the intro ends at once and the whole screen is drawn.
void IntroUpdate() {
    gIntroState = 0;
    ScreenInvalidateAll();
}

// Not built: there is no title sequence to advance.
void TitleScriptUpdate() {}
