// The drawing area of datagen's pictures that need no depth (solid shapes that
// hide each other are drawn in DatagenSolid.h): palette indices (0 is
// transparent), drawn relative to an origin, with the primitives the pictures
// are made of. Tile images use the engine's projection (a 64 x 32
// tile diamond, one pixel per z unit), relative to the frame point and height
// a painter anchors the image at: frame (a, b, z) shows at (b - a, (a + b) / 2 - z).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "datagen/DatagenImageSet.h"

struct DatagenCanvas {
    int w, h;
    int ox, oy;               // the canvas pixel that drawing point (0, 0) falls on
    int clipTop = 0;          // rows above it are never drawn
    uint8_t stipple = 0;      // when set, a greyed picture: every pixel drawn is this colour, on alternate pixels only
    std::vector<uint8_t> px;  // row by row

    // The area a tile image is drawn in.
    DatagenCanvas() : DatagenCanvas(192, 256, 96, 176) {}
    DatagenCanvas(int width, int height, int originX = 0, int originY = 0)
        : w(width), h(height), ox(originX), oy(originY), px(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

    void Clear(uint8_t fill = 0) { std::memset(px.data(), fill, px.size()); }
    // A canvas pixel, unclipped and without the origin.
    uint8_t& At(int x, int y) { return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; }
    const uint8_t& At(int x, int y) const { return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; }

    void Put(int x, int y, uint8_t c) {
        x += ox;
        y += oy;
        if (x < 0 || y < clipTop || x >= w || y >= h) return;
        if (stipple) {
            if ((x + y) & 1) return;
            c = stipple;
        }
        At(x, y) = c;
    }
    // Corners inclusive.
    void Fill(int x0, int y0, int x1, int y1, uint8_t c) {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) Put(x, y, c);
    }
    // Evenly stepped along the longer axis.
    void Line(int x0, int y0, int x1, int y1, uint8_t c) {
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; i++) Put(x0 + (n ? (x1 - x0) * i / n : 0), y0 + (n ? (y1 - y0) * i / n : 0), c);
    }
    // Stepped point by point, each point with its right neighbour, for strokes that must not break up.
    void LineBold(int x0, int y0, int x1, int y1, uint8_t c) {
        const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y1 - y0 : y0 - y1;
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int error = dx - dy;
        for (;;) {
            Put(x0, y0, c);
            Put(x0 + 1, y0, c);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * error;
            if (e2 > -dy) {
                error -= dy;
                x0 += sx;
            }
            if (e2 < dx) {
                error += dx;
                y0 += sy;
            }
        }
    }
    // A disc a little rounder than radius r, so small ones do not come out square-edged.
    void Disc(int cx, int cy, int r, uint8_t c) {
        for (int y = -r; y <= r; y++)
            for (int x = -r; x <= r; x++)
                if (x * x + y * y <= r * r + r) Put(cx + x, cy + y, c);
    }
    // Every pixel within r of the centre.
    void DiscExact(double cx, double cy, double r, uint8_t c) {
        for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); y++)
            for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); x++)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Put(x, y, c);
    }
    // The one-pixel edge of Disc.
    void Ring(int cx, int cy, int r, uint8_t c) {
        for (int y = -r; y <= r; y++)
            for (int x = -r; x <= r; x++) {
                const int d = x * x + y * y;
                if (d <= r * r + r && d >= (r - 1) * (r - 1)) Put(cx + x, cy + y, c);
            }
    }
    // The pixels within r of the centre and beyond r - thickness.
    void RingExact(int cx, int cy, int r, int thickness, uint8_t c) {
        const int inner = (r - thickness) * (r - thickness);
        for (int y = -r; y <= r; y++)
            for (int x = -r; x <= r; x++) {
                const int d = x * x + y * y;
                if (d <= r * r && d > inner) Put(cx + x, cy + y, c);
            }
    }

    void Plot(float a, float b, float z, uint8_t c) {
        Put(static_cast<int>(std::floor(b - a)), static_cast<int>(std::floor((a + b) / 2 - z)), c);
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

    // A part of the canvas, in canvas pixels, as its own picture.
    Bytes Cut(int x0, int y0, int width, int height) const {
        Bytes out(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; y++)
            std::memcpy(&out[static_cast<size_t>(y) * static_cast<size_t>(width)], &At(x0, y0 + y), static_cast<size_t>(width));
        return out;
    }
    // The bounds of the drawn pixels, in canvas pixels; false when nothing was drawn.
    bool Drawn(int& x0, int& y0, int& x1, int& y1) const {
        x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (At(x, y)) {
                    x0 = x < x0 ? x : x0;
                    x1 = x > x1 ? x : x1;
                    y0 = y < y0 ? y : y0;
                    y1 = y > y1 ? y : y1;
                }
        return x1 >= 0;
    }
    // The drawn pixels cut to their bounds, with offsets back to the origin;
    // false, leaving the image as it was, when nothing was drawn.
    bool EmitIfDrawn(ImageSet& set, uint32_t image) const {
        int x0, y0, x1, y1;
        if (!Drawn(x0, y0, x1, y1)) return false;
        const Bytes out = Cut(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
        ImageRleSet(set, image, x1 - x0 + 1, y1 - y0 + 1, static_cast<int16_t>(x0 - ox), static_cast<int16_t>(y0 - oy), out.data());
        return true;
    }
    // As EmitIfDrawn, with a blank one-pixel image when nothing was drawn.
    void Emit(ImageSet& set, uint32_t image) const {
        if (EmitIfDrawn(set, image)) return;
        const uint8_t none = 0;
        ImageRleSet(set, image, 1, 1, 0, 0, &none);
    }
    // The whole canvas as an image drawn at (x, y).
    void EmitWhole(ImageSet& set, uint32_t image, int16_t x, int16_t y) const { ImageRleSet(set, image, w, h, x, y, px.data()); }
};

// Shade 0-11 of a ramp, clamped.
inline uint8_t DatagenShade(int ramp, int shade) {
    return DatagenRampShade(ramp, shade < 0 ? 0 : shade > 11 ? 11 : shade);
}
