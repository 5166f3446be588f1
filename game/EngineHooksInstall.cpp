// The calls the engine and the world make up into the game, and the date's
// schedule of park, people and ride work.
#include "game/EngineHooksInstall.h"
#include "engine/GameStateValidate.h"
#include "engine/StringIds.h"
#include "engine/TileQueryHooks.h"
#include "render/Text.h"
#include "rides/TrackElement.h"
#include "world/ElementChecks.h"
#include "world/LargeScenery.h"
#include "world/SmallScenery.h"
#include "engine/Date.h"
#include "engine/EngineHooks.h"
#include "engine/SavedGame.h"
#include "engine/Settings.h"
#include "engine/SpriteStore.h"
#include "game/ScenarioFixups.h"
#include "game/Title.h"
#include "park/Award.h"
#include "park/Finance.h"
#include "park/Marketing.h"
#include "world/News.h"
#include "park/Park.h"
#include "park/Research.h"
#include "people/Guest.h"
#include "people/Person.h"
#include "people/Staff.h"
#include "render/FormatArgs.h"
#include "render/Palette.h"
#include "render/Screen.h"
#include "render/SpritePaint.h"
#include "render/TextFormat.h"
#include "rides/ConstructionWindow.h"
#include "rides/Ride.h"
#include "rides/Track.h"
#include "rides/Vehicle.h"
#include "rides/TrackDesignFile.h"
#include "rides/VehiclePaint.h"
#include "ui/Cursor.h"
#include "ui/ErrorWindow.h"
#include "ui/Keyboard.h"
#include "ui/MainViewSave.h"
#include "ui/MainWindows.h"
#include "ui/TextInput.h"
#include "ui/Window.h"
#include "world/MapAnimation.h"
#include "world/MiscSprites.h"
#include "world/SceneryWindow.h"
#include "zpk/Shell.h"

namespace {

constexpr uint8_t TutorialDisplayMode = 1;  // full screen 640 x 480

void BusyCursorShow() { CursorShow(CursorBusy); }

// The order matters: the window manager is reset and the main windows are opened before the saved
// view is restored into the new main view.
void LoadedParkWindowsOpen() {
    WindowManagerReset();
    MainWindowsOpen();
    MainViewRestore();
    SceneryWindowReset();
}

// Clears research and news before showing the objective and scoring the new scenario.
void ScenarioStarted() {
    ResearchReset();
    NewsItemsClear();
    ParkObjectiveWindowShow();
    ParkScoresCalculate();
}

// Formats the given string id with the arguments currently in gFormatArgs.
void ReportFormat(uint16_t text, char* out, size_t capacity) {
    TextFormat(text, gFormatArgs, sizeof gFormatArgs, out, capacity);
}

void TutorialDisplaySet() {
    // Already in the tutorial mode: nothing is switched.
    if (gGameSettings.displayMode == TutorialDisplayMode) return;
    // As the options window changes the mode: the sound keeps running (a
    // restart here left the stream thread reading freed records).
    TextInputEnd();
    // Text input is ended before the mode change. After it, the display-changed flag is cleared,
    // the display is synced and the palette is reloaded.
    DisplayModeApply(TutorialDisplayMode);
    gWindowStateFlags.displayChanged = 0;
    DisplaySync();
    PaletteLoad();
}

}  // namespace

namespace {

// Large scenery keeps one blocking bit per side from bit 8, so side 2 reads bit 10. Every other
// element is read as track: it blocks unless the piece allows a wall on that side and the ride
// type lacks the no-walls flag.
bool WallBlocked(const MapElement& e, uint8_t side) {
    if (MapElementTypeOf(e) == MapElementTypeLargeScenery)
        return (LargeSceneryTileFlagsGet(LargeSceneryTypeOf(e), LargeSceneryTileOf(e)) >> (8 + side)) & 1;
    const bool allowed = TrackPieceAllowsWall(TrackElementTypeGet(e), TrackElementTileIndexGet(e), side) &&
                         !(RideTypeFlagsGet(RideGetType(TrackElementRideGet(e))) & RideTypeFlagNoWallsBesideTrack);
    return !allowed;
}

// Puts one 16-bit name string into the format arguments; other element types leave them unchanged.
void BlockingNameSet(const MapElement& e) {
    switch (MapElementTypeOf(e)) {
    case MapElementTypeTrack:
        FormatArgsAt().U16((uint16_t)(StringRideTypeNameFirst + RideGetType(TrackElementRideGet(e))));
        break;
    case MapElementTypeSmallScenery: FormatArgsAt().U16(SmallSceneryNameGet(SmallSceneryTypeOf(e))); break;
    case MapElementTypeLargeScenery:
        FormatArgsAt().U16((uint16_t)(StringLargeSceneryNameFirst + LargeSceneryTypeOf(e)));
        break;
    default: break;
    }
}

// A loaded block's records made fit to run and to draw.
void LoadedBlockRepair(GameState& block) {
    PersonsStateRepair(block);
    VehiclesBoxSizesRepair(block);
}

}  // namespace

