// Small image sets built in memory for the drawing tests.
#pragma once
#include <cstring>
#include <vector>
#include "render/ImageData.h"
#include "render/DrawTarget.h"

struct ImageFixture {
    std::vector<uint8_t> index = std::vector<uint8_t>(ImageIndexFileSize, 0);
    std::vector<uint8_t> pixels;

    void Add(uint32_t image, uint16_t width, uint16_t height, int16_t xOffset, int16_t yOffset, uint16_t flags,
             const std::vector<uint8_t>& data, uint16_t half = 0)
    {
        ImageEntry e{static_cast<uint32_t>(pixels.size()), width, height, xOffset, yOffset, flags, half};
        memcpy(index.data() + image * sizeof(ImageEntry), &e, sizeof(e));
        pixels.insert(pixels.end(), data.begin(), data.end());
    }
    bool Load() { return ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size()); }
};

// A zeroed pixel buffer with a target over it.
struct TargetBuffer {
    std::vector<uint8_t> bits;
    DrawTarget target;
    TargetBuffer(int16_t x, int16_t y, uint16_t width, uint16_t height, uint16_t zoom = 0, uint16_t skip = 0)
        : bits(((width >> zoom) + skip) * (height >> zoom) + 1, 0)
    {
        target = {bits.data(), x, y, width, height, skip, zoom};
    }
    uint8_t At(int px, int py) const { return bits[py * DrawTargetStride(target) + px]; }
};

// Row-run data from rows of (column, pixels) runs.
inline std::vector<uint8_t> RleBuild(const std::vector<std::vector<std::pair<int, std::vector<uint8_t>>>>& rows)
{
    std::vector<uint8_t> runs;
    std::vector<uint8_t> out(rows.size() * 2);
    for (size_t r = 0; r < rows.size(); r++) {
        uint16_t offset = static_cast<uint16_t>(rows.size() * 2 + runs.size());
        out[r * 2] = offset & 0xFF;
        out[r * 2 + 1] = offset >> 8;
        for (size_t i = 0; i < rows[r].size(); i++) {
            const auto& run = rows[r][i];
            runs.push_back(static_cast<uint8_t>(run.second.size() | (i + 1 == rows[r].size() ? 0x80 : 0)));
            runs.push_back(static_cast<uint8_t>(run.first));
            runs.insert(runs.end(), run.second.begin(), run.second.end());
        }
        if (rows[r].empty()) {
            runs.push_back(0x80);
            runs.push_back(0);
        }
    }
    out.insert(out.end(), runs.begin(), runs.end());
    return out;
}

// Crafted row-run data within the format: an image of 32,767 rows, every row
// the same 256 runs of no pixels; its last run ends at the data's end, or
// one byte past it.
constexpr uint16_t RleSharedRowsHeight = 32767;
inline std::vector<uint8_t> RleSharedRows(bool lastRunPastTheEnd)
{
    constexpr size_t Runs = 256;
    constexpr uint16_t start = RleSharedRowsHeight * 2;
    std::vector<uint8_t> data;
    for (size_t row = 0; row < RleSharedRowsHeight; row++) data.insert(data.end(), {start & 0xFF, start >> 8});
    for (size_t run = 0; run + 1 < Runs; run++) data.insert(data.end(), {0x00, 0x00});
    data.insert(data.end(), {static_cast<uint8_t>(lastRunPastTheEnd ? 0x81 : 0x80), 0x00});
    return data;
}
