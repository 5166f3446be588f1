// Benchmark of drawing a 1024 x 768 view of the busy park at zooms 0, 1 and 2,
// against a memcpy of the 8-bit frame.
#include <benchmark/benchmark.h>
#include <chrono>
#include "bench/CpuClock.h"
#include <cstring>
#include <string>
#include <vector>
#include "tests/BusyPark.h"
#include "datagen/Datagen.h"
#include "engine/GameFlags.h"
#include "game/GameFrame.h"
#include "render/ImageData.h"
#include "render/ViewportPaint.h"
#include "render/Viewport.h"
#include "ui/Window.h"

// A busy 1024 x 768 view drawn at zooms 0, 1 and 2: the busy park with its
// 2,000 guests and running trains over the stand-in images, beside a memcpy
// of the 8-bit frame timed in the same iterations. "ratio" is the drawing
// against the memcpy; the goal is at most 60 at zoom 0, where the game
// redraws most, and 200 at zooms 1 and 2 ("goal" 1 or less meets it).
namespace {

constexpr int Width = 1024, Height = 768;
using Clock = CpuClock;

bool SceneReady(std::string& error) {
    static Bytes index, pixels;
    if (index.empty()) DatagenImagesBuild(index, pixels);
    if (!ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size())) {
        error = "the stand-in images do not load";
        return false;
    }
    WindowManagerReset();
    gIntroState = 0;
    gGameRunFlags = 0;
    gPauseFlags = 0;
    if (!busy_park::Build({50, 25, 2000}, error)) return false;
    for (int t = 0; t < 1000; ++t) GameTick();
    return true;
}

void BusyView1024x768(benchmark::State& state) {
    const uint8_t zoom = (uint8_t)state.range(0);
    std::string error;
    if (!SceneReady(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<uint8_t> screen((size_t)Width * Height), copy((size_t)Width * Height);
    DrawTarget target{screen.data(), 0, 0, Width, Height, 0, 0};
    const uint16_t vw = (uint16_t)(Width << zoom), vh = (uint16_t)(Height << zoom);
    // The middle of the park in rotation 0: tile (64, 34) at the paths' height.
    const int32_t wx = 64 * 32, wy = 34 * 32, wz = busy_park::Land * 8;
    const int32_t sx = wy - wx, sy = (wx + wy) / 2 - wz;
    Viewport vp{Width, Height, 0, 0, (int16_t)(sx - vw / 2), (int16_t)(sy - vh / 2), vw, vh, zoom, 0};
    double paintUs = 0, copyUs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        ViewportPaint(vp, target);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
        paintUs += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        state.PauseTiming();
        auto c0 = Clock::now();
        std::memcpy(copy.data(), screen.data(), screen.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        copyUs += std::chrono::duration<double, std::micro>(Clock::now() - c0).count();
        state.ResumeTiming();
    }
    state.counters["memcpy_us"] = copyUs / (double)state.iterations();
    state.counters["ratio"] = paintUs / copyUs;
    state.counters["goal"] = paintUs / copyUs / (zoom == 0 ? 60.0 : 200.0);
    ImageDataUnload();
}
BENCHMARK(BusyView1024x768)->ArgName("zoom")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
