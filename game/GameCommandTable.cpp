// The command table: one row per command with its handler, its rule while paused and its cost rule.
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

// Every table entry has the same signature, taking the record as void*, while each handler keeps
// its typed pointer. ParamsOf is only declared and is used only inside decltype, where it deduces
// the record type from the handler's second parameter. One HandlerCall is made for each handler
// named in a row.
template <auto Handler>
int32_t HandlerCall(uint16_t flags, void* params) {
    using Params = std::remove_pointer_t<decltype(ParamsOf(Handler))>;
    // The cast is unchecked. The dispatcher must pass a pointer to the record type this
    // instantiation was made for, or the handler reads the wrong layout.
    return Handler(flags, static_cast<Params*>(params));
}

// The rules by their names at the rows.
using enum GameCommandPausedRule;
using enum GameCommandCostRule;

// The id is kept beside the entry only so that the static_asserts can check where each row sits.
// Install copies only the entry.
struct CommandRow {
    GameCommandId id;
    GameCommandEntry entry;
};

// #handler turns the handler's name into a string in the entry. For example, the first row stores
// "RideSetColoursCommand" next to HandlerCall<RideSetColoursCommand>.
#define ROW(id, handler, paused, cost) CommandRow{id, GameCommandEntry{HandlerCall<handler>, #handler, paused, cost}}

