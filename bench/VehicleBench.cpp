// Benchmark of the trains' tick: eight wooden coasters running 3-car trains.
#include <benchmark/benchmark.h>
#include <cstring>
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "game/GameCommandTable.h"
#include "game/SimHooks.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/RideMeasurement.h"
#include "rides/RideUpdate.h"
#include "rides/TrackCommands.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/Vehicle.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "world/Surface.h"

// Eight wooden coasters, each a loop of 12 station tiles and long straights,
// every one running as many 3-car trains as its station allows.
namespace {

// Land height in base units; track is laid at z = Land × 4 = 16, which TrackAt compares back as
// base height 4.
constexpr int Land = 4;

// Walks the tile's elements from its first, returning the first track element at the given base
// height; the walk stops after the element MapElementRunEnds marks as the tile's last, and gives
// nullptr when none matched.
MapElement* TrackAt(int32_t x, int32_t y, uint8_t base) {
    for (MapElement* e = MapGetTileElements(x, y); e != nullptr; ++e) {
        if (TrackElementIs(*e) && e->baseHeight == base) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

// Creates the ride, then lays a closed loop from (x, y) in direction 0: 12 station pieces, a left
// curve, 8 straights, a curve, 12 straights, a curve, 8 straights and a last curve. It returns
// false at the first command that fails.
bool Coaster(int32_t x, int32_t y) {
    RideCreateParams create{RideTypeWoodenCoaster, 0xEE};
    if (GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply, &create) != 0) return false;
    const uint8_t ride = create.newRide;
    const int32_t z = Land * 4;
    TrackJoint at{x, y, z, 0};
    auto place = [&](uint8_t type, int count) {
        for (int i = 0; i < count; i++) {
            TrackPlaceParams p{static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), static_cast<int16_t>(at.z), ride,
                               type, at.direction, 0, 0};
            if (GameCommandExecute(GameCommandTrackPlace, GameCommandFlagApply, &p) == GameCommandFailure) return false;
            // The piece just placed is found by its height in base units (z 16 gives 4), and its
            // end joint is written into at, which becomes the start of the next piece.
            if (!TrackPieceEndJoint(*TrackAt(at.x, at.y, static_cast<uint8_t>(at.z / 4)), at.x, at.y, &at)) return false;
        }
        return true;
    };
    const int stations = 12, side = 8;
    if (!place(TrackStationFront, stations) || !place(TrackLeftCurve, 1) || !place(TrackLevel, side) ||
        !place(TrackLeftCurve, 1) || !place(TrackLevel, stations) || !place(TrackLeftCurve, 1) ||
        !place(TrackLevel, side) || !place(TrackLeftCurve, 1))
        return false;
    // The entrance goes one tile west and one south of the start tile, and the exit two tiles west
    // and one north.
    RideEntrancePlaceParams entrance{static_cast<int16_t>(x - 32), static_cast<int16_t>(y + 32), ride, 0, 3, 0};
    RideEntrancePlaceParams exit{static_cast<int16_t>(x - 64), static_cast<int16_t>(y - 32), ride, 1, 1, 0};
    if (GameCommandExecute(GameCommandRideEntrancePlace, GameCommandFlagApply, &entrance) != 0) return false;
    if (GameCommandExecute(GameCommandRideEntrancePlace, GameCommandFlagApply, &exit) != 0) return false;
    Ride& r = gGameState.rides[ride];
    // Twelve 3-car trains are requested; RideUpdateTrainLimits is then run on that request before
    // the ride is opened.
    r.requestedTrains = 12;
    r.requestedCars = 3;
    RideUpdateTrainLimits(ride);
    RideSetStatusParams open{ride, RideStatusOpen};
    return GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &open) == 0;
}

// Every tile gets one flat owned surface element at height Land that ends its run; the entries
// past the map's tiles have their first 8 bytes set to 0xFF. The tile index is then rebuilt, the
// command table and hooks installed, the game unpaused and the cash made ample before the coasters
// are laid.
void ParkBuild() {
    std::memset(&gGameState, 0, sizeof gGameState);
    static const MapElement flat = {0x00, MapElementFlagLast, Land, Land, {0, 0, 0, SurfaceLandOwned}};
    for (int i = 0; i < MapTileCount; ++i) gGameState.elementPool[i] = flat;
    for (int i = MapTileCount; i < ElementPoolSize; ++i) std::memset(&gGameState.elementPool[i], 0xFF, 8);
    MapRebuildTileIndex();
    RidesReset();
    SpritesReset();
    GameCommandTableInstall();
    SimHooksInstall();
    gPauseFlags = 0;
    gGameState.park.cash = 100000000;
    // The coasters sit on a 4 × 2 grid 24 tiles apart; for i = 5 the start is tile (44, 44), so x
    // = y = 44 × 32 = 1408.
    for (int i = 0; i < 8; i++) Coaster((20 + (i % 4) * 24) * 32, (20 + (i / 4) * 24) * 32);
}

void BM_TrainsTick(benchmark::State& state) {
    ParkBuild();
    // These 500 ticks run before the timed loop, so they are not counted.
    for (int t = 0; t < 500; t++) VehiclesUpdate();  // trains spread out
    for (auto _ : state) {
        // Each timed tick advances the scenario tick count, then updates vehicles, rides and ride
        // measurements in that order.
        gGameState.scenarioTicks++;
        VehiclesUpdate();
        RidesUpdate();
        RideMeasurementsUpdate();
    }
    state.counters["trains"] = SpriteListCount(SpriteListTrainHeads);
    // kIsRate divides the iteration count by the elapsed seconds, giving ticks per second.
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrainsTick);

}  // namespace