void EngineHooksInstall() {
    gTileQueryHooks.wallBlocked = WallBlocked;
    gTileQueryHooks.blockingNameSet = BlockingNameSet;
    // The element checks are ordered by MapElementType index. The text-control hook is what
    // UserStringWholeCodesLength asks for argument byte counts.
    gGameStateChecks = GameStateChecks{
        // By MapElementType.
        .element = {SurfaceElementValid, PathElementValid, TrackElementValid, SmallSceneryElementValid,
                    EntranceElementValid, WallElementValid, LargeSceneryElementValid},
        .rides = RidesStateValidate,
        .vehicles = VehiclesStateValidate,
        .persons = PersonsStateValidate,
        .miscSprites = MiscSpritesStateValidate,
        .textControlArgBytes = TextControlArgBytes,
    };
    gEngineHooks.errorWindowOpen = ErrorWindowOpen;
    gEngineHooks.cashCheck = FinanceCheckAffordable;
    gEngineHooks.cashPay = FinancePay;
    gEngineHooks.moneyEffectShow = FinanceShowMoneyEffect;
    gEngineHooks.constructionWindowsClose = WindowCloseConstructionWindows;
    // The engine calls these through gEngineHooks. Weather, for one, checks that
    // screenInvalidateAll is set before calling it.
    gEngineHooks.blockBringUpToDate = PersonsAgeingCatchUpAll;
    gEngineHooks.mainWindowsOpen = LoadedParkWindowsOpen;
    gEngineHooks.savedViewStore = MainViewStore;
    gEngineHooks.windowTimersReset = WindowOneSecondTimerReset;
    gEngineHooks.blockRepair = LoadedBlockRepair;
    gEngineHooks.parkLoaded = ParkGuestCountClamp;
    gEngineHooks.scenarioLoaded = ScenarioFixupsApply;
    gEngineHooks.scenarioStarted = ScenarioStarted;
    gEngineHooks.trackDesignDamage = TrackDesignFileDamage;
    gEngineHooks.trackPictureTooLarge = TrackDesignPictureTooLarge;
    gEngineHooks.gameReset = GameReset;
    gEngineHooks.tutorialDisplaySet = TutorialDisplaySet;
    gEngineHooks.busyCursorShow = BusyCursorShow;
    gEngineHooks.screenInvalidateAll = ScreenInvalidateAll;
    gEngineHooks.reportFormat = ReportFormat;
    gEngineHooks.gameQuit = GameQuit;

    // The date runs each list at its period: daily, each quarter month (with water birds and a
    // later group), each half month and monthly.
    gDateRoutines = {
        .day = {FinanceUpdateProfitEstimate, GuestsUpdateQueueTime},
        .quarterMonth = {StaffPayWages, ResearchPayFunding, FinancePayLoanInterest, MarketingUpdate, ParkWarningsUpdate,
                         RidesCheckEntranceExitPaths},
        .waterBirdsCreate = WaterBirdsCreate,
        .quarterMonthLate = {ParkUpdateHistories, ParkCountOwnedTiles},
        .halfMonth = {RidesPayRunningCosts},
        .month = {FinanceShiftMonth, ScenarioObjectiveCheck, ParkCheckEntranceFee, ParkAwardsUpdate},
    };

    // Paint routines are indexed by sprite type.
    SpritePaintTable[SpriteTypeVehicle] = VehiclePaint;
    SpritePaintTable[SpriteTypePerson] = PersonPaint;
    SpritePaintTable[SpriteTypeMisc] = MiscSpritePaint;
    SpritePaintTable[SpriteTypeLitter] = LitterPaint;

    // Tile animation handlers are indexed by animation kind.
    MapAnimationHandlerTable[MapAnimationWaterfall] = TrackAnimateWaterfall;
    MapAnimationHandlerTable[MapAnimationRapids] = TrackAnimateRapids;
    MapAnimationHandlerTable[MapAnimationOnRidePhoto] = TrackAnimateOnRidePhoto;
    MapAnimationHandlerTable[MapAnimationWhirlpool] = TrackAnimateWhirlpool;
}