// One row per command: its id, its handler, its rule while paused and how
// its apply cost stands to its query's.
constexpr CommandRow CommandRows[] = {
    ROW(GameCommandRideSetColours, RideSetColoursCommand, Runs, CostAsQuery),
    ROW(GameCommandLandSetHeight, LandSetHeightCommand, Refused, CostAsQuery),
    ROW(GameCommandPauseToggle, PauseToggleCommand, Runs, CostAsQuery),
    ROW(GameCommandTrackPlace, TrackPlaceCommand, RefusedUnlessQuiet, CostAsQuery),
    ROW(GameCommandTrackRemove, TrackRemoveCommand, RefusedUnlessQuiet, CostAsQuery),
    ROW(GameCommandGameLoadOrQuit, GameLoadOrQuitCommand, Runs, CostAsQuery),
    ROW(GameCommandRideCreate, RideCreateCommand, Runs, CostAsQuery),
    ROW(GameCommandRideDemolish, RideDemolishCommand, Refused, CostFromApply),
    ROW(GameCommandRideSetStatus, RideSetStatusCommand, Runs, CostAsQuery),
    ROW(GameCommandRideSetVehicles, RideSetVehiclesCommand, Runs, CostAsQuery),
    ROW(GameCommandRideSetName, RideSetNameCommand, Runs, CostAsQuery),
    ROW(GameCommandRideSetOperatingSetting, RideSetOperatingSettingCommand, Runs, CostAsQuery),
    ROW(GameCommandRideEntrancePlace, RideEntrancePlaceCommand, Refused, CostAsQuery),
    ROW(GameCommandRideEntranceRemove, RideEntranceRemoveCommand, Refused, CostAsQuery),
    ROW(GameCommandSmallSceneryRemove, SmallSceneryRemoveCommand, Refused, CostAsQuery),
    ROW(GameCommandSmallSceneryPlace, SmallSceneryPlaceCommand, Refused, CostAsQuery),
    ROW(GameCommandWaterSetHeight, WaterSetHeightCommand, Refused, CostAsQuery),
    ROW(GameCommandFootpathPlace, FootpathPlaceCommand, RefusedUnlessQuiet, CostAsQuery),
    ROW(GameCommandFootpathRemove, FootpathRemoveCommand, RefusedUnlessQuiet, CostAsQuery),
    ROW(GameCommandLandChangeType, LandChangeTypeCommand, DoesNothing, CostAsQuery),
    ROW(GameCommandRideSetPrice, RideSetPriceCommand, Runs, CostAsQuery),
    ROW(GameCommandPersonSetName, PersonSetNameCommand, Runs, CostAsQuery),
    ROW(GameCommandLandRaise, LandRaiseCommand, NestedRefused, CostAsQuery),
    ROW(GameCommandLandLower, LandLowerCommand, NestedRefused, CostAsQuery),
    ROW(GameCommandLandSmooth, LandSmoothCommand, NestedRefused, CostFromApply),
    ROW(GameCommandWaterRaise, WaterRaiseCommand, NestedRefused, CostAsQuery),
    ROW(GameCommandWaterLower, WaterLowerCommand, NestedRefused, CostAsQuery),
    ROW(GameCommandTrackSetBrakeSpeed, TrackSetBrakeSpeedCommand, Runs, CostAsQuery),
    ROW(GameCommandStaffHire, StaffHireCommand, Runs, CostAsQuery),
    ROW(GameCommandStaffSetPatrolArea, StaffSetPatrolAreaCommand, Runs, CostAsQuery),
    ROW(GameCommandStaffFire, StaffFireCommand, Runs, CostAsQuery),
    ROW(GameCommandStaffSetOrders, StaffSetOrdersCommand, Runs, CostAsQuery),
    ROW(GameCommandParkSetName, ParkSetNameCommand, Runs, CostAsQuery),
    ROW(GameCommandParkSetOpen, ParkSetOpenCommand, Runs, CostAsQuery),
    ROW(GameCommandLandSetOwnership, LandSetOwnershipCommand, Runs, CostAsQuery),
    ROW(GameCommandParkEntrancePlace, ParkEntrancePlaceCommand, Runs, CostAsQuery),
    ROW(GameCommandParkEntranceRemove, ParkEntranceRemoveCommand, Runs, CostAsQuery),
    ROW(GameCommandMazeBuild, MazeBuildCommand, RefusedUnlessQuiet, CostAsQuery),
    ROW(GameCommandParkSetEntranceFee, ParkSetEntranceFeeCommand, Runs, CostAsQuery),
    ROW(GameCommandStaffSetUniformColour, StaffSetUniformColourCommand, Runs, CostAsQuery),
    ROW(GameCommandWallPlace, WallPlaceCommand, Refused, CostAsQuery),
    ROW(GameCommandWallRemove, WallRemoveCommand, Refused, CostAsQuery),
    ROW(GameCommandLargeSceneryPlace, LargeSceneryPlaceCommand, Refused, CostAsQuery),
    ROW(GameCommandLargeSceneryRemove, LargeSceneryRemoveCommand, Refused, CostAsQuery),
    ROW(GameCommandFinanceSetLoan, FinanceSetLoanCommand, Runs, CostAsQuery),
    ROW(GameCommandResearchSetOptions, ResearchSetOptionsCommand, Runs, CostAsQuery),
    ROW(GameCommandTrackDesignPlace, TrackDesignPlaceCommand, RefusedUnlessQuiet, CostAsQuery),
    ROW(GameCommandMarketingStartCampaign, MarketingStartCampaignCommand, Runs, CostAsQuery),
    ROW(GameCommandMazePlaceTile, MazePlaceTileCommand, RefusedUnlessQuiet, CostAsQuery),
};
#undef ROW

// Checked at compile time: row i must carry id i. Install copies entries by position, so a row out
// of order would put a handler under another command's id. Swapping the first two rows stops the
// build.
constexpr bool RowsSitAtTheirIds() {
    for (int i = 0; i < GameCommandCount; i++)
        if (CommandRows[i].id != i) return false;
    return true;
}
// With the check below, this means there is exactly one row for each id, in id order, with no id
// left out and none extra.
static_assert(std::size(CommandRows) == GameCommandCount);
static_assert(RowsSitAtTheirIds(), "a command row is not at its id");
}  // namespace

// Overwrites slots 0 to GameCommandCount - 1 in order from the constant rows. Calling it again
// produces the same table.
void GameCommandTableInstall() {
    for (int i = 0; i < GameCommandCount; i++) gGameCommandTable[i] = CommandRows[i].entry;
}
