#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>
#include "engine/GameState.h"
#include "engine/RleStream.h"

namespace {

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

void EncodeBlock(benchmark::State& state, const std::vector<uint8_t>& block)
{
    std::vector<uint8_t> out(RleEncodedSizeMax(block.size()));
    size_t size = 0;
    for (auto _ : state) {
        RleEncodeToMemory(block.data(), block.size(), RleKind::SavedGame, out.data(), out.size(), &size);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(block.size()));
    state.counters["encoded"] = double(size);
}

void DecodeBlock(benchmark::State& state, const std::vector<uint8_t>& block)
{
    std::vector<uint8_t> file(RleEncodedSizeMax(block.size()));
    size_t size = 0;
    RleEncodeToMemory(block.data(), block.size(), RleKind::SavedGame, file.data(), file.size(), &size);
    std::vector<uint8_t> back(block.size());
    for (auto _ : state) {
        RleReadResult result = RleDecodeFromMemory(file.data(), size, RleKind::SavedGame, back.data(), back.size());
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(block.size()));
}

void BM_RleEncodeZeroGameState(benchmark::State& state) { EncodeBlock(state, std::vector<uint8_t>(sizeof(GameState))); }
void BM_RleEncodeParkLikeGameState(benchmark::State& state) { EncodeBlock(state, ParkLikeBlock()); }
void BM_RleDecodeZeroGameState(benchmark::State& state) { DecodeBlock(state, std::vector<uint8_t>(sizeof(GameState))); }
void BM_RleDecodeParkLikeGameState(benchmark::State& state) { DecodeBlock(state, ParkLikeBlock()); }

}  // namespace

BENCHMARK(BM_RleEncodeZeroGameState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RleEncodeParkLikeGameState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RleDecodeZeroGameState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RleDecodeParkLikeGameState)->Unit(benchmark::kMillisecond);
