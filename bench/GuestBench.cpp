// Benchmark of game ticks with 2,000 guests walking and queuing on a path grid
// that covers the whole map.
#include <benchmark/benchmark.h>
#include <cstring>
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "people/Guest.h"
#include "people/GuestRide.h"
#include "people/Person.h"
#include "rides/Ride.h"
#include "engine/PathElement.h"
#include "world/Surface.h"

// Ticks per second with 2,000 guests in a park that fills the whole map: a
// footpath grid every fourth tile, and queue lines for 16 open rides on which
// a tenth of the guests queue.
namespace {

// The guests, the rides given open queue lines, and the height of both the land and the paths.
constexpr int GuestCount = 2000;
constexpr int RideCountUsed = 16;
constexpr int Land = 8;

// Keeps off the map's outer tiles, so every neighbour that ParkBuild tests stays inside the 128 x
// 128 map.
bool OnGrid(int x, int y) { return x >= 1 && y >= 1 && x < 127 && y < 127 && (x % 4 == 0 || y % 4 == 0); }
// The queue lines: the column segment y 1-3 above every eighth grid column.
bool OnQueue(int x, int y) { return y >= 1 && y <= 3 && x % 8 == 4 && x / 8 < RideCountUsed; }

// Writes the element pool tile by tile and then rebuilds the tile index from it, so it must run
// before any guest is made.
void ParkBuild()
{
    std::memset(&gGameState, 0, sizeof gGameState);
    int slot = 0;
    // Every tile gets a surface; only grid tiles get a path above it, and each tile's last element
    // carries the last flag.
    for (int tile = 0; tile < MapTileCount; ++tile) {
        const int x = tile % MapSize, y = tile / MapSize;
        MapElement& surface = gGameState.elementPool[slot++];
        surface = MapElement{0, 0x0F, Land, Land, {0, 0, 0, SurfaceLandOwned}};
        if (!OnGrid(x, y)) {
            surface.flags |= MapElementFlagLast;
            continue;
        }
        uint8_t edges = 0;
        // Edge bits in order -x, +y, +x, -y, set where the neighbour is also path.
        const int off[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        for (int d = 0; d < 4; ++d)
            if (OnGrid(x + off[d][0], y + off[d][1])) edges |= 1 << d;
        const bool queue = OnQueue(x, y);
        // Tile (12, 2) is a queue: its path names ride 12 / 8 = 1.
        gGameState.elementPool[slot++] = MapElement{
            MapElementTypePath << 2, MapElementFlagLast | 0x0F, Land, Land + 8,
            {static_cast<uint8_t>(queue ? 0 : 1 << 4), 0, edges, static_cast<uint8_t>(queue ? x / 8 : PathRideNone)}};
    }
    // Pool slots past the written tiles are filled with 0xFF bytes.
    for (int i = slot; i < ElementPoolSize; ++i) std::memset(&gGameState.elementPool[i], 0xFF, 8);
    MapRebuildTileIndex();
    SpritesReset();
    RidesReset();
    // Open rides with no stations, entrances, exits, trains or ratings.
    for (int r = 0; r < RideCountUsed; ++r) {
        Ride& ride = gGameState.rides[r];
        ride.type = RideTypeWoodenCoaster;
        ride.status = RideStatusOpen;
        for (int s = 0; s < RideStationCount; ++s) {
            ride.stationStarts[s] = ride.stationEntrances[s] = ride.stationExits[s] = RideTileNone;
            ride.queueHeads[s] = SpriteIndexNone;
        }
        for (uint16_t& t : ride.trainHeads) t = 0xFFFF;
        ride.excitement = ride.intensity = ride.nausea = RideRatingNone;
        ride.value = RideValueNone;
    }
    // A fixed seed, so every run makes the same walks.
    gGameState.randomState[0] = 0x2468ace0;
    gGameState.randomState[1] = 0x13579bdf;
    gGameState.park.guestInitialCash = 0;
    for (int i = 0; i < GuestCount; ++i) {
        // Guest 10 queues at tile (12, 1), on ride 1's line; the three rows of each line fill one
        // after the other.
        const bool queuing = i % 10 == 0;
        int tx, ty;
        if (queuing) {
            tx = 4 + 8 * ((i / 10) % RideCountUsed);
            ty = 1 + (i / 10 / RideCountUsed) % 3;
        } else {
            // Spread along the rows of the grid.
            tx = 1 + (i * 7) % 126;
            // Guest 1 walks from tile (8, 4); rows run from 4 to 124, all on the grid.
            ty = 4 * (1 + (i / 126) % 31);
        }
        Sprite* s = GuestCreate(static_cast<int16_t>(tx * 32 + 16), static_cast<int16_t>(ty * 32 + 16), Land * 4);
        // Creation stops at the first failure, so fewer guests may exist; the "guests" counter
        // counts the person list.
        if (!s) break;
        Person* gRecord = SpriteAsPerson(*s);
        if (!gRecord) break;
        Person& g = *gRecord;
        g.outsidePark = 0;
        g.nextTileX = static_cast<uint16_t>(tx * 32);
        g.nextTileY = static_cast<uint16_t>(ty * 32);
        g.nextTileZ = Land;
        g.nextTileSlope = 0;
        // The destination is the guest's own position.
        g.destinationX = static_cast<uint16_t>(g.x);
        g.destinationY = static_cast<uint16_t>(g.y);
        g.walkDirection = static_cast<uint8_t>(i & 3);
        PersonStateChange(g, PersonStateWalking);
        // Station 0 of the ride whose line the guest stands on.
        if (queuing) GuestJoinQueue(g, static_cast<uint8_t>(tx / 8), 0, PersonRideStepQueueLine);
    }
    gGameState.park.guestsInPark = GuestCount;
    gGameState.park.guestsHeadingForPark = 0;
}

// A tick here is only the persons' update and the tick counter, not a whole game tick.
void GuestTicks(benchmark::State& state)
{
    ParkBuild();
    for (auto _ : state) {
        PersonsUpdate();
        ++gGameState.scenarioTicks;
    }
    // Items a second then reads as ticks a second.
    state.SetItemsProcessed(state.iterations());  // ticks
    state.counters["guests"] = SpriteListCount(SpriteListPersons);
}
BENCHMARK(GuestTicks)->Unit(benchmark::kMicrosecond);

}  // namespace
