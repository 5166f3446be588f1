// Benchmark of a 1024 x 768 view of a stand-in park's land painted, sorted and
// drawn with the real land painter, at zooms 0 and 2.
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>
#include "datagen/Datagen.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "render/ImageData.h"
#include "render/Paint.h"
#include "render/ViewportPaint.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "world/MapInit.h"

// A whole 1024 x 768 view of a stand-in park's land (every park is a full
// 128 x 128 map; this is the first), painted with the real land painter and
// the stand-in images, sorted and drawn.
namespace {

struct LandBenchScene {
    Bytes index, pixels;
    LandBenchScene() {
        DatagenImagesBuild(index, pixels);
        ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size());
        std::memset(&gGameState, 0, sizeof gGameState);
        gGameState.randomState[0] = 0x5C4A0000u + DatagenScenarios[0].number * 0x9E37u;
        gGameState.randomState[1] = 0x0000B17Eu ^ (static_cast<uint32_t>(DatagenScenarios[0].number) << 20);
        SpritesReset();
        MapInit();
        DatagenLandShape(DatagenScenarios[0].number);
        gGameState.weather.gloom = 0;
        gMapSelection = MapSelection{};
        gViewRotation = 0;
    }
    ~LandBenchScene() { ImageDataUnload(); }
};

void BM_LandPaint1024x768(benchmark::State& state) {
    LandBenchScene scene;
    uint8_t zoom = (uint8_t)state.range(0);
    std::vector<uint8_t> screen(1024 * 768);
    DrawTarget target{screen.data(), 0, 0, 1024, 768, 0, 0};
    uint16_t vw = (uint16_t)(1024 << zoom), vh = (uint16_t)(768 << zoom);
    Viewport vp{1024, 768, 0, 0, 0, 0, vw, vh, zoom, 0};
    ViewPoint at = ViewportCentreOn(vp, 64 * 32, 64 * 32, 80);
    vp.viewX = (int16_t)at.x;
    vp.viewY = (int16_t)at.y;
    for (auto _ : state) {
        ViewportPaint(vp, target);
        benchmark::DoNotOptimize(screen.data());
    }
}
BENCHMARK(BM_LandPaint1024x768)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
