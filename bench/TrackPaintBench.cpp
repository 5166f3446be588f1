// Benchmark of every wooden coaster track-paint routine run on one tile in
// every direction.
#include <benchmark/benchmark.h>
#include <cstring>
#include "datagen/Datagen.h"
#include "engine/GameState.h"
#include "render/ImageData.h"
#include "render/Paint.h"
#include "trackdraw/TrackPaintRows.h"

// Every wooden coaster routine, in every direction and tile, run on one tile
// with the stand-in images; the paint list is emptied between pieces.
namespace {

void BM_WoodenCoasterRoutines(benchmark::State& state) {
    Bytes index, pixels;
    DatagenImagesBuild(index, pixels);
    ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size());
    std::memset(&gGameState, 0, sizeof gGameState);
    static uint8_t none;
    gPaintTarget = DrawTarget{&none, -8000, -4000, 16000, 8000, 0, 0};
    TrackPaintTablesBuild();
    MapElement element{};
    element.typeDirection = MapElementTypeTrack << 2;
    int64_t runs = 0;
    for (auto _ : state) {
        for (int p = 0; p < WoodenCoasterPaintTable.count; ++p) {
            const TrackPaintDirectionTable* table = WoodenCoasterPaintTable.pieces[p];
            if (table == nullptr) continue;
            PaintSessionReset();
            for (uint8_t r = 0; r < 4; ++r)
                for (uint8_t t = 0; t < 16; ++t) {
                    PaintTileStateReset(2048, 2048);
                    gSupportBaseHeight = {16, 0};
                    TrackPaintContext c{&element, t, r, 64, nullptr, 2048, 2048, 0x20000000u, 0x20000000u};
                    TrackPaintRun(table->directions[r], c);
                    ++runs;
                }
        }
        benchmark::DoNotOptimize(gPaintLastEntry);
    }
    state.SetItemsProcessed(runs);
    ImageDataUnload();
}
BENCHMARK(BM_WoodenCoasterRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
