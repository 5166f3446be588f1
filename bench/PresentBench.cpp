// Benchmark of presenting a 1024 x 768 frame in a window, with and without a
// palette change, against a plain 8-to-32-bit conversion of the frame.
#include <benchmark/benchmark.h>
#include <chrono>
#include "bench/CpuClock.h"
#include <cstdlib>
#include <cstring>
#include <vector>
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include "zpk/host/sdl/WindowHost.h"

// Presenting a whole 1024 x 768 frame in a window of that size, with and
// without a palette change before it (the colour cycle changes the palette
// every frame), beside a plain scalar 8-to-32-bit conversion of the same
// frame timed in the same iterations. "ratio" is the present against the
// conversion; the goal is at most 2 ("goal" 1 or less meets it).
namespace {

constexpr int Width = 1024, Height = 768;

using Clock = CpuClock;

void Present1024x768(benchmark::State& state) {
    const bool paletteChange = state.range(0) != 0;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("QVN_HEADLESS");
    gWindowStateFlags = {};
    if (!HostVideoStart()) {
        state.SkipWithError("no video");
        return;
    }
    DisplayMetricsRead();
    if (DisplaySetMode(DisplayModeWindowed) != 1) {
        state.SkipWithError("no windowed mode");
        HostVideoStop();
        return;
    }
    WindowProcedure(MessageSize, SizeRestored, MessagePosition(Width, Height));
    if (gClientWidth != Width || gClientHeight != Height || gScreenBuffer.width < Width ||
        gScreenBuffer.height < Height) {
        state.SkipWithError("the window is not 1024 x 768");
        DisplayShutdown();
        HostVideoStop();
        return;
    }
    uint32_t seed = 12345;
    for (int y = 0; y < gScreenBuffer.height; y++)
        for (int x = 0; x < gScreenBuffer.width; x++) {
            seed = seed * 1103515245u + 12345u;
            gScreenBuffer.pixels[(size_t)y * gScreenBuffer.pitch + x] = (uint8_t)(seed >> 16);
        }
    PaletteColour colours[256];
    for (int i = 0; i < 256; i++) colours[i] = {(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(i * 3), 0};
    DisplaySetPaletteEntries(colours, 0, 256);

    // The reference: the same frame through a 256-entry table.
    uint32_t table[256];
    for (int i = 0; i < 256; i++) table[i] = 0xFF000000u | (uint32_t)i * 0x010203u;
    std::vector<uint32_t> converted((size_t)Width * Height);

    double presentUs = 0, scalarUs = 0;
    int cycle = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (paletteChange) {
            colours[10 + cycle % 200].red++;
            DisplaySetPaletteEntries(colours, 10, 236);
        }
        gDisplayWholeScreenChanged = 1;
        DisplayPresent();
        auto t1 = Clock::now();
        presentUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
        state.PauseTiming();
        table[cycle & 255] ^= 1;
        auto s0 = Clock::now();
        for (int y = 0; y < Height; y++) {
            const uint8_t* s = gScreenBuffer.pixels + (size_t)y * gScreenBuffer.pitch;
            uint32_t* d = converted.data() + (size_t)y * Width;
            for (int x = 0; x < Width; x++) d[x] = table[s[x]];
        }
        benchmark::DoNotOptimize(converted.data());
        benchmark::ClobberMemory();
        scalarUs += std::chrono::duration<double, std::micro>(Clock::now() - s0).count();
        state.ResumeTiming();
        cycle++;
    }
    const double n = (double)state.iterations();
    state.counters["present_us"] = presentUs / n;
    state.counters["scalar_us"] = scalarUs / n;
    state.counters["ratio"] = presentUs / scalarUs;
    if (paletteChange) state.counters["goal"] = presentUs / scalarUs / 2.0;
    DisplayShutdown();
    HostVideoStop();
}
BENCHMARK(Present1024x768)->ArgName("palette")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
