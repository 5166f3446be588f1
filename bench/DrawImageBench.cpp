// Benchmark of drawing one 64 x 64 row-run image at zoom 0.
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>
#include "render/DrawImage.h"
#include "render/ImageData.h"

// A 64 x 64 row-run sprite (a filled disc, two runs a row) drawn at zoom 0.
static void BM_DrawRleSpriteZoom0(benchmark::State& state)
{
    // Builds a 64 x 64 disc as row-run data: first a table of one 16-bit little-endian offset a
    // row, then each row's two runs of pixels.
    const int size = 64;
    std::vector<uint8_t> data(size * 2);
    for (int y = 0; y < size; y++) {
        // Each row's offset is where its runs start, counted from the start of the data, table
        // included.
        uint16_t offset = static_cast<uint16_t>(data.size());
        data[y * 2] = offset & 0xFF;
        data[y * 2 + 1] = offset >> 8;
        // Measured in half pixels from the disc's centre: row 0 gives dy -63, and half grows while
        // (2*half)^2 + 3969 < 4096, stopping at 6, so that row is 12 pixels wide from x 26.
        int dy = 2 * y + 1 - size, half = 0;
        while ((2 * half) * (2 * half) + dy * dy < size * size)
            half++;
        int left = size / 2 - half, width = half;
        for (int run = 0; run < 2; run++) {
            // Each run is a width byte, its start column, then its pixels; only the second run
            // carries the 0x80 bit.
            data.push_back(static_cast<uint8_t>(width | (run ? 0x80 : 0)));
            data.push_back(static_cast<uint8_t>(left + run * width));
            for (int i = 0; i < width; i++)
                data.push_back(static_cast<uint8_t>(20 + i));
        }
    }
    // The entry goes in the index's second slot, so it is image 1, its pixels at offset 0 of the
    // data.
    std::vector<uint8_t> index(ImageIndexFileSize, 0);
    ImageEntry entry{0, size, size, 0, 0, ImageFlagRle, 0};
    memcpy(index.data() + sizeof(ImageEntry), &entry, sizeof(entry));
    ImageDataLoadFromMemory(index.data(), index.size(), data.data(), data.size());
    std::vector<uint8_t> screen(640 * 480);
    DrawTarget target{screen.data(), 0, 0, 640, 480, 0, 0};
    for (auto _ : state) {
        DrawImage(target, 1, 100, 100);
        benchmark::DoNotOptimize(screen.data());
    }
    ImageDataUnload();
}
BENCHMARK(BM_DrawRleSpriteZoom0);
