// The span writers of the image blitters, as tables by pixel format and remap mode.
#pragma once
#include <cstdint>
#include <cstddef>
#include <cstring>
#include "render/ColourRemap.h"

// Writes count pixels to dst[0..count-1] from src[0], src[step], ...
using ImageSpanFn = void (*)(uint8_t* dst, const uint8_t* src, int count, int step);

// A run is at most 127 pixels and most rows drawn are short: fixed-size copies, the
// last one overlapping the one before, spare the start-up cost of a general
// copy (the source never overlaps the target).
inline void ImageSpanCopyShort(uint8_t* dst, const uint8_t* src, int count)
{
    if (count >= 16) {
        for (int i = 0; i + 16 < count; i += 16)
            memcpy(dst + i, src + i, 16);
        memcpy(dst + count - 16, src + count - 16, 16);
    } else if (count >= 8) {
        memcpy(dst, src, 8);
        memcpy(dst + count - 8, src + count - 8, 8);
    } else if (count >= 4) {
        memcpy(dst, src, 4);
        memcpy(dst + count - 4, src + count - 4, 4);
    } else if (count >= 2) {
        memcpy(dst, src, 2);
        memcpy(dst + count - 2, src + count - 2, 2);
    } else if (count == 1) {
        dst[0] = src[0];
    }
}

// The loops of row-run data by remap mode, here so that a blitter with a
// step known when compiling can have them inlined.
inline void ImageSpanCopy(uint8_t* dst, const uint8_t* src, int count, int step)
{
    if (step == 1) {
        ImageSpanCopyShort(dst, src, count);
        return;
    }
    for (int i = 0; i < count; i++)
        dst[i] = src[i * step];
}

inline void ImageSpanRemap(uint8_t* dst, const uint8_t* src, int count, int step)
{
    const uint8_t* table = gDrawRemapState.table;
    for (int i = 0; i < count; i++)
        dst[i] = table[src[i * step]];
}

inline void ImageSpanTranslucent(uint8_t* dst, const uint8_t*, int count, int)
{
    const uint8_t* table = gDrawRemapState.table;
    for (int i = 0; i < count; i++)
        dst[i] = table[dst[i]];
}

// A source 0, or a table too short for the source value, leaves the pixel.
inline void ImageSpanBlend(uint8_t* dst, const uint8_t* src, int count, int step)
{
    const uint8_t* table = gDrawRemapState.table;
    size_t length = gDrawRemapState.tableLength;
    for (int i = 0; i < count; i++) {
        uint8_t s = src[i * step];
        if (s == 0)
            continue;
        size_t at = (static_cast<size_t>(s) - 1) * 256 + dst[i];
        if (at < length)
            dst[i] = table[at];
    }
}

// Plain data, [colour 0 transparent][remap mode]; null: nothing is drawn.
extern const ImageSpanFn ImagePlainSpanTable[2][4];
// Row-run data, [remap mode].
extern const ImageSpanFn ImageRleSpanTable[4];
// The pick: [transparent][remap bit] for plain data, and row-run data.
extern const ImageSpanFn ImagePlainPickTable[2][2];
extern const ImageSpanFn ImageRlePick;
