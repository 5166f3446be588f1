// A drawing area for images in the engine's projection (a 64 x 32 tile
// diamond, one pixel per z unit), relative to the frame point and height a
// painter anchors the image at: frame (a, b, z) shows at (b - a, (a + b) / 2 - z).
#pragma once
#include <cmath>
#include <cstring>
#include <vector>
#include "datagen/DatagenImageSet.h"

struct DatagenCanvas {
    static constexpr int W = 192, H = 256, OX = 96, OY = 176;
    uint8_t px[H][W];

    void Clear() { std::memset(px, 0, sizeof px); }
    void Put(int x, int y, uint8_t c) {
        x += OX;
        y += OY;
        if (x >= 0 && y >= 0 && x < W && y < H) px[y][x] = c;
    }
    void Plot(float a, float b, float z, uint8_t c) {
        Put((int)std::floor(b - a), (int)std::floor((a + b) / 2 - z), c);
    }
    // A solid box from (a0, b0, z0) to (a1, b1, z1): the two front faces and the top.
    void Box(float a0, float b0, float z0, float a1, float b1, float z1, uint8_t side, uint8_t front, uint8_t top) {
        for (float b = b0; b <= b1; b += 0.5f)
            for (float z = z0; z <= z1; z += 0.5f) Plot(a1, b, z, side);
        for (float a = a0; a <= a1; a += 0.5f)
            for (float z = z0; z <= z1; z += 0.5f) Plot(a, b1, z, front);
        for (float a = a0; a <= a1; a += 0.5f)
            for (float b = b0; b <= b1; b += 0.5f) Plot(a, b, z1, top);
    }
    // The drawn pixels cut to their bounds, with offsets back to the anchor.
    void Emit(ImageSet& set, uint32_t image) const {
        int x0 = W, y0 = H, x1 = -1, y1 = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (px[y][x]) {
                    x0 = x < x0 ? x : x0;
                    x1 = x > x1 ? x : x1;
                    y0 = y < y0 ? y : y0;
                    y1 = y > y1 ? y : y1;
                }
        if (x1 < 0) {
            uint8_t none = 0;
            ImageRleSet(set, image, 1, 1, 0, 0, &none);
            return;
        }
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        std::vector<uint8_t> out((size_t)w * (size_t)h);
        for (int y = 0; y < h; ++y) std::memcpy(&out[(size_t)y * (size_t)w], &px[y0 + y][x0], (size_t)w);
        ImageRleSet(set, image, w, h, (int16_t)(x0 - OX), (int16_t)(y0 - OY), out.data());
    }
};

// Shade 0-11 of a ramp, clamped.
inline uint8_t DatagenShade(int ramp, int shade) {
    return DatagenRampShade(ramp, shade < 0 ? 0 : shade > 11 ? 11 : shade);
}
