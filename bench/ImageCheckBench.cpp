// Benchmark of the start-up image check: the stand-in image set loaded from
// memory, its index copied into the table and every entry checked against the
// pixel data.
#include <benchmark/benchmark.h>
#include <chrono>
#include "bench/CpuClock.h"
#include "datagen/Datagen.h"
#include "render/ImageData.h"

// The stand-in set's index and pixel data (some 38,000 row-run images, 17.8 MB),
// loaded as the game loads them at start. Counted is the thread's processor
// time a load, and the check's work a byte of the pixel data (work_per_byte).
static void ImageDataCheckStandIn(benchmark::State& state)
{
    static Bytes index, pixels;
    if (index.empty()) DatagenImagesBuild(index, pixels);
    double us = 0;
    for (auto _ : state) {
        const auto t0 = CpuClock::now();
        const bool loaded = ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size());
        us += std::chrono::duration<double, std::micro>(CpuClock::now() - t0).count();
        if (!loaded || ImageDataRejectedCount() != 0) {
            state.SkipWithError("the stand-in images do not load whole");
            break;
        }
    }
    state.counters["cpu_us"] = us / static_cast<double>(state.iterations());
    state.counters["work_per_byte"] = static_cast<double>(ImageDataCheckWork()) / static_cast<double>(pixels.size());
    ImageDataUnload();
}
BENCHMARK(ImageDataCheckStandIn)->Unit(benchmark::kMillisecond);
