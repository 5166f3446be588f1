// Benchmarks of whole game ticks of the busy park: with no view open
// (BusyParkTicks) and with the main view open and flushed (BusyParkTicksWithView).
#include <benchmark/benchmark.h>
#include <chrono>
#include "bench/CpuClock.h"
#include <string>
#include "tests/BusyPark.h"
#include "engine/GameFlags.h"
#include "game/GameFrame.h"
#include "render/Screen.h"
#include "ui/MainWindows.h"
#include "ui/MainWindowsParts.h"
#include "ui/ScreenRefresh.h"
#include "ui/Window.h"

// Whole game ticks of a busy park: 50 running coasters, 25 stalls and the
// given number of guests. The goals: 2,000 guests at 1000x real time (31 us
// a tick), 1,000 guests at 15 us. "goal" is the time against the goal: 1 or
// less meets it. BusyParkTicksWithView runs them as the game does, with the
// main view open at zoom 0 over the park on a 1024 x 768 screen, each tick's
// marks flushed from the dirty grid as the frame flushes them (nothing is
// drawn): 31 us with 2,000 guests, 62 us with 4,000 (500x real time).
namespace {

constexpr int WarmUpTicks = 2000;
// A fixed window after the warm-up, so every run measures the same ticks:
// guests still walk between the rides then, and the cost changes as they board.
constexpr int MeasuredTicks = 4000;

// The busy park built afresh, the game running and no window open.
bool BusyParkStart(benchmark::State& state, int guests) {
    WindowManagerReset();
    gIntroState = 0;
    gGameRunFlags = 0;
    gPauseFlags = 0;
    std::string error;
    if (busy_park::Build({50, 25, guests}, error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

void BusyParkTicks(benchmark::State& state) {
    const int guests = static_cast<int>(state.range(0));
    if (!BusyParkStart(state, guests)) return;
    for (int t = 0; t < WarmUpTicks; ++t) GameTick();
    const auto start = CpuClock::now();
    for (auto _ : state) GameTick();
    const double us =
        std::chrono::duration<double, std::micro>(CpuClock::now() - start).count() / state.iterations();
    state.counters["us/tick"] = us;
    state.counters["guests"] = gGameState.park.guestsInPark;
    const double goalUs = guests >= 2000 ? 31.0 : guests >= 1000 ? 15.0 : 0.0;
    if (goalUs > 0) state.counters["goal"] = us / goalUs;
}
BENCHMARK(BusyParkTicks)->Arg(0)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(MeasuredTicks)->Unit(benchmark::kMicrosecond);

void BusyParkTicksWithView(benchmark::State& state) {
    const int guests = static_cast<int>(state.range(0));
    if (!BusyParkStart(state, guests)) return;
    constexpr int Width = 1024, Height = 768;
    gScreenSize = {Width, Height};
    DirtyGridLayout(Width, Height);
    Window* view = MainViewOpen(Width, Height);
    if (!view || !view->viewport) {
        state.SkipWithError("no main view");
        return;
    }
    // The middle of the park, as the busy view benchmark shows it.
    const int32_t wx = 64 * 32, wy = 34 * 32, wz = busy_park::Land * 8;
    const Viewport& v = *view->viewport;
    MainViewPlaceSet({wy - wx - v.viewWidth / 2, (wx + wy) / 2 - wz - v.viewHeight / 2, v.viewWidth, v.viewHeight, 0, 0});
    for (int t = 0; t < WarmUpTicks; ++t) {
        GameTick();
        ScreenFlushDirty();
    }
    const auto start = CpuClock::now();
    for (auto _ : state) {
        GameTick();
        ScreenFlushDirty();
    }
    const double us =
        std::chrono::duration<double, std::micro>(CpuClock::now() - start).count() / state.iterations();
    state.counters["us/tick"] = us;
    state.counters["guests"] = gGameState.park.guestsInPark;
    state.counters["goal"] = us / (guests >= 4000 ? 62.0 : 31.0);
    WindowManagerReset();
}
BENCHMARK(BusyParkTicksWithView)->Arg(2000)->Arg(4000)->Iterations(MeasuredTicks)->Unit(benchmark::kMicrosecond);

}  // namespace
