// Benchmarks of presenting frames on the dummy video driver: a 1024 x 768
// frame in a window and in full screen against a plain 8-to-32-bit
// conversion of the frame, and the default mode's frames in milliseconds.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <chrono>
#include "bench/CpuClock.h"
#include <cstdlib>
#include <cstring>
#include <vector>
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include "zpk/host/sdl/WindowHost.h"

// Presenting a 1024 x 768 frame, in a window of that size (mode 0) or in the
// full-screen mode of that size (mode 1), beside a plain scalar
// 8-to-32-bit conversion of the same frame timed in the same iterations.
// Frame 0 is the usual frame: the indices stay, the palette changes (the
// colour cycle changes it every frame) when P is 1. Frame 1 is a whole
// changed frame (scrolling, zooming, rotating the view): every block's
// indices differ from the last present. "ratio" is the present against the
// conversion; the goal ("goal" 1 or less meets it) is at most 0.4 for the
// usual frame with the palette change and at most 1.5 for a whole changed
// frame.
namespace {

constexpr int Width = 1024, Height = 768;

using Clock = CpuClock;

bool DisplayUp(uint32_t mode, int width, int height, const char*& error) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("QVN_HEADLESS");
    gWindowStateFlags = {};
    gWindowStateFlags.active = 1;
    if (!HostVideoStart()) {
        error = "no video";
        return false;
    }
    DisplayMetricsRead();
    if (DisplaySetMode(mode) != 1) {
        error = "the mode does not start";
        HostVideoStop();
        return false;
    }
    if (mode == DisplayModeWindowed) {
        HostWindowSizeSet(width, height);
        WindowProcedure(MessageSize, SizeRestored, MessagePosition(width, height));
    }
    gWindowStateFlags.active = 1;
    if (gClientWidth != width || gClientHeight != height || gScreenBuffer.width < width ||
        gScreenBuffer.height < height) {
        error = "the display is not of the frame's size";
        DisplayShutdown();
        HostVideoStop();
        return false;
    }
    return true;
}

// Noise of the buffer's size; frames draw from it at an offset.
std::vector<uint8_t> Noise(int width, int height) {
    std::vector<uint8_t> noise((size_t)width * height);
    uint32_t seed = 12345;
    for (uint8_t& b : noise) {
        seed = seed * 1103515245u + 12345u;
        b = (uint8_t)(seed >> 16);
    }
    return noise;
}

// The frame scrolled by `shift` pixels: every block differs from the last one.
void FrameDraw(const std::vector<uint8_t>& noise, int shift) {
    const int w = gScreenBuffer.width, h = gScreenBuffer.height;
    for (int y = 0; y < h; y++) {
        uint8_t* d = gScreenBuffer.pixels + (size_t)y * gScreenBuffer.pitch;
        const uint8_t* s = noise.data() + (size_t)y * w;
        std::memcpy(d, s + shift, (size_t)(w - shift));
        std::memcpy(d + (w - shift), s, (size_t)shift);
    }
}

// The display up in the mode, showing the first frame of noise through a
// palette of the given colours.
bool FirstFrameShow(uint32_t mode, int width, int height, std::vector<uint8_t>& noise, PaletteColour (&colours)[256],
                    const char*& error) {
    if (!DisplayUp(mode, width, height, error)) return false;
    noise = Noise(gScreenBuffer.width, gScreenBuffer.height);
    FrameDraw(noise, 0);
    for (int i = 0; i < 256; i++) colours[i] = {(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(i * 3), 0};
    DisplaySetPaletteEntries(colours, 0, 256);
    gDisplayWholeScreenChanged = 1;
    DisplayPresent();
    return true;
}

void Present1024x768(benchmark::State& state) {
    const uint32_t mode = state.range(0) ? DisplayModeFullScreen1024x768 : DisplayModeWindowed;
    const bool wholeFrame = state.range(1) != 0;
    const bool paletteChange = state.range(2) != 0;
    const char* error = nullptr;
    std::vector<uint8_t> noise;
    PaletteColour colours[256];
    if (!FirstFrameShow(mode, Width, Height, noise, colours, error)) {
        state.SkipWithError(error);
        return;
    }

    // The reference: the same frame through a 256-entry table.
    uint32_t table[256];
    for (int i = 0; i < 256; i++) table[i] = 0xFF000000u | (uint32_t)i * 0x010203u;
    std::vector<uint32_t> converted((size_t)Width * Height);

    double presentUs = 0, scalarUs = 0;
    int cycle = 0;
    for (auto _ : state) {
        if (wholeFrame) {
            state.PauseTiming();
            FrameDraw(noise, 1 + cycle % 63);
            state.ResumeTiming();
        }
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
    if (wholeFrame) state.counters["goal"] = presentUs / scalarUs / 1.5;
    else if (paletteChange) state.counters["goal"] = presentUs / scalarUs / 0.4;
    DisplayShutdown();
    HostVideoStop();
}
BENCHMARK(Present1024x768)
    ->ArgNames({"fullscreen", "whole", "palette"})
    ->Args({0, 0, 0})
    ->Args({0, 0, 1})
    ->Args({0, 1, 1})
    ->Args({1, 0, 1})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMicrosecond);

double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double)(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (double)(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The mode the game starts in, Full Screen 640 x 480 scaled to the desktop
// (the dummy driver's, 1024 x 768), without any GPU: each iteration is the
// present of a frame as the game makes them, the whole screen marked, the
// colour cycle changing 13 entries, 20 small rectangles drawn, and a whole
// changed frame (the view scrolled) every 8th. Counted is the whole
// process's processor time (every thread) a frame; the goal is at most 3 ms
// ("goal" 1 or less meets it).
void PresentDefaultMode(benchmark::State& state) {
    const char* error = nullptr;
    std::vector<uint8_t> noise;
    PaletteColour colours[256];
    if (!FirstFrameShow(DisplayModeFullScreen640x480, 640, 480, noise, colours, error)) {
        state.SkipWithError(error);
        return;
    }
    int frames = 0;
    const double cpu0 = ProcessCpuMs();
    for (auto _ : state) {
        if (frames % 8 == 7) {
            FrameDraw(noise, 1 + frames % 63);
        } else {
            for (int r = 0; r < 20; r++) {
                const int x = (frames * 37 + r * 101) % 600, y = (frames * 13 + r * 53) % 460;
                for (int row = y; row < y + 16; row++)
                    std::memset(gScreenBuffer.pixels + (size_t)row * gScreenBuffer.pitch + x, frames + r, 24);
            }
        }
        for (int i = 0; i < 13; i++) colours[230 + i].green += 3;
        DisplaySetPaletteEntries(colours, 10, 236);
        gDisplayWholeScreenChanged = 1;
        DisplayPresent();
        frames++;
    }
    const double cpuMs = (ProcessCpuMs() - cpu0) / frames;
    state.counters["process_cpu_ms"] = cpuMs;
    state.counters["goal"] = cpuMs / 3.0;
    DisplayShutdown();
    HostVideoStop();
}
BENCHMARK(PresentDefaultMode)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
