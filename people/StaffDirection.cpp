// How staff choose their way at a tile centre: by type, inside their patrol
// area; handymen lean toward litter and long grass, mechanics on a call head
// for the ride's exit, entertainers cheer the guests around them.
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "engine/SpriteStore.h"
#include "engine/SpriteListWalk.h"
#include "engine/TileQueries.h"
#include "people/Person.h"
#include "people/PersonPath.h"
#include "people/Staff.h"
#include "people/StaffShared.h"
#include "rides/Ride.h"
#include "engine/PathElement.h"
#include "world/Surface.h"
#include "people/PersonAnimations.h"
#include <algorithm>
#include <cstdlib>

using namespace staff;

namespace {

// Litter counts only within this weighted distance, |dx| + |dy| + 4|dz|: litter 40 across, 20
// along and 8 above scores 40 + 20 + 32 = 92 and is still sought.
constexpr int LitterSeekRange = 96;
// The handyman mows only once tilesSinceJob, raised by one at each of his tile choices, has
// reached this count.
constexpr uint8_t MowAfterTiles = 12;
// The cheer test is a box, not a distance: within 96 on x and on y and within 48 on z.
constexpr int CheerRangeXY = 96;
constexpr int CheerRangeZ = 48;

// Destination tolerance from 2 to 9, since the low three random bits give 0 to 7.
uint8_t Tolerance() { return static_cast<uint8_t>(2 + (RandomNext() & 7)); }

// Neighbours whose centres the member may walk to; all four when none is.
uint8_t AllowedDirections(const Person& p)
{
    // Bit d is set when the centre of neighbour d lies in his patrol area; an empty result becomes
    // 0x0f so a member wholly outside his area still moves.
    uint8_t allowed = 0;
    for (uint8_t d = 0; d < 4; ++d)
        if (StaffIsInPatrolArea(SpriteOf(p), p.nextTileX + 16 + TileOffsets[d][0],
                                p.nextTileY + 16 + TileOffsets[d][1]))
            allowed |= 1 << d;
    return allowed ? allowed : 0x0f;
}

// Draws until a direction in the mask comes up, so callers must pass a non-empty mask; with zero
// it would never return.
uint8_t RandomWay(uint8_t ways)
{
    for (;;) {
        const uint8_t d = RandomNext() & 3;
        if (ways & (1 << d)) return d;
    }
}

// On land: from a random start, the first of three that passes, else the fourth.
uint8_t LandChoose(const Person& p, uint8_t allowed)
{
    // Tries start, start + 1 and start + 2, taking the first that is allowed and walkable; start +
    // 3 is the fallback, taken unchecked. With start 2 the tries are 2, 3, 0 and the fallback is
    // 1.
    const uint8_t start = RandomNext() & 3;
    for (int k = 0; k < 3; ++k) {
        const uint8_t d = (start + k) & 3;
        if (!(allowed & (1 << d))) continue;
        if (PersonFindWalkableTile(p.nextTileX + TileOffsets[d][0], p.nextTileY + TileOffsets[d][1])) return d;
    }
    return (start + 3) & 3;
}

uint8_t DropWayBack(const Person& p, uint8_t ways)
{
    // XOR 2 gives the opposite direction: walking 1, the way back is 3, bit 8, so ways 0b1010
    // become 0b0010. A mask holding only the way back is kept, so a dead end still lets him turn
    // round.
    const uint8_t back = static_cast<uint8_t>(1 << ((p.walkDirection & 3) ^ 2));
    return (ways & ~back) ? static_cast<uint8_t>(ways & ~back) : ways;
}

// The direction toward the nearest reachable litter, or -1.
int LitterDirection(const Person& p)
{
    const Sprite* best = nullptr;
    int bestDistance = 0;
    for (const Sprite& s : SpriteListWalk<>(SpriteListLitter)) {
        const int d = std::abs(s.x - p.x) + std::abs(s.y - p.y) + 4 * std::abs(s.z - p.z);
        // Equal distances pass, so among litter at the same distance the last one walked wins.
        if (d > LitterSeekRange || (best && d > bestDistance)) continue;
        if (!StaffIsInPatrolArea(SpriteOf(p), s.x, s.y)) continue;
        best = &s;
        bestDistance = d;
    }
    if (!best) return -1;
    // Aims at the litter's tile centre along the axis with the larger gap, x on a tie; litter at
    // his own tile centre gives dx = dy = 0 and so direction 2.
    const int dx = (best->x & ~31) + 16 - p.x, dy = (best->y & ~31) + 16 - p.y;
    if (std::abs(dx) >= std::abs(dy)) return dx < 0 ? 0 : 2;
    return dy > 0 ? 1 : 3;
}

bool StandsFlatOnLand(const Person& p)
{
    // True on open land, or on an unsloped path at the same base height as the unsloped land
    // surface of its tile.
    if (OnLand(p)) return true;
    const MapElement* path = PathUnder(p);
    const MapElement* land = SurfaceFind(p.nextTileX, p.nextTileY);
    return path && land && !PathIsSloped(*path) && SurfaceSlopeGet(*land) == 0 && path->baseHeight == land->baseHeight;
}

// A neighbour with long grass to mow, or -1.
int GrassDirection(const Person& p, uint8_t allowed)
{
    // Checks all four neighbours from a random start, keeping those allowed, on the map, of grass
    // terrain and within 4 height units of his tile; the first whose grass value has a bit of 0x06
    // set wins.
    const uint8_t start = RandomNext() & 3;
    for (int k = 0; k < 4; ++k) {
        const uint8_t d = (start + k) & 3;
        if (!(allowed & (1 << d))) continue;
        const int32_t x = p.nextTileX + TileOffsets[d][0], y = p.nextTileY + TileOffsets[d][1];
        if (!OnMap(x, y)) continue;
        const MapElement* land = SurfaceFind(x, y);
        if (!land || SurfaceTerrainGet(*land) != TerrainGrass) continue;
        if (std::abs(land->baseHeight - p.nextTileZ) > 4) continue;
        if (SurfaceGrassGet(*land) & 0x06) return d;
    }
    return -1;
}

bool HandymanChoose(Person& p)
{
    ++p.tilesSinceJob;
    const uint8_t allowed = AllowedDirections(p);
    const int preferred = (p.staffOrders & StaffOrderSweep) ? LitterDirection(p) : -1;
    // Grass is tried only when no litter was found, and a grass choice ignores the path edges.
    if (preferred < 0 && (p.staffOrders & StaffOrderMow) && p.tilesSinceJob >= MowAfterTiles && StandsFlatOnLand(p)) {
        const int grass = GrassDirection(p, allowed);
        if (grass >= 0) {
            HeadFor(p, static_cast<uint8_t>(grass), Tolerance());
            return true;
        }
    }
    const MapElement* path = PathUnder(p);
    // Off a path, or with no edge leading into the patrol area, the land rule picks instead.
    const uint8_t ways = path ? static_cast<uint8_t>(PathEdges(*path) & allowed) : 0;
    uint8_t d;
    if (!ways) {
        d = LandChoose(p, allowed);
    } else if (preferred >= 0 && (ways & (1 << preferred))) {
        // Random16 below 0x666, about 2.5 percent, picks any way, the way back included; otherwise
        // the litter way.
        d = Random16() < 0x666 ? RandomWay(ways) : static_cast<uint8_t>(preferred);
    } else if (preferred >= 0 && Random16() <= 0x4000) {
        // The litter way is not an edge here: about 25 percent of draws head for it anyway,
        // leaving the path.
        d = static_cast<uint8_t>(preferred);
    } else {
        d = RandomWay(DropWayBack(p, ways));
    }
    HeadFor(p, d, Tolerance());
    return true;
}

bool HeadingForRide(const Person& p)
{
    // Only mechanics in these two states follow a goal or may walk outside the patrol area.
    return p.state == PersonStateAnswering || p.state == PersonStateHeadingToInspect;
}

// Where a mechanic on a call heads: the exit of his ride's station and the
// footpath tile in front of it (the exit less one step in its direction).
struct MechanicGoal {
    int32_t exitX, exitY;
    int32_t x, y;
    uint8_t z;
    // Stepping this way from the goal tile reaches the exit's centre.
    uint8_t exitDirection;
};

bool MechanicGoalFind(const Person& p, MechanicGoal& goal)
{
    // False when the ride or the station's exit is gone; goal may then be half filled, so it is
    // read only on true.
    const Ride* ride = RideGet(p.currentRide);
    if (!ride) return false;
    const MapElement* exit = StationExitFind(*ride, p.currentStation, goal.exitX, goal.exitY);
    if (!exit) return false;
    goal.exitDirection = MapElementDirectionOf(*exit);
    goal.x = goal.exitX - TileOffsets[goal.exitDirection][0];
    goal.y = goal.exitY - TileOffsets[goal.exitDirection][1];
    goal.z = ride->stationHeights[p.currentStation & 3];
    return true;
}

bool MechanicChoose(Person& p)
{
    const bool heading = HeadingForRide(p);
    MechanicGoal g{};
    const bool goal = heading && MechanicGoalFind(p, g);
    const MapElement* path = PathUnder(p);
    uint8_t ways = path ? PathEdges(*path) : 0;
    if (!ways) {
        const uint32_t r = RandomNext();
        uint8_t d;
        // Bit 30 clear, about half of the calls, walks toward the exit; bit 24 decides which turn
        // is tried second.
        if (goal && !(r & (1u << 30))) {
            // Toward the exit along the longer axis, then the turns, then the rest.
            const int dx = g.exitX + 16 - p.x, dy = g.exitY + 16 - p.y;
            const uint8_t first = std::abs(dx) >= std::abs(dy) ? (dx < 0 ? 0 : 2) : (dy > 0 ? 1 : 3);
            const uint8_t turn = (r & (1u << 24)) ? 1 : 3;
            const uint8_t order[3] = {first, static_cast<uint8_t>((first + turn) & 3),
                                      static_cast<uint8_t>((first - turn) & 3)};
            // Taken unchecked when none of the three is walkable.
            d = static_cast<uint8_t>((first + 2) & 3);
            for (uint8_t c : order)
                if (PersonFindWalkableTile(p.nextTileX + TileOffsets[c][0], p.nextTileY + TileOffsets[c][1])) {
                    d = c;
                    break;
                }
        } else {
            d = LandChoose(p, heading ? 0x0f : AllowedDirections(p));
        }
        HeadFor(p, d, Tolerance());
        return true;
    }
    if (!heading) {
        // Off a call, the path edges are cut to the patrol area unless none would remain.
        const uint8_t allowed = ways & AllowedDirections(p);
        if (allowed) ways = allowed;
    }
    ways = DropWayBack(p, ways);
    // True when at most one bit is set: ways & (ways - 1) clears the lowest bit, so 0b0100 gives 0
    // and 0b0110 gives 0b0100.
    const bool single = (ways & (ways - 1)) == 0;
    if (single && p.subState == PersonMechanicStepHeading) p.subState = PersonMechanicStepHeadingSingleWay;
    if (!goal) {
        HeadFor(p, RandomWay(ways), Tolerance());
        return true;
    }
    // From g.x, g.y, the exit less one step, the exit direction leads to the exit's centre.
    if (p.nextTileX == g.x && p.nextTileY == g.y) {
        HeadFor(p, g.exitDirection, Tolerance());
        return true;
    }
    // The search chooses among his ways, not the one he came by: offered
    // too, the way back could win, and he walked to and fro for ever.
    gPersonGoalX = static_cast<int16_t>(g.x);
    gPersonGoalY = static_cast<int16_t>(g.y);
    gPersonGoalZ = g.z;
    gPersonSearchMode = PersonSearchModePark;
    // A negative result falls back to a random way of the same mask.
    const int d = PersonChooseDirection(&p, p.nextTileX, p.nextTileY, p.nextTileZ, ways);
    HeadFor(p, d >= 0 ? static_cast<uint8_t>(d) : RandomWay(ways), Tolerance());
    return true;
}

bool GuardChoose(Person& p)
{
    const uint8_t allowed = AllowedDirections(p);
    const MapElement* path = PathUnder(p);
    const uint8_t ways = path ? static_cast<uint8_t>(PathEdges(*path) & allowed) : 0;
    const uint8_t d = ways ? RandomWay(DropWayBack(p, ways)) : LandChoose(p, allowed);
    HeadFor(p, d, Tolerance());
    return true;
}

void Cheer(const Person& e)
{
    for (Person& g : PersonsWalk()) {
        if (g.personKind != PersonKindGuest || g.x == SpriteLocationNull) continue;
        if (std::abs(g.z - e.z) > CheerRangeZ || std::abs(g.x - e.x) > CheerRangeXY || std::abs(g.y - e.y) > CheerRangeXY)
            continue;
        // Walking guests gain 4, capped at 255 (253 becomes 255); queuing guests lose 200 queue
        // time, floored at 0, and gain 3; guests in other states are untouched.
        if (g.state == PersonStateWalking) {
            g.happinessTarget = static_cast<uint8_t>(std::min(255, g.happinessTarget + 4));
        } else if (g.state == PersonStateQueuing) {
            g.queueTime = static_cast<uint16_t>(g.queueTime > 200 ? g.queueTime - 200 : 0);
            g.happinessTarget = static_cast<uint8_t>(std::min(255, g.happinessTarget + 3));
        }
    }
}

bool EntertainerChoose(Person& p)
{
    // Wave, then joy: each starts only when no action is running and Random16 is at most 0x2000,
    // about 12.5 percent, and each start cheers nearby guests.
    for (uint8_t action : {PersonActionWave, PersonActionJoy}) {
        if (p.action >= PersonActionPose && Random16() <= 0x2000) {
            PersonActionStart(p, action);
            Cheer(p);
        }
    }
    return GuardChoose(p);
}

using StaffDirectionRoutine = bool (*)(Person& p);
// By StaffType.
const StaffDirectionRoutine StaffDirectionTable[StaffTypeCount] = {HandymanChoose, MechanicChoose, GuardChoose,
                                                                  EntertainerChoose};

}  // namespace

bool StaffChooseDirection(Person& p)
{
    // A staff type outside the table is routed to the security guard routine.
    return StaffDirectionTable[p.staffType < StaffTypeCount ? p.staffType : uint8_t{StaffTypeSecurityGuard}](p);
}
