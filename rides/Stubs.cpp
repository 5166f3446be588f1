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
