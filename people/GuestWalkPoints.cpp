// Rides whose riders climb to their car by fixed points (the motion
// simulator's stairs): up the points before boarding, down them after.
#include "people/GuestRideSteps.h"
#include "people/Person.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include <cstdlib>

namespace {

struct WalkPoint {
    int8_t x, y;  // from the station start tile's corner
    int8_t z;     // above the station floor
};

// The simulator's stairs, foot to door, all on its station tile.
constexpr WalkPoint SimulatorPoints[] = {{16, 16, 0}, {24, 16, 0}, {24, 24, 8}, {16, 24, 16}};
constexpr uint8_t SimulatorPointCount = sizeof SimulatorPoints / sizeof SimulatorPoints[0];
// Height change per walking step on the stairs.
constexpr int16_t ClimbPerStep = 2;

struct WalkPointList {
    const WalkPoint* points;
    uint8_t count;
};

WalkPointList PointsOf(uint8_t rideType) {
    if (rideType == RideTypeMotionSimulator) return {SimulatorPoints, SimulatorPointCount};
    return {nullptr, 0};
}

// The point's world position; false when the station has no start tile.
bool PointAt(const Ride& ride, uint8_t station, const WalkPoint& p, int32_t& x, int32_t& y, int16_t& z) {
    const uint16_t start = ride.stationStarts[station & 3];
    if (start == RideTileNone) return false;
    x = (start & 0xFF) * 32 + p.x;
    y = (start >> 8) * 32 + p.y;
    z = static_cast<int16_t>(ride.stationHeights[station & 3] * 4 + p.z);
    return true;
}

// A step toward point index i, the height following; false on arrival.
bool StepToPoint(Person& g, const Ride& ride, uint8_t i) {
    const WalkPointList list = PointsOf(ride.type);
    int32_t px, py;
    int16_t pz;
    if (i >= list.count || !PointAt(ride, g.currentStation, list.points[i], px, py, pz)) return false;
    GuestRideDestinationSet(g, px, py, 0);
    int16_t x, y;
    if (!PersonStepToDestination(g, x, y)) {
        if (g.z != pz) GuestRideMoveTo(g, g.x, g.y, pz);
        return false;
    }
    int16_t z = g.z;
    if (x != g.x || y != g.y) {
        const int16_t dz = static_cast<int16_t>(pz - z);
        z = static_cast<int16_t>(z + (std::abs(dz) < ClimbPerStep ? dz : (dz > 0 ? ClimbPerStep : -ClimbPerStep)));
    }
    GuestRideMoveTo(g, x, y, z);
    return true;
}

}  // namespace

bool GuestRideHasWalkPoints(uint8_t rideType) { return PointsOf(rideType).count != 0; }

// stateVar holds the next point: 0 up to count - 1 going up, and back down.
void GuestWalkPointsUp(Person& g) {
    Ride* ride = RideGet(g.currentRide);
    if (ride == nullptr) return;
    if (g.subState != 12) {
        g.subState = 12;
        g.stateVar = 0;
    }
    if (StepToPoint(g, *ride, g.stateVar)) return;
    if (++g.stateVar < PointsOf(ride->type).count) return;
    // At the door: the car's own boarding step takes over.
    g.subState = 4;
}

void GuestWalkPointsDown(Person& g) {
    Ride* ride = RideGet(g.currentRide);
    if (ride == nullptr) return;
    const uint8_t count = PointsOf(ride->type).count;
    if (g.subState != 13) {
        g.subState = 13;
        g.stateVar = static_cast<uint8_t>(count - 1);
    }
    if (g.stateVar < count && StepToPoint(g, *ride, g.stateVar)) return;
    if (g.stateVar > 0 && g.stateVar < count) {
        --g.stateVar;
        return;
    }
    GuestRideTowardExit(g, *ride);
}
