// Calls into rides Parts not built yet. Each goes when its owner lands.
#include "rides/Ride.h"
void RidesCheckEntranceExitPaths() {}
void RidesPayRunningCosts() {}
#include "rides/Track.h"
#include "rides/VehiclePaint.h"

uint8_t RideGetType(uint8_t) { return 0; }
uint32_t RideTypeFlagsGet(uint8_t) { return 0; }
bool TrackPieceAllowsWall(uint8_t, uint8_t, uint8_t) { return false; }
void VehiclePaint(Sprite&, int16_t, int16_t, int16_t, uint8_t) {}
#include "rides/RideUpdate.h"
#include "rides/RideRatings.h"
#include "rides/RideMeasurement.h"
#include "rides/Vehicle.h"
#include "rides/NewRideWindow.h"
#include "rides/RideCommands.h"
#include "rides/TrackCommands.h"
#include "rides/Maze.h"
#include "rides/TrackDesign.h"
#include "engine/GameCommand.h"

void RidesReset() {}
void RidesUpdate() {}
void RideRatingsUpdate() {}
void RideMeasurementsUpdate() {}
void VehiclesUpdate() {}
void NewRideWindowReset() {}
int32_t RideSetColoursCommand(uint16_t, RideSetColoursParams*) { return GameCommandNotBuilt(); }
int32_t RideCreateCommand(uint16_t, RideCreateParams*) { return GameCommandNotBuilt(); }
int32_t RideDemolishCommand(uint16_t, RideDemolishParams*) { return GameCommandNotBuilt(); }
int32_t RideSetStatusCommand(uint16_t, RideSetStatusParams*) { return GameCommandNotBuilt(); }
int32_t RideSetVehiclesCommand(uint16_t, RideSetVehiclesParams*) { return GameCommandNotBuilt(); }
int32_t RideSetNameCommand(uint16_t, RideSetNameParams*) { return GameCommandNotBuilt(); }
int32_t RideSetOperatingSettingCommand(uint16_t, RideSetOperatingSettingParams*) { return GameCommandNotBuilt(); }
int32_t RideSetPriceCommand(uint16_t, RideSetPriceParams*) { return GameCommandNotBuilt(); }
int32_t TrackPlaceCommand(uint16_t, TrackPlaceParams*) { return GameCommandNotBuilt(); }
int32_t TrackRemoveCommand(uint16_t, TrackRemoveParams*) { return GameCommandNotBuilt(); }
int32_t TrackSetBrakeSpeedCommand(uint16_t, TrackSetBrakeSpeedParams*) { return GameCommandNotBuilt(); }
int32_t MazeBuildCommand(uint16_t, MazeBuildParams*) { return GameCommandNotBuilt(); }
int32_t MazePlaceTileCommand(uint16_t, MazePlaceTileParams*) { return GameCommandNotBuilt(); }
int32_t TrackDesignPlaceCommand(uint16_t, TrackDesignPlaceParams*) { return GameCommandNotBuilt(); }
#include "engine/GameState.h"
#include <cstring>
// Plain fields of the ride record, until the record itself lands.
static uint8_t* RideBytes(uint8_t r) { return gGameState.rides[r < RideCount ? r : 0]; }
static uint16_t RideU16(uint8_t r, int o) { uint16_t v; std::memcpy(&v, RideBytes(r) + o, 2); return v; }
static void RideU16Set(uint8_t r, int o, uint16_t v) { std::memcpy(RideBytes(r) + o, &v, 2); }
uint8_t RideStatusGet(uint8_t r) { return RideBytes(r)[0x21]; }
uint8_t RideStationHeightGet(uint8_t r, uint8_t s) { return RideBytes(r)[0x32 + (s & 3)]; }
uint16_t RideStationEntranceGet(uint8_t r, uint8_t s) { return RideU16(r, 0x42 + 2 * (s & 3)); }
void RideStationEntranceSet(uint8_t r, uint8_t s, uint16_t t) { RideU16Set(r, 0x42 + 2 * (s & 3), t); }
uint16_t RideStationExitGet(uint8_t r, uint8_t s) { return RideU16(r, 0x4A + 2 * (s & 3)); }
void RideStationExitSet(uint8_t r, uint8_t s, uint16_t t) { RideU16Set(r, 0x4A + 2 * (s & 3), t); }
void RideStationQueueHeadSet(uint8_t r, uint8_t s, uint16_t v) { RideU16Set(r, 0x52 + 2 * (s & 3), v); }
void RideStationQueueLengthSet(uint8_t r, uint8_t s, uint8_t n) { RideBytes(r)[0x5A + (s & 3)] = n; }
void RideGuestsOnRideSet(uint8_t r, uint8_t n) { RideBytes(r)[0x10B] = n; }
void RideWindowRedrawRequest(uint8_t r, uint8_t bits) { RideBytes(r)[0xFD] |= bits; }
void RideRemoveTrains(uint8_t) {}
uint8_t TrackElementTileFlags(uint8_t, uint8_t) { return 0; }
