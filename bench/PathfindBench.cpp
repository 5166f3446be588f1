// Benchmark of one junction search of the path finder across a 64 x 64 grid of
// footpaths.
#include <benchmark/benchmark.h>
#include <cstring>
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "people/PersonPath.h"
#include "engine/PathElement.h"
#include "world/Surface.h"

// A junction search on a grid of footpaths: rows and columns every fourth
// tile over 64 x 64 tiles, goal in the far corner, staff budget.
namespace {

void GridBuild()
{
    std::memset(&gGameState, 0, sizeof gGameState);
    int slot = 0;
    auto onGrid = [](int x, int y) { return x < 64 && y < 64 && (x % 4 == 0 || y % 4 == 0); };
    for (int tile = 0; tile < MapTileCount; ++tile) {
        const int x = tile % MapSize, y = tile / MapSize;
        MapElement& surface = gGameState.elementPool[slot++];
        surface = MapElement{0, 0x0F, 8, 8, {0, 0, 0, SurfaceLandOwned}};
        if (!onGrid(x, y)) {
            surface.flags |= MapElementFlagLast;
            continue;
        }
        uint8_t edges = 0;
        const int off[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        for (int d = 0; d < 4; ++d)
            if (x + off[d][0] >= 0 && y + off[d][1] >= 0 && onGrid(x + off[d][0], y + off[d][1])) edges |= 1 << d;
        gGameState.elementPool[slot++] =
            MapElement{MapElementTypePath << 2, MapElementFlagLast | 0x0F, 8, 16, {1 << 4, 0, edges, PathRideNone}};
    }
    for (int i = slot; i < ElementPoolSize; ++i) std::memset(&gGameState.elementPool[i], 0xFF, 8);
    MapRebuildTileIndex();
}

void PathfindGrid(benchmark::State& state)
{
    GridBuild();
    Person staff{};
    staff.personKind = PersonKindStaff;
    for (auto _ : state) {
        staff.goalTile = PersonGoalNone;
        gPersonGoalX = 60 * 32;
        gPersonGoalY = 60 * 32;
        gPersonGoalZ = 8;
        gPersonSearchMode = PersonSearchModeRide;
        benchmark::DoNotOptimize(PersonChooseDirection(&staff, 4 * 32, 4 * 32, 8));
    }
}
BENCHMARK(PathfindGrid);

}  // namespace
