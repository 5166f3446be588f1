// Benchmark of the busy park's frames in a real window on an X display
// (BusyParkInWindow): the whole process's processor time a frame.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <cstdlib>
#include <string>
#include "tests/BusyPark.h"
#include "datagen/Datagen.h"
#include "engine/GameFlags.h"
#include "game/GameFrame.h"
#include "render/ImageData.h"
#include "render/Palette.h"
#include "render/Screen.h"
#include "render/Viewport.h"
#include "ui/MainWindowsParts.h"
#include "ui/ScreenRefresh.h"
#include "ui/Window.h"
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include "zpk/host/sdl/WindowHost.h"

// The busy park (2,000 guests, running trains) in a real 1024 x 768 window
// on the X display named by DISPLAY (run it under Xvfb; skipped without
// one): each iteration is a frame as the game runs it, one tick, the dirty
// redraw, the colour cycle, the present and the event pump. Counted is the
// whole process's processor time (every thread, user and system) a frame;
// the goal is at most 5 ms ("goal" 1 or less meets it). With mode 1 the
// same frames show in the mode the game starts in, Full Screen 640 x 480
// scaled to the desktop; the goal there is at most 3 ms.
namespace {

double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double)(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (double)(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

bool WindowReady(bool fullScreen, int width, int height, std::string& error) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        error = "no X display (run under xvfb-run)";
        return false;
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("QVN_HEADLESS");
    gWindowStateFlags = {};
    if (!HostVideoStart()) {
        error = "no video";
        return false;
    }
    DisplayMetricsRead();
    if (DisplaySetMode(fullScreen ? DisplayModeFullScreen640x480 : DisplayModeWindowed) != 1) {
        error = "the mode does not start";
        return false;
    }
    HostWindowSizeSet(width, height);
    for (int i = 0; i < 200 && (gClientWidth != width || gClientHeight != height); i++) {
        HostEventsPump();
        timespec step{0, 5000000};
        nanosleep(&step, nullptr);
    }
    if (gClientWidth != width || gClientHeight != height || gScreenBuffer.width < width ||
        gScreenBuffer.height < height) {
        error = "the window is not of the frame's size (the desktop must be at least 1024 x 768)";
        return false;
    }
    return true;
}

void BusyParkInWindow(benchmark::State& state) {
    const bool fullScreen = state.range(0) != 0;
    const int width = fullScreen ? 640 : 1024, height = fullScreen ? 480 : 768;
    std::string error;
    static Bytes index, pixels;
    if (index.empty()) DatagenImagesBuild(index, pixels);
    if (!WindowReady(fullScreen, width, height, error)) {
        state.SkipWithError(error.c_str());
        DisplayShutdown();
        HostVideoStop();
        return;
    }
    if (!ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size())) {
        state.SkipWithError("the stand-in images do not load");
        return;
    }
    WindowManagerReset();
    gIntroState = 0;
    gGameRunFlags = 0;
    gPauseFlags = 0;
    if (!busy_park::Build({50, 25, 2000}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int t = 0; t < 1000; ++t) GameTick();
    PaletteLoad();
    DisplaySync();
    Window* view = MainViewOpen(width, height);
    if (!view) {
        state.SkipWithError("no main view");
        return;
    }
    // The middle of the park, at zoom 0.
    ViewportScrollToMapPosition(*view, 64 * 32, 34 * 32, busy_park::Land * 8);
    ScreenInvalidateAll();
    int frames = 0;
    const double cpu0 = ProcessCpuMs();
    for (auto _ : state) {
        gFrameDeltaMs = FrameMinimumMs;
        gUnpausedTimeMs += FrameMinimumMs;
        DisplaySync();
        GameTick();
        ScreenDrawFrame();
        PaletteUpdate();
        DisplayPresent();
        HostEventsPump();
        frames++;
    }
    const double cpuMs = (ProcessCpuMs() - cpu0) / frames;
    state.counters["process_cpu_ms"] = cpuMs;
    state.counters["goal"] = cpuMs / (fullScreen ? 3.0 : 5.0);
    WindowManagerReset();
    DisplayShutdown();
    HostVideoStop();
    ImageDataUnload();
}
BENCHMARK(BusyParkInWindow)->ArgName("fullscreen")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace
