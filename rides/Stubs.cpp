// Calls into rides Parts not built yet. Each goes when its owner lands.
#include "rides/Ride.h"
#include "rides/Track.h"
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

// Ignores its flags and parameters and returns whatever GameCommandNotBuilt gives.
int32_t TrackDesignPlaceCommand(uint16_t, TrackDesignPlaceParams*) { return GameCommandNotBuilt(); }
#include "rides/RideMeasurement.h"
#include "rides/RideWindow.h"
// Does nothing with the ride, the message or the position.
void RideOpenFailureShow(uint8_t, uint16_t, const TrackPosition*) {}
#include "rides/RideWindow.h"
#include "rides/ConstructionWindow.h"
// Every ride counts as having one station.
uint8_t RideStationCountOf(uint8_t) { return 1; }
// Station numbers shown are one past the index. For example, station 0 shows as 1.
uint8_t RideStationNumber(uint8_t, uint8_t station) { return static_cast<uint8_t>(station + 1); }
uint16_t RideGetStationNoun(uint8_t) { return 0; }
uint16_t RideGetVehicleNoun(uint8_t) { return 0; }
#include "engine/GameStateValidate.h"
// Validation of the rides' state always passes.
bool RidesStateValidate(const GameState&) { return true; }
// The list built is always empty, so the count is 0.
int TrackDesignListBuild(uint8_t) { return 0; }
void TrackDesignListWindowOpen(uint8_t) {}
