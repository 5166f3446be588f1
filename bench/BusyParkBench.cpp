#include <benchmark/benchmark.h>
#include <chrono>
#include "bench/CpuClock.h"
#include <string>
#include "tests/BusyPark.h"
#include "engine/GameFlags.h"
#include "game/GameFrame.h"
#include "ui/Window.h"

// Whole game ticks of a busy park: 50 running coasters, 25 stalls and the
// given number of guests. The goals: 2,000 guests at 1000x real time (31 us
// a tick), 1,000 guests at 15 us. "goal" is the time against the goal: 1 or
// less meets it.
namespace {

constexpr int WarmUpTicks = 2000;
// A fixed window after the warm-up, so every run measures the same ticks:
// guests still walk between the rides then, and the cost changes as they board.
constexpr int MeasuredTicks = 4000;

void BusyParkTicks(benchmark::State& state) {
    const int guests = static_cast<int>(state.range(0));
    WindowManagerReset();
    gIntroState = 0;
    gGameRunFlags = 0;
    gPauseFlags = 0;
    std::string error;
    if (!busy_park::Build({50, 25, guests}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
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

}  // namespace
