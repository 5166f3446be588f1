// The direction choice of guests at tile centres and the junction search.
#include "people/PersonPath.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "engine/TileQueries.h"
#include "people/Person.h"
#include "people/PersonStates.h"
#include "people/Thought.h"
#include "world/News.h"
#include "park/Park.h"
#include "rides/Ride.h"
#include "rides/TrackElement.h"
#include "render/FormatArgs.h"
#include "ui/Window.h"
#include "world/Entrance.h"
#include "engine/PathElement.h"
#include "world/Surface.h"
#include "engine/StringIds.h"
#include <array>
#include <cstdlib>
#include <cstring>

// The goal of the current search, in map units for x and y. GoalSet sets all four before
// PersonChooseDirection, and the search, the scoring and the junction memory read them.
int16_t gPersonGoalX;
int16_t gPersonGoalY;
uint8_t gPersonGoalZ;
uint8_t gPersonSearchMode;

namespace {

// One mask per edges-and-corners byte. 15 keeps all four ways, 0xff keeps none, and the listed
// byte values and ranges drop some ways. PathWays ANDs it with the path's edges.
constexpr std::array<uint8_t, 256> WideEdgeMaskBuild()
{
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
        uint8_t m = 15;
        if (i == 0x37 || i == 0x3f) m = 13;
        else if (i == 0x6e || i == 0x6f) m = 11;
        else if (i == 0x9b || i == 0x9f) m = 14;
        else if (i == 0xcd || i == 0xcf) m = 7;
        else if (i == 0xff) m = 0;
        else if (i >= 0x70 && i <= 0x7f) m = 9;
        else if (i >= 0xb0 && i <= 0xbf) m = 12;
        else if (i >= 0xd0 && i <= 0xdf) m = 6;
        else if (i >= 0xe0 && i <= 0xef) m = 3;
        t[i] = m;
    }
    return t;
}
constexpr std::array<uint8_t, 256> WideEdgeMask = WideEdgeMaskBuild();

// One tile (32 units) in direction 0 (-x), 1 (+y), 2 (+x) or 3 (-y). This matches the facing used
// in PersonStepToDestination.
constexpr int16_t DirectionOffsets[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};
// The most tiles one search line may walk from the junction. Past that it stops without scoring.
constexpr int SearchStepLimit = 200;
constexpr int LookAheadTiles = 25;
// Sentinels worse than any real score or step count, so the first tile reached always beats them.
constexpr uint16_t ScoreNone = 0xffff;
constexpr uint8_t StepsNone = 0xff;
constexpr uint32_t RideTypeFlagShopStall = 0x20000;

// State of one PersonChooseDirection call.
int sBudget;
// The best score and step count found while searching one way from the junction. They are reset
// for each way.
uint16_t sBestScore;
uint8_t sBestSteps;
// Straight tiles walked since the last branch. When it is non-zero, the next junction costs 2 of
// the budget instead of 1.
int sSingleWays;
// Set when a tile scores 0. It stops every branch still to run for that way.
bool sGoalReached;
// A staff member's search tries, at every junction, the way nearest the
// goal first: searched in the fixed order, the first ways spent the budget
// round the blocks of a grid of streets, and the way to the goal was cut
// short at its first junction.
bool sNearestFirst;

// Coordinates 0 to 0xfff, which is tiles 0 to 127 of 32 units.
bool OnMap(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x <= 0xfff && y <= 0xfff; }

// Tile x in the low byte and tile y in the high byte. The point (100,300) is tile 3,9, giving
// 0x0903.
uint16_t GoalTileOf(int32_t x, int32_t y) { return static_cast<uint16_t>(((x / 32) & 0xff) | (((y / 32) & 0xff) << 8)); }

