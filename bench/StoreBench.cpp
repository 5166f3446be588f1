// Benchmarks of the stores: a map element inserted and removed, and a person
// sprite moved across tiles among 2,000.
#include <benchmark/benchmark.h>
#include <cstring>
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "world/MapInit.h"

// The game state is zeroed and the map initialised once, outside the timed loop; each iteration
// then inserts one element and removes it again.
static void MapElementInsertRemove(benchmark::State& state) {
    std::memset(&gGameState, 0, sizeof gGameState);
    MapInit();
    int tile = 0;
    for (auto _ : state) {
        // Tile counts columns 1-126 and then moves one row on, wrapping after 126 × 126
        // iterations; for tile 127, x = (1 + 1) × 32 = 64 and y = (1 + 1) × 32 = 64.
        int32_t x = (tile % 126 + 1) * 32, y = (tile / 126 % 126 + 1) * 32;
        ElementPoolEnsureSpace();
        MapElement* e = MapElementInsert(x, y, 60, 0x0F);
        e->typeDirection = MapElementTypePath << 2;
        MapElementRemove(e);
        ElementPoolCompactStep();
        ++tile;
    }
}
BENCHMARK(MapElementInsertRemove);

static void SpriteMoveAcrossTiles(benchmark::State& state) {
    std::memset(&gGameState, 0, sizeof gGameState);
    SpritesReset();
    // The 2,000 person sprites are scattered over 0-3999 at height 64; for i = 600, x = 4200 %
    // 4000 = 200 and y = 7800 % 4000 = 3800.
    for (int i = 0; i < 2000; ++i) {
        Sprite* s = SpriteCreate(false);
        s->type = SpriteTypePerson;
        SpriteMove(*s, (int16_t)(i * 7 % 4000), (int16_t)(i * 13 % 4000), 64);
    }
    int step = 0;
    for (auto _ : state) {
        // Step cycles through array slots 0-1999, moving each sprite 3 on in x and 1 on in y,
        // wrapping at 4000, at its own height.
        Sprite& s = gGameState.sprites[step % 2000];
        SpriteMove(s, (int16_t)((s.x + 3) % 4000), (int16_t)((s.y + 1) % 4000), s.z);
        ++step;
    }
}
BENCHMARK(SpriteMoveAcrossTiles);
