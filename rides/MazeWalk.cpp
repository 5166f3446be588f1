// The walk of a hedge maze's guests, and the search that follows every way of
// it from the entrance to tell whether the exit lies on one.
#include "rides/MazeWalk.h"
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include "engine/EntranceElement.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "rides/Maze.h"
#include "rides/Ride.h"
#include "rides/Track.h"
#include "rides/TrackGeometry.h"

namespace {

// The walk stands on quarter centres, 16 units apart: a grid of half tiles.
constexpr int PointGridSize = MapSize * 2;
constexpr int PointCount = PointGridSize * PointGridSize;

// The search's points met and still to follow; scratch, not park state.
uint8_t gPointSeen[PointCount / 8];
uint16_t gPointQueue[PointCount];

uint16_t TileWord(int32_t x, int32_t y) { return static_cast<uint16_t>(((x >> 5) & 0xFF) | ((y >> 5) & 0xFF) << 8); }

uint16_t PointKey(int32_t x, int32_t y) { return static_cast<uint16_t>((x >> 4) | (y >> 4) << 8); }
int32_t PointX(uint16_t key) { return (key & 0xFF) * 16 + 8; }
int32_t PointY(uint16_t key) { return (key >> 8) * 16 + 8; }

bool OnMap(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < MapWorldSize && y < MapWorldSize; }

// The tile's hedges as the walk finds them: those its openings cut gone.
uint16_t WallsOf(const MazeWalk& walk, const MapElement& tile, int32_t x, int32_t y) {
    uint16_t walls = MazeWallsGet(tile);
    for (int i = 0; i < walk.openCount; ++i)
        if (walk.open[i].x == (x & ~31) && walk.open[i].y == (y & ~31))
            walls = static_cast<uint16_t>(walls & ~walk.open[i].walls);
    return walls;
}

// The station's walk: its exit, and the hedges every gate of the ride opens.
MazeWalk WalkOf(uint8_t rideIndex, const Ride& ride, int station) {
    MazeWalk walk{};
    walk.ride = rideIndex;
    walk.base = ride.stationHeights[station];
    walk.exitTile = ride.stationExits[station];
    for (int s = 0; s < RideStationCount; ++s)
        for (uint16_t tile : {ride.stationEntrances[s], ride.stationExits[s]}) {
            const MapElement* gate = tile == RideTileNone ? nullptr : MazeGateFind(tile, rideIndex);
            if (gate == nullptr) continue;
            const uint8_t d = MapElementDirectionOf(*gate);
            MazeWalk::Opening& o = walk.open[walk.openCount++];
            o.x = (tile & 0xFF) * 32 + TrackDirectionOffset[d][0];
            o.y = (tile >> 8) * 32 + TrackDirectionOffset[d][1];
            o.walls = MazeGateOpenWalls(d);
        }
    return walk;
}

// Follows every way from the station's entrance. False with the maze tile
// nearest the exit when none leads out.
bool StationExitReachable(uint8_t rideIndex, const Ride& ride, int station, TrackPosition* nearest) {
    const uint16_t entrance = ride.stationEntrances[station];
    const MapElement* gate = MazeGateFind(entrance, rideIndex);
    // A guest can enter only through a gate that stands.
    if (gate == nullptr) return true;
    const MazeWalk walk = WalkOf(rideIndex, ride, station);
    int32_t x, y;
    MazeEntryPoint((entrance & 0xFF) * 32 + 16, (entrance >> 8) * 32 + 16, MapElementDirectionOf(*gate), &x, &y);
    if (!OnMap(x, y)) return true;
    const int32_t exitX = (walk.exitTile & 0xFF) * 32 + 16, exitY = (walk.exitTile >> 8) * 32 + 16;
    int32_t best = INT32_MAX;
    std::memset(gPointSeen, 0, sizeof gPointSeen);
    int head = 0, tail = 0;
    gPointQueue[tail++] = PointKey(x, y);
    gPointSeen[PointKey(x, y) >> 3] |= static_cast<uint8_t>(1u << (PointKey(x, y) & 7));
    while (head < tail) {
        const uint16_t key = gPointQueue[head++];
        x = PointX(key);
        y = PointY(key);
        int ways = 0;
        for (uint8_t dir = 0; dir < 4; ++dir) {
            const uint8_t way = MazeWayFrom(walk, x, y, dir);
            if (way == MazeWayNone) continue;
            if (way == MazeWayOut) return true;
            ++ways;
            const uint16_t next = PointKey(x + TrackDirectionOffset[dir][0] / 2, y + TrackDirectionOffset[dir][1] / 2);
            if (gPointSeen[next >> 3] & (1u << (next & 7))) continue;
            gPointSeen[next >> 3] |= static_cast<uint8_t>(1u << (next & 7));
            gPointQueue[tail++] = next;
        }
        // A guest with no way at all on is sent out through the exit.
        if (ways == 0) return true;
        const int32_t distance = std::abs(x - exitX) + std::abs(y - exitY);
        MapElement* tile = MazeTileFind(x, y, walk.base, rideIndex);
        if (distance < best && tile != nullptr) {
            best = distance;
            *nearest = {static_cast<int16_t>(x & ~31), static_cast<int16_t>(y & ~31), tile};
        }
    }
    return false;
}

}  // namespace

uint8_t MazeWayFrom(const MazeWalk& walk, int32_t x, int32_t y, uint8_t dir) {
    const MapElement* here = MazeTileFind(x, y, walk.base, walk.ride);
    if (here == nullptr) return MazeWayNone;
    // Walking in direction dir crosses the quarter's side that faces it.
    const uint8_t wall = MazeWallBit(MazeQuarterOf(x, y), static_cast<uint8_t>((dir + 2) & 3));
    if (WallsOf(walk, *here, x, y) & (1u << wall)) return MazeWayNone;
    const int32_t tx = x + TrackDirectionOffset[dir][0] / 2, ty = y + TrackDirectionOffset[dir][1] / 2;
    if (const MapElement* there = MazeTileFind(tx, ty, walk.base, walk.ride))
        return (WallsOf(walk, *there, tx, ty) & (1u << MazeQuarterOf(tx, ty))) ? MazeWayNone : dir;
    return OnMap(tx, ty) && TileWord(tx, ty) == walk.exitTile ? MazeWayOut : MazeWayNone;
}

void MazeEntryPoint(int32_t x, int32_t y, uint8_t d, int32_t* entryX, int32_t* entryY) {
    x += TrackDirectionOffset[d & 3][0] * 3 / 4;
    y += TrackDirectionOffset[d & 3][1] * 3 / 4;
    if (TrackDirectionOffset[d & 3][0] == 0) x = (x & ~31) + 8;
    else y = (y & ~31) + 8;
    *entryX = x;
    *entryY = y;
}

MapElement* MazeGateFind(uint16_t tile, uint8_t ride) {
    if (tile == RideTileNone) return nullptr;
    for (MapElement* e = MapGetTileElements((tile & 0xFF) * 32, (tile >> 8) * 32); e != nullptr; ++e) {
        if (EntranceIs(*e) && EntranceRideGet(*e) == ride) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

bool MazeExitReachable(uint8_t rideIndex, TrackPosition* nearest) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return true;
    for (int s = 0; s < RideStationCount; ++s) {
        if (ride->stationStarts[s] == RideTileNone || ride->stationExits[s] == RideTileNone) continue;
        *nearest = {};
        if (!StationExitReachable(rideIndex, *ride, s, nearest)) return false;
    }
    return true;
}
