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

#define COMMAND(handler) GameCommandEntry{HandlerCall<handler>, #handler}

const GameCommandEntry CommandTable[GameCommandCount] = {
    COMMAND(RideSetColoursCommand),
    COMMAND(LandSetHeightCommand),
    COMMAND(PauseToggleCommand),
    COMMAND(TrackPlaceCommand),
    COMMAND(TrackRemoveCommand),
    COMMAND(GameLoadOrQuitCommand),
    COMMAND(RideCreateCommand),
    COMMAND(RideDemolishCommand),
    COMMAND(RideSetStatusCommand),
    COMMAND(RideSetVehiclesCommand),
    COMMAND(RideSetNameCommand),
    COMMAND(RideSetOperatingSettingCommand),
    COMMAND(RideEntrancePlaceCommand),
    COMMAND(RideEntranceRemoveCommand),
    COMMAND(SmallSceneryRemoveCommand),
    COMMAND(SmallSceneryPlaceCommand),
    COMMAND(WaterSetHeightCommand),
    COMMAND(FootpathPlaceCommand),
    COMMAND(FootpathRemoveCommand),
    COMMAND(LandChangeTypeCommand),
    COMMAND(RideSetPriceCommand),
    COMMAND(PersonSetNameCommand),
    COMMAND(LandRaiseCommand),
    COMMAND(LandLowerCommand),
    COMMAND(LandSmoothCommand),
    COMMAND(WaterRaiseCommand),
    COMMAND(WaterLowerCommand),
    COMMAND(TrackSetBrakeSpeedCommand),
    COMMAND(StaffHireCommand),
    COMMAND(StaffSetPatrolAreaCommand),
    COMMAND(StaffFireCommand),
    COMMAND(StaffSetOrdersCommand),
    COMMAND(ParkSetNameCommand),
    COMMAND(ParkSetOpenCommand),
    COMMAND(LandSetOwnershipCommand),
    COMMAND(ParkEntrancePlaceCommand),
    COMMAND(ParkEntranceRemoveCommand),
    COMMAND(MazeBuildCommand),
    COMMAND(ParkSetEntranceFeeCommand),
    COMMAND(StaffSetUniformColourCommand),
    COMMAND(WallPlaceCommand),
    COMMAND(WallRemoveCommand),
    COMMAND(LargeSceneryPlaceCommand),
    COMMAND(LargeSceneryRemoveCommand),
    COMMAND(FinanceSetLoanCommand),
    COMMAND(ResearchSetOptionsCommand),
    COMMAND(TrackDesignPlaceCommand),
    COMMAND(MarketingStartCampaignCommand),
    COMMAND(MazePlaceTileCommand),
};
#undef COMMAND
}  // namespace

void GameCommandTableInstall() {
    for (int i = 0; i < GameCommandCount; i++) gGameCommandTable[i] = CommandTable[i];
}
