// The span writers of the image blitters, as tables by pixel format and remap mode.
#pragma once
#include <cstdint>
#include <cstddef>

// Writes count pixels to dst[0..count-1] from src[0], src[step], ...
using ImageSpanFn = void (*)(uint8_t* dst, const uint8_t* src, int count, int step);

// Plain data, [colour 0 transparent][remap mode]; null: nothing is drawn.
extern const ImageSpanFn ImagePlainSpanTable[2][4];
// Row-run data, [remap mode].
extern const ImageSpanFn ImageRleSpanTable[4];
// The pick: [transparent][remap bit] for plain data, and row-run data.
extern const ImageSpanFn ImagePlainPickTable[2][2];
extern const ImageSpanFn ImageRlePick;
