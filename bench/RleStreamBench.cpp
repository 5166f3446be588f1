// Benchmarks of saving and loading the park block: the run-length stream in
// memory and the busy park through a file, each against a memcpy of the block.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "bench/CpuClock.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/RleStream.h"
#include "engine/SavedGame.h"
#include "game/GameFrame.h"
#include "tests/BusyPark.h"
#include "ui/Window.h"

// Saving and loading the park block, beside a memcpy of the block timed in
// the same iterations: in memory over a park-like block, and through a file
// with the busy park (2,000 guests). "ratio" is the time against the memcpy;
// the goal is a park saved or loaded in at most 5 ms of one core ("goal",
// the time over 5 ms, 1 or less meets it).
namespace {

using Clock = CpuClock;
constexpr double GoalMs = 5.0;

// A GameState-sized block: mostly zero, with stretches of varied bytes and
// short runs, as a played park has.
std::vector<uint8_t> ParkLikeBlock()
{
    std::vector<uint8_t> block(sizeof(GameState), 0);
    uint32_t x = 12345;
    for (size_t i = 0; i < block.size() / 3; i++) {
        x = x * 1103515245u + 12345u;
        block[i] = (x >> 24) < 96 ? block[i ? i - 1 : 0] : static_cast<uint8_t>(x >> 16);
    }
    return block;
}

// Times work and a memcpy of size bytes in every iteration; sets the
// counters. Work that fails (returns false) ends the run with why().
template <class Work, class Why>
void AgainstMemcpy(benchmark::State& state, size_t size, double goalMs, Work work, Why why)
{
    std::vector<uint8_t> from(size, 1), to(size);
    double workUs = 0, copyUs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        const bool done = work();
        workUs += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        if (!done) {
            state.SkipWithError(why().c_str());
            return;
        }
        auto c0 = Clock::now();
        std::memcpy(to.data(), from.data(), size);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        copyUs += std::chrono::duration<double, std::micro>(Clock::now() - c0).count();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
    state.counters["memcpy_us"] = copyUs / double(state.iterations());
    state.counters["ratio"] = workUs / copyUs;
    if (goalMs > 0) state.counters["goal"] = workUs / double(state.iterations()) / (1000 * goalMs);
}

void EncodeBlock(benchmark::State& state, const std::vector<uint8_t>& block, double goalMs)
{
    std::vector<uint8_t> out(RleEncodedSizeMax(block.size()));
    size_t size = 0;
    AgainstMemcpy(
        state, block.size(), goalMs,
        [&] { return RleEncodeToMemory(block.data(), block.size(), RleKind::SavedGame, out.data(), out.size(), &size); },
        [] { return std::string("the block does not fit its encoding"); });
    state.counters["encoded"] = double(size);
}

void DecodeBlock(benchmark::State& state, const std::vector<uint8_t>& block, double goalMs)
{
    std::vector<uint8_t> file(RleEncodedSizeMax(block.size()));
    size_t size = 0;
    RleEncodeToMemory(block.data(), block.size(), RleKind::SavedGame, file.data(), file.size(), &size);
    std::vector<uint8_t> back(block.size());
    AgainstMemcpy(
        state, block.size(), goalMs,
        [&] {
            return RleDecodeFromMemory(file.data(), size, RleKind::SavedGame, back.data(), back.size()) ==
                   RleReadResult::Ok;
        },
        [] { return std::string("the encoded block does not decode"); });
}

void BM_RleEncodeZeroGameState(benchmark::State& state) { EncodeBlock(state, std::vector<uint8_t>(sizeof(GameState)), 0); }
void BM_RleEncodeParkLikeGameState(benchmark::State& state) { EncodeBlock(state, ParkLikeBlock(), GoalMs); }
void BM_RleDecodeZeroGameState(benchmark::State& state) { DecodeBlock(state, std::vector<uint8_t>(sizeof(GameState)), 0); }
void BM_RleDecodeParkLikeGameState(benchmark::State& state) { DecodeBlock(state, ParkLikeBlock(), GoalMs); }

// The busy park saved to a file as the game saves it (the park tidied, its
// element pool and sprite lists, checked and written: the game's own save),
// and loaded again with the loader's checks, which must accept it. In a
// memory-backed folder where there is one, so the disk's flush does not
// count. op 0 saves, 1 loads.
void BM_ParkFileSaveLoad(benchmark::State& state)
{
    WindowManagerReset();
    gIntroState = 0;
    gGameRunFlags = 0;
    gPauseFlags = 0;
    std::string error;
    if (!busy_park::Build({50, 25, 2000}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int t = 0; t < 1000; ++t) GameTick();
    // A folder of its own: a save clears its folder of the temporaries that
    // saves killed midway left, which another run's save may be writing.
    const std::filesystem::path shm = "/dev/shm";
    std::string folder = ((std::filesystem::exists(shm) ? shm : std::filesystem::temp_directory_path()) /
                          "qvn-bench-park-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no folder for the park");
        return;
    }
    const std::string path = folder + "/PARK.SV4";
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", path.c_str());
    // The save's checks leave why they refused the park; a write that failed
    // has its reason on standard error.
    const auto saveFailed = [] {
        return std::string("the game's save failed: ") +
               (GameStateRefusal()[0] ? GameStateRefusal() : "the file was not written");
    };
    static GameState loaded;
    if (!GameSave()) {
        state.SkipWithError(saveFailed().c_str());
    } else if (state.range(0) == 0) {
        AgainstMemcpy(state, sizeof(GameState), GoalMs, [] { return GameSave(); }, saveFailed);
    } else {
        AgainstMemcpy(state, sizeof(GameState), GoalMs,
                      [&] { return GameStateReadFile(path.c_str(), RleKind::SavedGame, loaded); },
                      [] { return std::string("the load was refused: ") + GameStateRefusal(); });
    }
    if (std::filesystem::exists(path)) state.counters["file"] = double(std::filesystem::file_size(path));
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_RleEncodeZeroGameState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RleEncodeParkLikeGameState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RleDecodeZeroGameState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RleDecodeParkLikeGameState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParkFileSaveLoad)->ArgName("op")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
