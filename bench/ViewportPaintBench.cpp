// Benchmark of a whole 1024 x 768 view painted, sorted and drawn over stand-in
// land and scenery elements, at zooms 0 and 2.
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>
#include "tests/ImageFixture.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "render/Paint.h"
#include "render/ViewportPaint.h"
#include "world/MapInit.h"

// A whole 1024 x 768 view painted, sorted and drawn. Land painting stands in
// as a tile diamond per surface and a tall image per scenery element, so the
// list, the sort and the drawing carry a real park's load.
namespace {

constexpr uint32_t BenchLandImage = 100;
constexpr uint32_t BenchTreeImage = 101;

void BenchLandPaint(MapElement& element, uint8_t, int32_t z) {
    PaintInteractionSet(ViewportInteractionSurface, &element);
    PaintAddImageAsParent(BenchLandImage, 0, 0, (int16_t)z, 32, 32, -1);
}

void BenchTreePaint(MapElement& element, uint8_t, int32_t z) {
    PaintInteractionSet(ViewportInteractionScenery, &element);
    gPaintBoxOffset = {12, 12, (int16_t)z};
    if (PaintAddImageAsParentWithBox(BenchTreeImage, 16, 16, (int16_t)z, 8, 8, 40)) PaintAttachImage(BenchTreeImage, 2, -4);
}

struct BenchScene {
    ImageFixture images;
    ElementPainter saved[7];
    BenchScene() {
        std::vector<std::vector<std::pair<int, std::vector<uint8_t>>>> rows;
        for (int y = 0; y < 32; ++y) {
            int half = y < 16 ? 2 * (y + 1) : 2 * (32 - y);
            rows.push_back({{32 - half, std::vector<uint8_t>(2 * half, (uint8_t)(60 + (y & 3)))}});
        }
        images.Add(BenchLandImage, 64, 32, -32, 0, ImageFlagRle | ImageFlagTransparent, RleBuild(rows));
        images.Add(BenchTreeImage, 16, 48, -8, -40, 0, std::vector<uint8_t>(16 * 48, 90));
        images.Load();
        std::memset(&gGameState, 0, sizeof gGameState);
        MapInit();
        SpritesReset();
        gGameState.weather.gloom = 0;
        for (int ty = 1; ty < MapSize - 1; ++ty)
            for (int tx = 1; tx < MapSize - 1; ++tx) {
                MapElement* land = MapGetTileElements(tx * 32, ty * 32);
                land->baseHeight = (uint8_t)(4 + ((tx / 8 + ty / 8) & 3) * 2);
                land->clearanceHeight = land->baseHeight;
                if ((tx * 7 + ty * 3) % 5 == 0) {
                    MapElement* tree = MapElementInsert(tx * 32, ty * 32, (uint8_t)(land->baseHeight + 1), 0x0F);
                    if (!tree) continue;
                    tree->typeDirection = MapElementTypeSmallScenery << 2;
                    tree->clearanceHeight = (uint8_t)(tree->baseHeight + 12);
                }
            }
        std::memcpy(saved, ElementPaintTable, sizeof saved);
        ElementPaintTable[MapElementTypeSurface] = BenchLandPaint;
        ElementPaintTable[MapElementTypeSmallScenery] = BenchTreePaint;
    }
    ~BenchScene() {
        std::memcpy(ElementPaintTable, saved, sizeof saved);
        ImageDataUnload();
    }
};

void BM_ViewportPaint1024x768(benchmark::State& state) {
    BenchScene scene;
    uint8_t zoom = (uint8_t)state.range(0);
    std::vector<uint8_t> screen(1024 * 768);
    DrawTarget target{screen.data(), 0, 0, 1024, 768, 0, 0};
    uint16_t vw = (uint16_t)(1024 << zoom), vh = (uint16_t)(768 << zoom);
    // Centred on the middle of the map in rotation 0: view (0, 2048).
    Viewport vp{1024, 768, 0, 0, (int16_t)(-vw / 2), (int16_t)(2048 - vh / 2), vw, vh, zoom, 0};
    for (auto _ : state) {
        ViewportPaint(vp, target);
        benchmark::DoNotOptimize(screen.data());
    }
}
BENCHMARK(BM_ViewportPaint1024x768)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
