// DrawTarget: the rectangle of a pixel buffer that a drawing routine writes into.
#pragma once
#include <cstdint>

// For a view target x, y, width and height are view units: the buffer holds
// (width >> zoom) x (height >> zoom) pixels, each standing for 2^zoom units.
struct DrawTarget {
    uint8_t* bits;      // the target's first pixel
    int16_t x;          // coordinates that first pixel stands for
    int16_t y;
    uint16_t width;
    uint16_t height;
    uint16_t lineSkip;  // bytes from the end of one row to the start of the next
    uint16_t zoom;      // 0-2
};

// Bytes from one row of the target's buffer to the next.
inline int DrawTargetStride(const DrawTarget& t) { return (t.width >> t.zoom) + t.lineSkip; }
