// The reset to the title screen: a blank park with every park table cleared
// and every run-time table rebuilt from it, in title mode with the title
// windows; the title script then loads its first park at once. The blank
// park's run is shared with the first frame's set-up.
#include "engine/Date.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "game/Title.h"
#include "engine/Weather.h"
#include "world/News.h"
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
#include "world/MapInit.h"
#include "world/Land.h"
#include "world/LandOwnership.h"
#include "world/Water.h"

void GameParkBlank(bool openMainWindows)
{
    ParkClearName();  // before the user strings go, so no freed name is referenced
    UserStringsReset();
    SpritesReset();
    RidesReset();
    GuestsReset();
    StaffReset();
    MapInit();
    ParkReset();
    if (openMainWindows) MainWindowsOpen();
    DateReset();
    WeatherSetClimate(0);
    SceneryWindowReset();
    NewRideWindowReset();
    GuestListReset();
    StaffListWindowReset();
}

void GameReset()
{
    if (gPauseFlags & PauseFlagPlayer) {
        PauseToggleParams unpause{};
        PauseToggleCommand(GameCommandFlagApply, &unpause);
    }
    gGameRunFlags |= GameRunFlagTitleMode;
    GameParkBlank(false);
    MapRebuildTileIndex();
    SpritesRebuildBuckets();
    // The windows are dropped without their close events: what they held of
    // the main view is let go with them.
    MainViewGridlinesReset();
    MainViewUnderwaterReset();
    MainViewOwnershipMarksReset();
    WindowManagerReset();
    NewsItemsClear();
    MainWindowsOpen();
    TitleScriptStart();
    ScreenInvalidateAll();
    gTicksSinceSave = 0;
}
