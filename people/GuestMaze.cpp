// A guest's walk through a hedge maze: from quarter to quarter (half a tile
// at a time) by a random open way, until the way out is the one it takes.
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "people/GuestRideSteps.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "rides/MazeWalk.h"
#include "rides/Ride.h"
#include "rides/TrackGeometry.h"
#include "people/PersonAnimations.h"

namespace {

constexpr uint16_t PauseChance = 0x97b;
constexpr uint8_t PauseEnergyMin = 64;

}  // namespace

void GuestMazeEnter(Person& g, const Ride& ride) {
    const MapElement* gate = MazeGateFind(ride.stationEntrances[g.currentStation & 3], g.currentRide);
    const uint8_t d = gate == nullptr ? g.walkDirection & 3 : MapElementDirectionOf(*gate);
    int32_t x, y;
    MazeEntryPoint(g.x, g.y, d, &x, &y);
    GuestRideDestinationSet(g, x, y, 0);
    g.walkDirection = d;
    g.boardWaitCounter = 0;
    g.timeOnRide = 0;
    g.subState = PersonRideStepMaze;
}

void GuestMazeWalk(Person& g) {
    Ride* ride = RideGet(g.currentRide);
    if (ride == nullptr) {
        PersonStateChange(g, PersonStateFalling);
        return;
    }
    if (GuestRideWalkFlat(g)) return;
    // The pause is drawn before the way, at every point reached.
    if ((RandomNext() & 0xFFFF) <= PauseChance && g.energy >= PauseEnergyMin) {
        PersonActionStart(g, PersonActionJump);
        return;
    }
    const MazeWalk walk{g.currentRide, static_cast<uint8_t>(g.z / 4), ride->stationExits[g.currentStation & 3], 0, {}};
    uint8_t ways[4];
    int count = 0;
    uint8_t back = MazeWayNone;
    for (uint8_t dir = 0; dir < 4; ++dir) {
        const uint8_t way = MazeWayFrom(walk, g.x, g.y, dir);
        if (way == MazeWayNone) continue;
        if (dir == ((g.walkDirection + 2) & 3)) back = way;
        else ways[count++] = way;
    }
    if (count == 0 && back != MazeWayNone) ways[count++] = back;
    // Nowhere to go (the maze changed under it): straight to the exit.
    const uint8_t way = count == 0 ? MazeWayOut : ways[((RandomNext() & 0xFFFF) * static_cast<uint32_t>(count)) >> 16];
    if (way == MazeWayOut) {
        PersonStateChange(g, PersonStateLeavingRide);
        GuestRideTowardExit(g, *ride);
        return;
    }
    g.walkDirection = way;
    GuestRideDestinationSet(g, g.x + TrackDirectionOffset[way][0] / 2, g.y + TrackDirectionOffset[way][1] / 2, 0);
}
