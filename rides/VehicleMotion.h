// Moving trains along their track: speed, steps through the piece paths,
// brakes, lifts, slope pull, friction, collisions, G-forces and the crash.
#pragma once
#include <cstdint>
#include "rides/VehicleRecord.h"
#include "rides/Track.h"

// How near two cars come before one runs into the other: |dx| + |dy| (+ |dz|
// on track) below this is a hit.
inline int32_t VehicleReach(const Vehicle& a, const Vehicle& b) {
    return ((int32_t(a.spacing) + b.spacing) / 2 * 30) >> 8;
}

// Moves a train one tick; VehicleMotionFlags, and with AtStation the station.
uint16_t VehicleMoveAlongTrack(Vehicle& head, uint8_t* station);
struct VehicleGForces {
    int32_t vertical;  // hundredths of g
    int32_t lateral;
};
VehicleGForces VehicleGetGForces(const Vehicle& car);
// The car and those behind it leave the track.
void VehicleStartCrash(Vehicle& car);
// One tick of the crash flight of a train's cars; true once all have landed.
bool VehicleCrashFlight(Vehicle& head);
// The track element a car stands on.
bool VehicleTrackPosition(const Vehicle& car, TrackPosition* out);
// Redraws the car where it is.
void VehicleInvalidate(Vehicle& car);
// Moves a car and marks where its picture was and is, for the views to redraw.
void VehicleSpriteMove(Vehicle& car, int16_t x, int16_t y, int16_t z);
