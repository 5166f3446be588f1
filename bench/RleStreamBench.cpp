// Benchmarks of saving and loading the park block: the run-length stream in
// memory and the busy park through a file, each against a memcpy of the block.
#include <benchmark/benchmark.h>
#include <unistd.h>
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

// Times work and a memcpy of size bytes in every iteration; sets the counters.
template <class Work>
void AgainstMemcpy(benchmark::State& state, size_t size, double goalMs, Work work)
{
    std::vector<uint8_t> from(size, 1), to(size);
    double workUs = 0, copyUs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        work();
        workUs += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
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
    AgainstMemcpy(state, block.size(), goalMs, [&] {
        RleEncodeToMemory(block.data(), block.size(), RleKind::SavedGame, out.data(), out.size(), &size);
        benchmark::DoNotOptimize(out.data());
    });
    state.counters["encoded"] = double(size);
}

void DecodeBlock(benchmark::State& state, const std::vector<uint8_t>& block, double goalMs)
{
    std::vector<uint8_t> file(RleEncodedSizeMax(block.size()));
    size_t size = 0;
    RleEncodeToMemory(block.data(), block.size(), RleKind::SavedGame, file.data(), file.size(), &size);
    std::vector<uint8_t> back(block.size());
    AgainstMemcpy(state, block.size(), goalMs, [&] {
        RleReadResult result = RleDecodeFromMemory(file.data(), size, RleKind::SavedGame, back.data(), back.size());
        benchmark::DoNotOptimize(result);
    });
}

void BM_RleEncodeZeroGameState(benchmark::State& state) { EncodeBlock(state, std::vector<uint8_t>(sizeof(GameState)), 0); }
void BM_RleEncodeParkLikeGameState(benchmark::State& state) { EncodeBlock(state, ParkLikeBlock(), GoalMs); }
void BM_RleDecodeZeroGameState(benchmark::State& state) { DecodeBlock(state, std::vector<uint8_t>(sizeof(GameState)), 0); }
void BM_RleDecodeParkLikeGameState(benchmark::State& state) { DecodeBlock(state, ParkLikeBlock(), GoalMs); }

// The busy park saved to a file and loaded again as the game does it (the
// load with its checks), in a memory-backed folder where there is one so the
// disk's flush does not count. op 0 saves, 1 loads.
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
    const std::filesystem::path folder = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    // A file of its own, so that two runs at once do not write over each other.
    std::string path = (folder / "qvn-bench-park-XXXXXX.SV4").string();
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0) {
        state.SkipWithError("no temporary file for the park");
        return;
    }
    close(fd);
    if (!GameStateWriteFile(path.c_str(), RleKind::SavedGame, gGameState)) {
        std::filesystem::remove(path);
        state.SkipWithError("the park cannot be saved");
        return;
    }
    static GameState loaded;
    if (state.range(0) == 0) {
        AgainstMemcpy(state, sizeof(GameState), GoalMs,
                      [&] { benchmark::DoNotOptimize(GameStateWriteFile(path.c_str(), RleKind::SavedGame, gGameState)); });
    } else {
        AgainstMemcpy(state, sizeof(GameState), GoalMs,
                      [&] { benchmark::DoNotOptimize(GameStateReadFile(path.c_str(), RleKind::SavedGame, loaded)); });
    }
    state.counters["file"] = double(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_RleEncodeZeroGameState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RleEncodeParkLikeGameState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RleDecodeZeroGameState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RleDecodeParkLikeGameState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParkFileSaveLoad)->ArgName("op")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
