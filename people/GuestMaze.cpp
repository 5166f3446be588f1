// A guest's walk through a hedge maze: from quarter to quarter (half a tile
// at a time) by a random open way, until the way out is the one it takes.
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "people/GuestRideSteps.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/PersonStates.h"
#include "rides/Maze.h"
#include "rides/Ride.h"
#include "world/Entrance.h"
#include "people/PersonAnimations.h"

namespace {

constexpr int16_t Step[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};
constexpr uint16_t PauseChance = 0x97b;
constexpr uint8_t PauseEnergyMin = 64;
constexpr uint8_t WayOut = 4;  // marks the exit among the ways

uint16_t TileWord(int32_t x, int32_t y) { return static_cast<uint16_t>(((x >> 5) & 0xFF) | ((y >> 5) & 0xFF) << 8); }

// The way a ride entrance on the tile faces, or the guest's own heading.
uint8_t EntranceFacing(const Person& g, uint16_t tile) {
    MapElement* e = MapGetTileElements((tile & 0xFF) * 32, (tile >> 8) * 32);
    for (; e != nullptr; ++e) {
        if (EntranceIs(*e) && EntranceRideGet(*e) == g.currentRide) return MapElementDirectionOf(*e);
        if (MapElementRunEnds(e)) break;
    }
    return g.walkDirection & 3;
}

// Where a step in map direction dir from point (x, y) leads: a quarter of the
// maze (its direction), the exit (WayOut), or nowhere (0xFF).
uint8_t WayTo(const Person& g, const Ride& ride, int32_t x, int32_t y, uint8_t dir) {
    const uint8_t base = static_cast<uint8_t>(g.z / 4);
    const MapElement* here = MazeTileFind(x, y, base, g.currentRide);
    if (here == nullptr) return 0xFF;
    // Walking in direction dir crosses the quarter's side that faces it.
    const uint8_t wall = MazeWallBit(MazeQuarterOf(x, y), static_cast<uint8_t>((dir + 2) & 3));
    if (MazeWallsGet(*here) & (1u << wall)) return 0xFF;
    const int32_t tx = x + Step[dir][0] / 2, ty = y + Step[dir][1] / 2;
    if (const MapElement* there = MazeTileFind(tx, ty, base, g.currentRide))
        return (MazeWallsGet(*there) & (1u << MazeQuarterOf(tx, ty))) ? 0xFF : dir;
    return TileWord(tx, ty) == ride.stationExits[g.currentStation & 3] ? WayOut : 0xFF;
}

}  // namespace

void GuestMazeEnter(Person& g, const Ride& ride) {
    const uint16_t entrance = ride.stationEntrances[g.currentStation & 3];
    const uint8_t d = entrance == 0xFFFF ? g.walkDirection & 3 : EntranceFacing(g, entrance);
    // Three quarters of a tile in, onto the nearer side's quarter centre.
    int32_t x = g.x + Step[d][0] * 3 / 4, y = g.y + Step[d][1] * 3 / 4;
    if (Step[d][0] == 0) x = (x & ~31) + 8;
    else y = (y & ~31) + 8;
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
    uint8_t ways[4];
    int count = 0;
    uint8_t back = 0xFF;
    for (uint8_t dir = 0; dir < 4; ++dir) {
        const uint8_t way = WayTo(g, *ride, g.x, g.y, dir);
        if (way == 0xFF) continue;
        if (dir == ((g.walkDirection + 2) & 3)) back = way;
        else ways[count++] = way;
    }
    if (count == 0 && back != 0xFF) ways[count++] = back;
    // Nowhere to go (the maze changed under it): straight to the exit.
    const uint8_t way = count == 0 ? WayOut : ways[((RandomNext() & 0xFFFF) * static_cast<uint32_t>(count)) >> 16];
    if (way == WayOut) {
        PersonStateChange(g, PersonStateLeavingRide);
        GuestRideTowardExit(g, *ride);
        return;
    }
    g.walkDirection = way;
    GuestRideDestinationSet(g, g.x + Step[way][0] / 2, g.y + Step[way][1] / 2, 0);
}