// By table: without the popcount instruction the builtin is a library call.
constexpr uint8_t NibbleBits[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
// For example, 0x0b (1011) gives 1+2 = 3.
int BitCount(uint8_t bits) { return NibbleBits[bits & 15] + NibbleBits[bits >> 4]; }

// Undefined for 0. Every caller passes ways already known to be non-empty.
int LowestBit(uint8_t bits) { return __builtin_ctz(bits); }

uint16_t Random16() { return static_cast<uint16_t>(RandomNext()); }

MapElement* PathAtHeight(int32_t x, int32_t y, uint8_t z)
{
    if (!OnMap(x, y)) return nullptr;
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    for (;; ++e) {
        if (PathIs(*e) && e->baseHeight == z) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

// A footpath that a walker coming in direction d at height h can step onto.
bool PathJoins(const MapElement& e, uint8_t h, uint8_t d)
{
    if (!PathIsSloped(e)) return e.baseHeight == h;
    if (PathSlopeDirection(e) == d) return e.baseHeight == h;
    if (PathSlopeDirection(e) == (d ^ 2)) return e.baseHeight + 4 == h;
    return false;
}

MapElement* PathJoining(int32_t x, int32_t y, uint8_t h, uint8_t d)
{
    if (!OnMap(x, y)) return nullptr;
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    for (;; ++e) {
        if (PathIs(*e) && PathJoins(*e, h, d)) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

// Leaving uphill along the slope raises the height by 4. Any other way out leaves at the base.
uint8_t HeightLeaving(const MapElement& path, uint8_t d)
{
    return static_cast<uint8_t>(path.baseHeight + (PathIsSloped(path) && PathSlopeDirection(path) == d ? 4 : 0));
}

uint8_t PathWays(const MapElement& path) { return PathEdges(path) & WideEdgeMask[PathEdgesAndCorners(path)]; }

// How far the point lies from the goal, as the search scores it (height aside).
int GoalDistance(int32_t x, int32_t y)
{
    const int dx = std::abs(gPersonGoalX - x), dy = std::abs(gPersonGoalY - y);
    return (dx > dy ? dx : dy) + (dx > dy ? dy : dx) / 2;
}

// The ways in the order the search tries them: from direction 0 up, or the
// way whose next tile is nearest the goal first (ties from direction 0 up).
int WaysInOrder(uint8_t ways, int32_t x, int32_t y, uint8_t order[4])
{
    int n = 0, distance[4];
    for (uint8_t d = 0; d < 4; ++d) {
        if (!(ways & (1 << d))) continue;
        const int far = sNearestFirst ? GoalDistance(x + DirectionOffsets[d][0], y + DirectionOffsets[d][1]) : 0;
        int k = n++;
        for (; k > 0 && distance[k - 1] > far; --k) {
            order[k] = order[k - 1];
            distance[k] = distance[k - 1];
        }
        order[k] = d;
        distance[k] = far;
    }
    return n;
}

// Walks one line tile by tile. Straight tiles loop in place, and each junction recurses into its
// ways. A tile's score is the goal distance plus the height difference. A lower score, or the same
// score in fewer steps, becomes the best.
void PathSearch(int32_t x, int32_t y, uint8_t h, uint8_t d, int steps)
{
    for (;;) {
        if (sGoalReached) return;
        x += DirectionOffsets[d][0];
        y += DirectionOffsets[d][1];
        if (++steps > SearchStepLimit) return;
        const int score = GoalDistance(x, y) + std::abs(gPersonGoalZ - h);
        if (score < sBestScore || (score == sBestScore && steps < sBestSteps)) {
            sBestScore = static_cast<uint16_t>(score > ScoreNone ? ScoreNone : score);
            sBestSteps = static_cast<uint8_t>(steps);
        }
        if (score == 0) {
            sGoalReached = true;
            return;
        }
        const MapElement* path = PathJoining(x, y, h, d);
        if (!path) return;
        // In park mode, a plain flat queue ends the line, so a route to the park entrance never
        // leads through queues.
        if (gPersonSearchMode == PersonSearchModePark && PathIsPlainFlatQueue(*path)) return;
        // The way back is removed, so the search never turns round on a tile.
        const uint8_t ways = PathWays(*path) & ~(1 << (d ^ 2));
        if (ways == 0) return;
        if (BitCount(ways) == 1) {
            ++sSingleWays;
            d = static_cast<uint8_t>(LowestBit(ways));
            h = HeightLeaving(*path, d);
            continue;
        }
        // The budget is shared by every branch below the first junction (per way for staff). Once
        // it drops below 0, the remaining junctions end their lines.
        sBudget -= sSingleWays != 0 ? 2 : 1;
        if (sBudget < 0) return;
        uint8_t order[4];
        const int count = WaysInOrder(ways, x, y, order);
        for (int k = 0; k < count; ++k) {
            sSingleWays = 0;
            PathSearch(x, y, HeightLeaving(*path, order[k]), order[k], steps);
        }
        return;
    }
}

// With no person the budget is 8, and staff get 16. A wide-search guest gets 16 and loses the flag
// when a 16-bit draw is at or below 0x1c71, about one in nine. A leaving guest gets 16 while
// searchTimer is under 90 and 12 after; a park map gives 14; otherwise 8.
int SearchBudget(Person* p)
{
    if (!p) return 8;
    if (p->personKind == PersonKindStaff) return 16;
    if (p->personFlags & PersonFlagWideSearch) {
        if (Random16() <= 0x1c71) p->personFlags &= ~PersonFlagWideSearch;
        return 16;
    }
    const bool leaving = (p->personFlags & PersonFlagLeavingPark) != 0;
    if (leaving && p->searchTimer < 90) return 16;
    if (p->items & (1 << PersonItemParkMap)) return 14;
    return leaving ? 12 : 8;
}

JunctionRecord* JunctionFind(Person& p, uint16_t tile, uint8_t z)
{
    for (JunctionRecord& r : p.junctionMemory)
        if (r.tile == tile && r.height == z) return &r;
    return nullptr;
}

// A new goal wipes the memory to 0xff and restarts the ring at slot 0. A junction not yet held
// takes the next of the 4 slots, overwriting the oldest, with all four ways untried. The chosen
// way is then marked tried.
void JunctionRemember(Person& p, uint16_t tile, uint8_t z, int direction)
{
    const uint16_t goal = GoalTileOf(gPersonGoalX, gPersonGoalY);
    if (goal != p.goalTile || gPersonGoalZ != p.goalZ) {
        p.goalTile = goal;
        p.goalZ = gPersonGoalZ;
        p.nextJunctionSlot = 0;
        std::memset(p.junctionMemory, 0xff, sizeof p.junctionMemory);
    }
    JunctionRecord* r = JunctionFind(p, tile, z);
    if (!r) {
        r = &p.junctionMemory[p.nextJunctionSlot & 3];
        *r = JunctionRecord{tile, z, 0x0f};
        p.nextJunctionSlot = static_cast<uint8_t>((p.nextJunctionSlot + 1) & 3);
    }
    r->untried &= static_cast<uint8_t>(~(1 << direction));
}

// Lowers the happiness target by 30, stopping at 0.
void HappinessTargetLower(Person& g)
{
    g.happinessTarget = g.happinessTarget > 30 ? static_cast<uint8_t>(g.happinessTarget - 30) : 0;
}

void GoalSet(int32_t x, int32_t y, uint8_t z, uint8_t mode)
{
    gPersonGoalX = static_cast<int16_t>(x);
    gPersonGoalY = static_cast<int16_t>(y);
    gPersonGoalZ = z;
    gPersonSearchMode = mode;
}

// The park entrance as goal; false when the park has none.
bool GoalParkEntrance()
{
    // A null x means no entrance. z is divided by 4 into the search's height units.
    const ParkEntranceRecord entrance = ParkEntranceGet();
    if (entrance.x == SpriteLocationNull) return false;
    GoalSet(entrance.x, entrance.y, static_cast<uint8_t>(entrance.z / 4), PersonSearchModePark);
    return true;
}

// Odd-indexed guests use the second spawn point when it exists. With no first point there is no
// goal.
bool GoalSpawnPoint(const Person& g)
{
    const GuestSpawnPoint* points = gGameState.park.spawnPoints;
    const GuestSpawnPoint* point = &points[0];
    if ((g.index & 1) && points[1].x != 0xffff) point = &points[1];
    if (point->x == 0xffff) return false;
    GoalSet(point->x, point->y, static_cast<uint8_t>(point->z * 4), PersonSearchModePark);
    return true;
}

// The entrance of the guest's target ride nearest to its tile (or the
// runner-up for synchronised rides and odd ride counts).
bool GoalTargetRide(const Person& g)
{
    // Only an open ride gives a goal. Distance is Manhattan, from the guest's next tile to each
    // entrance tile. runnerUp holds the entrance displaced by a nearer one, or else the first
    // other one seen.
    const Ride* ride = RideGet(g.targetRide);
    if (!ride || ride->status != RideStatusOpen) return false;
    int best = -1, runnerUp = -1, bestDistance = 0;
    for (int s = 0; s < 4; ++s) {
        const uint16_t tile = ride->stationEntrances[s];
        if (tile == RideTileNone) continue;
        const int distance = std::abs((tile & 0xff) * 32 - g.nextTileX) + std::abs((tile >> 8) * 32 - g.nextTileY);
        if (best < 0 || distance < bestDistance) {
            runnerUp = best;
            best = s;
            bestDistance = distance;
        } else if (runnerUp < 0) {
            runnerUp = s;
        }
    }
    int station = best;
    // On a synchronised or music ride, a guest whose ride count is odd heads for the runner-up
    // entrance, which spreads riders over the stations.
    if ((ride->departureFlags & RideDepartureSynchroniseOrMusic) && (g.ridesCount & 1) && runnerUp >= 0)
        station = runnerUp;
    uint16_t tile;
    if (station >= 0) {
        tile = ride->stationEntrances[station];
    } else {
        station = -1;
        for (int s = 0; s < 4 && station < 0; ++s)
            if (ride->stationStarts[s] != RideTileNone) station = s;
        if (station < 0) return false;
        tile = ride->stationStarts[station];
    }
    // The goal is the tile's corner (tile × 32), at the station's height.
    GoalSet((tile & 0xff) * 32, (tile >> 8) * 32, ride->stationHeights[station], PersonSearchModeRide);
    return true;
}

// A random one of the ways: one draw's low two bits, drawn again until it fits.
uint8_t RandomWay(uint8_t ways)
{
    // Draws until a bit of ways is hit. The callers always pass at least one way, or the loop
    // would not end.
    for (;;) {
        const uint8_t d = RandomNext() & 3;
        if (ways & (1 << d)) return d;
    }
}

// From a random direction d: d, d+1, d+2 tested, else d+3 untested.
int LandChoose(const Person& g, uint8_t excluded)
{
    // Tries three directions from a random start, skipping excluded ones, walls and unwalkable
    // tiles. The fourth is returned untested unless it is excluded, in which case the result is
    // -1.
    const uint8_t start = RandomNext() & 3;
    for (int k = 0; k < 3; ++k) {
        const uint8_t d = (start + k) & 3;
        if (excluded & (1 << d)) continue;
        const int32_t nx = g.nextTileX + DirectionOffsets[d][0], ny = g.nextTileY + DirectionOffsets[d][1];
        if (WallBlocksSide(g.nextTileX, g.nextTileY, d)) continue;
        if (!PersonFindWalkableTile(nx, ny)) continue;
        return d;
    }
    const uint8_t last = (start + 3) & 3;
    return (excluded & (1 << last)) ? -1 : last;
}

// The way back is dropped unless it is the only way left. At such a dead end, the lost counter and
// both search timers advance.
int PathChoose(Person& g, const MapElement& path, uint8_t excluded)
{
    uint8_t ways = PathEdges(path) & ~excluded;
    const uint8_t back = static_cast<uint8_t>(1 << ((g.walkDirection & 3) ^ 2));
    if (!(ways & ~back)) {
        if (!ways) return -1;
        GuestUpdateLostCounter(g);
        GuestUpdateRideSearchTimer(g);
        GuestUpdateExitSearchTimer(g);
    } else {
        ways &= ~back;
    }
    // A single way is taken with no goal search and no draw.
    if (BitCount(ways) == 1) return LowestBit(ways);

    bool goal = false;
    if (g.outsidePark) {
        if (g.state == PersonStateEnteringPark) goal = GoalParkEntrance();
        else if (g.state == PersonStateLeavingPark) goal = GoalSpawnPoint(g);
    } else {
        const bool leaving = (g.personFlags & PersonFlagLeavingPark) != 0;
        // A guest with a park map who is not in an action may stop to read it. A leaving guest or
        // one with a target ride does so when a draw is at or below 0x2492 (about one in seven).
        // Others need a draw below 0x666 (about one in forty).
        if ((g.items & (1 << PersonItemParkMap)) && g.action >= PersonActionPose) {
            const uint16_t r = Random16();
            if (leaving || g.targetRide != PersonRideNone ? r <= 0x2492 : r < 0x666)
                PersonActionStart(g, PersonActionReadingMap);
        }
        // A guest carrying no food or drink usually (draw at or above 0x888, about 29 in 30)
        // avoids ways that look ahead to a dead end or a ride exit. This is skipped if it would
        // remove every way.
        if (!(g.items & PersonItemsFoodOrDrink) && Random16() >= 0x888) {
            uint8_t kept = 0;
            for (uint8_t d = 0; d < 4; ++d) {
                if (!(ways & (1 << d))) continue;
                const uint8_t kind = PathLookAhead(path, g.nextTileX, g.nextTileY, d).kind;
                if (kind != PathLookAheadDeadEnd && kind != PathLookAheadRideExit) kept |= 1 << d;
            }
            if (kept) ways = kept;
        }
        if (leaving) goal = GoalParkEntrance();
        else if (g.targetRide != PersonRideNone) goal = GoalTargetRide(g);
    }
    // The searched direction is taken only if it is not excluded. Otherwise, or when there is no
    // goal, a random way is taken.
    if (goal) {
        const int d = PersonChooseDirection(&g, g.nextTileX, g.nextTileY, g.nextTileZ);
        if (d >= 0 && !(excluded & (1 << d))) return d;
    }
    return RandomWay(ways);
}

}  // namespace

// Clears the goal and every piece of search state to zero or false.
void PersonPathReset() {
    gPersonGoalX = gPersonGoalY = 0;
    gPersonGoalZ = gPersonSearchMode = 0;
    sBudget = sSingleWays = 0;
    sBestScore = 0;
    sBestSteps = 0;
    sGoalReached = false;
    sNearestFirst = false;
}

// The exported copy of WideEdgeMask. Sixteen rows of sixteen give all 256 entries in order.
const uint8_t PathWideEdgeMask[256] = {
#define R(n) WideEdgeMask[n], WideEdgeMask[n + 1], WideEdgeMask[n + 2], WideEdgeMask[n + 3]
#define R16(n) R(n), R(n + 4), R(n + 8), R(n + 12)
    R16(0x00), R16(0x10), R16(0x20), R16(0x30), R16(0x40), R16(0x50), R16(0x60), R16(0x70),
    R16(0x80), R16(0x90), R16(0xa0), R16(0xb0), R16(0xc0), R16(0xd0), R16(0xe0), R16(0xf0),
#undef R16
#undef R
};

bool GuestChooseDirection(Person& g)
{
    // A way that leads off the map is struck out and the choice made again.
    uint8_t excluded = 0;
    // A way leading off the map is excluded and the choice is made again, up to four times, which
    // is once per direction.
    for (int attempt = 0; attempt < 4; ++attempt) {
        int d;
        if (PersonOnLand(g)) {
            d = LandChoose(g, excluded);
        } else {
            const MapElement* path = PathAtHeight(g.nextTileX, g.nextTileY, g.nextTileZ);
            if (!path) return false;
            d = PathEdges(*path) ? PathChoose(g, *path, excluded) : LandChoose(g, excluded);
        }
        if (d < 0) return false;
        const int32_t nx = g.nextTileX + DirectionOffsets[d][0], ny = g.nextTileY + DirectionOffsets[d][1];
        if (!OnMap(nx, ny)) {
            excluded |= static_cast<uint8_t>(1 << d);
            continue;
        }
        // The destination is the centre of the next tile (+16).
        g.destinationX = static_cast<uint16_t>(nx + 16);
        g.destinationY = static_cast<uint16_t>(ny + 16);
        g.walkDirection = static_cast<uint8_t>(d);
        // The spread off the centre line: the low three bits of one draw.
        g.destinationTolerance =
            g.state == PersonStateQueuing ? 2 : static_cast<uint8_t>(2 + (RandomNext() & 7));
        return true;
    }
    return false;
}

// Remembered junctions narrow the offered ways only while the stored goal matches the current one.
// A single way is returned at once. Otherwise each way is searched, and the lowest best score
// wins, then the fewest steps. Ties keep the lower direction.
int PersonChooseDirection(Person* p, int32_t x, int32_t y, uint8_t z, uint8_t offered)
{
    const int budget = SearchBudget(p);
    // Staff search each way with a budget of its own: shared, the ways
    // searched first could spend it all and win by coming round a block
    // toward the goal while the way to it was cut short.
    const bool staff = p && p->personKind == PersonKindStaff;
    // Must be set before any PathSearch, since WaysInOrder reads it at every junction.
    sNearestFirst = staff;
    sBudget = budget;
    const uint16_t tile = GoalTileOf(x, y);
    uint8_t allowed = offered & 0x0f;
    if (p && p->goalTile == GoalTileOf(gPersonGoalX, gPersonGoalY) && p->goalZ == gPersonGoalZ)
        if (const JunctionRecord* r = JunctionFind(*p, tile, z)) allowed &= r->untried;
    const MapElement* path = PathAtHeight(x, y, z);
    if (!path) return -1;
    const uint8_t ways = PathWays(*path) & allowed;
    if (!ways) return -1;
    int chosen = -1;
    if (BitCount(ways) == 1) {
        chosen = LowestBit(ways);
    } else {
        uint16_t bestScore = ScoreNone;
        uint8_t bestSteps = StepsNone;
        for (uint8_t d = 0; d < 4; ++d) {
            if (!(ways & (1 << d))) continue;
            sBestScore = ScoreNone;
            sBestSteps = StepsNone;
            sSingleWays = 0;
            sGoalReached = false;
            // Only staff refill the budget per way. For guests the ways searched later get what
            // the earlier ones left.
            if (staff) sBudget = budget;
            PathSearch(x, y, HeightLeaving(*path, d), d, 0);
            if (chosen < 0 || sBestScore < bestScore || (sBestScore == bestScore && sBestSteps < bestSteps)) {
                chosen = d;
                bestScore = sBestScore;
                bestSteps = sBestSteps;
            }
        }
    }
    // The chosen way is marked tried at this junction, so later calls for the same goal offer the
    // remaining ways.
    if (p) JunctionRemember(*p, tile, z, chosen);
    return chosen;
}

// Marks the stored goal as none. The next JunctionRemember then sees a different goal and clears
// the memory.
void PersonForgetGoal(Person& person) { person.goalTile = PersonGoalNone; }

// Follows single-way path for up to 25 tiles. It reports a junction, a dead end (including off-map
// or no path at the height), an entrance, or Far once the tiles run out.
PathLookAheadResult PathLookAhead(const MapElement& start, int32_t x, int32_t y, uint8_t d)
{
    uint8_t h = HeightLeaving(start, d);
    for (int tile = 0; tile < LookAheadTiles; ++tile) {
        x += DirectionOffsets[d][0];
        y += DirectionOffsets[d][1];
        MapElement* e = OnMap(x, y) ? MapGetTileElements(x, y) : nullptr;
        if (!e) return {PathLookAheadDeadEnd, PersonRideNone};
        bool followed = false;
        for (;; ++e) {
            if (PathIs(*e) && PathJoins(*e, h, d)) {
                const uint8_t ways = PathEdges(*e) & ~(1 << (d ^ 2));
                if (ways == 0) return {PathLookAheadDeadEnd, PersonRideNone};
                if (BitCount(ways) > 1) return {PathLookAheadJunction, PersonRideNone};
                d = static_cast<uint8_t>(LowestBit(ways));
                h = HeightLeaving(*e, d);
                followed = true;
                break;
            }
            // Entrances and tracks count only at the walker's height. A park entrance counts from
            // any side, but a ride entrance or exit only when facing the walker's direction.
            if (e->baseHeight == h) {
                if (EntranceIs(*e)) {
                    const uint8_t kind = EntranceKindGet(*e);
                    if (kind == EntranceKindPark) return {PathLookAheadParkEntrance, PersonRideNone};
                    if (MapElementDirectionOf(*e) == d) {
                        if (kind == EntranceKindRideEntrance) return {PathLookAheadRideEntrance, EntranceRideGet(*e)};
                        if (kind == EntranceKindRideExit) return {PathLookAheadRideExit, EntranceRideGet(*e)};
                    }
                }
                // A stall's track element counts as a ride entrance, carrying that ride's number.
                if (MapElementTypeOf(*e) == MapElementTypeTrack) {
                    const uint8_t ride = TrackElementRideGet(*e);
                    const uint8_t type = RideGetType(ride);
                    if (type != 0xff && (RideTypeFlagsGet(type) & RideTypeFlagShopStall))
                        return {PathLookAheadRideEntrance, ride};
                }
            }
            if (MapElementRunEnds(e)) break;
        }
        if (!followed) return {PathLookAheadDeadEnd, PersonRideNone};
    }
    return {PathLookAheadFar, PersonRideNone};
}

// A wall on this tile's edge on that side, or on the neighbour's opposite edge, blocks the side.
// Heights are not compared.
bool WallBlocksSide(int32_t x, int32_t y, uint8_t side)
{
    auto wallOn = [](int32_t tx, int32_t ty, uint8_t edge) {
        if (!OnMap(tx, ty)) return false;
        MapElement* e = MapGetTileElements(tx, ty);
        if (!e) return false;
        for (;; ++e) {
            if (MapElementTypeOf(*e) == MapElementTypeWall && MapElementDirectionOf(*e) == edge) return true;
            if (MapElementRunEnds(e)) return false;
        }
    };
    side &= 3;
    return wallOn(x, y, side) ||
           wallOn(x + DirectionOffsets[side][0], y + DirectionOffsets[side][1], static_cast<uint8_t>(side ^ 2));
}

// A flooded surface (water level × 4 above the base) is refused. Otherwise the tile is walkable
// unless some element overlaps the span from the surface base to 4 above it (8 on a steep slope).
// Surfaces, paths, walls and small scenery not filling all quarters are ignored.
bool PersonFindWalkableTile(int32_t x, int32_t y)
{
    if (!OnMap(x, y)) return false;
    const MapElement* surface = SurfaceFind(x, y);
    if (!surface) return false;
    if (SurfaceWaterLevelGet(*surface) * 4 > surface->baseHeight) return false;
    const uint8_t base = surface->baseHeight;
    const uint8_t top = static_cast<uint8_t>(base + ((SurfaceSlopeGet(*surface) & SurfaceSlopeSteep) ? 8 : 4));
    MapElement* e = MapGetTileElements(x, y);
    for (;; ++e) {
        const uint8_t type = MapElementTypeOf(*e);
        const bool ignored = type == MapElementTypeSurface || type == MapElementTypePath ||
                             type == MapElementTypeWall ||
                             (type == MapElementTypeSmallScenery && MapElementQuartersOf(*e) != MapElementQuarterBits);
        if (!ignored && e->baseHeight < top && e->clearanceHeight > base) return false;
        if (MapElementRunEnds(e)) return true;
    }
}

void GuestUpdateLostCounter(Person& g)
{
    // Only counts while at least two rides are in use.
    if (gGameState.ridesInUse < 2) return;
    if (++g.lostCounter < 254) return;
    // The thought comes at 254. The counter then restarts at 220, so the next one comes 34 dead
    // ends later.
    g.lostCounter = 220;
    PersonAddThought(g, ThoughtLost, 0xff);
    HappinessTargetLower(g);
}

void GuestUpdateRideSearchTimer(Person& g)
{
    if (g.targetRide == PersonRideNone) return;
    // The thoughts fire at 30 and 60, before the decrement. When the timer reaches 0, the target
    // ride is dropped and the guest's window redrawn.
    if (g.searchTimer == 30 || g.searchTimer == 60) {
        PersonAddThought(g, ThoughtCantFindRide, g.targetRide);
        HappinessTargetLower(g);
    }
    if (g.searchTimer > 0) --g.searchTimer;
    if (g.searchTimer != 0) return;
    g.targetRide = PersonRideNone;
    WindowInvalidateByClass(WindowClassPerson, g.index);
}

void GuestUpdateExitSearchTimer(Person& g)
{
    if (!(g.personFlags & PersonFlagLeavingPark)) return;
    // A leaving guest complains at 1, 30 and 60. At 0, the timer restarts at 90 and a news item
    // about the lost guest is added.
    if (g.searchTimer == 1 || g.searchTimer == 30 || g.searchTimer == 60) {
        PersonAddThought(g, ThoughtCantFindExit, 0xff);
        HappinessTargetLower(g);
    }
    if (g.searchTimer > 0) --g.searchTimer;
    if (g.searchTimer != 0) return;
    g.searchTimer = 90;
    std::memset(gFormatArgs, 0, sizeof gFormatArgs);
    // The name's text id goes in the first two argument bytes and its arguments after them.
    FormatArgsAt().U16(PersonGetNameText(SpriteOf(g), gFormatArgs + 2));
    NewsItemAdd(NewsTypeGuest, NewsLostCantFindExit, g.index);
}

// Zeroes actionFrame, so ActionStep's first step shows frames[2] of the new animation.
void PersonActionStart(Person& p, uint8_t action)
{
    p.action = action;
    p.actionFrame = 0;
    p.frame = 0;
    PersonUpdateAnimation(p);
}
