// The command table: one row per command with its handler and its rule while paused.
#include "game/GameCommandTable.h"
#include "engine/GameCommand.h"
#include "park/Finance.h"
#include "park/ParkCommands.h"
#include "park/Research.h"
#include "people/Guest.h"
#include "people/StaffCommands.h"
#include "rides/Maze.h"
#include "rides/RideCommands.h"
#include "rides/TrackCommands.h"
#include "rides/TrackDesign.h"
#include "ui/MainWindows.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "world/Footpath.h"
#include "world/Land.h"
#include "world/LandOwnership.h"
#include "world/LargeScenery.h"
#include "world/SmallScenery.h"
#include "world/Wall.h"
#include "world/Water.h"
#include <iterator>
#include <type_traits>

namespace {
// Each handler takes its own record type; the table holds them behind void*.
template <typename Params>
Params* ParamsOf(int32_t (*)(uint16_t, Params*));

template <auto Handler>
int32_t HandlerCall(uint16_t flags, void* params) {
    using Params = std::remove_pointer_t<decltype(ParamsOf(Handler))>;
    return Handler(flags, static_cast<Params*>(params));
}

// What each command does while the game is paused.
constexpr GameCommandPausedRule Y = GameCommandPausedRuns;
constexpr GameCommandPausedRule N = GameCommandPausedRefused;
constexpr GameCommandPausedRule Q = GameCommandPausedRefusedLoud;
constexpr GameCommandPausedRule S = GameCommandPausedIdle;
constexpr GameCommandPausedRule Sub = GameCommandPausedNestedRefused;

struct CommandRow {
    GameCommandId id;
    GameCommandEntry entry;
};

#define ROW(id, handler, paused) CommandRow{id, GameCommandEntry{HandlerCall<handler>, #handler, paused}}

// One row per command: its id, its handler and its rule while paused.
constexpr CommandRow CommandRows[] = {
    ROW(GameCommandRideSetColours, RideSetColoursCommand, Y),
    ROW(GameCommandLandSetHeight, LandSetHeightCommand, N),
    ROW(GameCommandPauseToggle, PauseToggleCommand, Y),
    ROW(GameCommandTrackPlace, TrackPlaceCommand, Q),
    ROW(GameCommandTrackRemove, TrackRemoveCommand, Q),
    ROW(GameCommandGameLoadOrQuit, GameLoadOrQuitCommand, Y),
    ROW(GameCommandRideCreate, RideCreateCommand, Y),
    ROW(GameCommandRideDemolish, RideDemolishCommand, N),
    ROW(GameCommandRideSetStatus, RideSetStatusCommand, Y),
    ROW(GameCommandRideSetVehicles, RideSetVehiclesCommand, Y),
    ROW(GameCommandRideSetName, RideSetNameCommand, Y),
    ROW(GameCommandRideSetOperatingSetting, RideSetOperatingSettingCommand, Y),
    ROW(GameCommandRideEntrancePlace, RideEntrancePlaceCommand, N),
    ROW(GameCommandRideEntranceRemove, RideEntranceRemoveCommand, N),
    ROW(GameCommandSmallSceneryRemove, SmallSceneryRemoveCommand, N),
    ROW(GameCommandSmallSceneryPlace, SmallSceneryPlaceCommand, N),
    ROW(GameCommandWaterSetHeight, WaterSetHeightCommand, N),
    ROW(GameCommandFootpathPlace, FootpathPlaceCommand, Q),
    ROW(GameCommandFootpathRemove, FootpathRemoveCommand, Q),
    ROW(GameCommandLandChangeType, LandChangeTypeCommand, S),
    ROW(GameCommandRideSetPrice, RideSetPriceCommand, Y),
    ROW(GameCommandPersonSetName, PersonSetNameCommand, Y),
    ROW(GameCommandLandRaise, LandRaiseCommand, Sub),
    ROW(GameCommandLandLower, LandLowerCommand, Sub),
    ROW(GameCommandLandSmooth, LandSmoothCommand, Sub),
    ROW(GameCommandWaterRaise, WaterRaiseCommand, Sub),
    ROW(GameCommandWaterLower, WaterLowerCommand, Sub),
    ROW(GameCommandTrackSetBrakeSpeed, TrackSetBrakeSpeedCommand, Y),
    ROW(GameCommandStaffHire, StaffHireCommand, Y),
    ROW(GameCommandStaffSetPatrolArea, StaffSetPatrolAreaCommand, Y),
    ROW(GameCommandStaffFire, StaffFireCommand, Y),
    ROW(GameCommandStaffSetOrders, StaffSetOrdersCommand, Y),
    ROW(GameCommandParkSetName, ParkSetNameCommand, Y),
    ROW(GameCommandParkSetOpen, ParkSetOpenCommand, Y),
    ROW(GameCommandLandSetOwnership, LandSetOwnershipCommand, Y),
    ROW(GameCommandParkEntrancePlace, ParkEntrancePlaceCommand, Y),
    ROW(GameCommandParkEntranceRemove, ParkEntranceRemoveCommand, Y),
    ROW(GameCommandMazeBuild, MazeBuildCommand, Q),
    ROW(GameCommandParkSetEntranceFee, ParkSetEntranceFeeCommand, Y),
    ROW(GameCommandStaffSetUniformColour, StaffSetUniformColourCommand, Y),
    ROW(GameCommandWallPlace, WallPlaceCommand, N),
    ROW(GameCommandWallRemove, WallRemoveCommand, N),
    ROW(GameCommandLargeSceneryPlace, LargeSceneryPlaceCommand, N),
    ROW(GameCommandLargeSceneryRemove, LargeSceneryRemoveCommand, N),
    ROW(GameCommandFinanceSetLoan, FinanceSetLoanCommand, Y),
    ROW(GameCommandResearchSetOptions, ResearchSetOptionsCommand, Y),
    ROW(GameCommandTrackDesignPlace, TrackDesignPlaceCommand, Q),
    ROW(GameCommandMarketingStartCampaign, MarketingStartCampaignCommand, Y),
    ROW(GameCommandMazePlaceTile, MazePlaceTileCommand, Q),
};
#undef ROW

constexpr bool RowsSitAtTheirIds() {
    for (int i = 0; i < GameCommandCount; i++)
        if (CommandRows[i].id != i) return false;
    return true;
}
static_assert(std::size(CommandRows) == GameCommandCount);
static_assert(RowsSitAtTheirIds(), "a command row is not at its id");
}  // namespace

void GameCommandTableInstall() {
    for (int i = 0; i < GameCommandCount; i++) gGameCommandTable[i] = CommandRows[i].entry;
}
