// The pixel loops of the image blitters, one per format and remap mode.
#include "render/DrawImageSpans.h"
#include "render/ColourRemap.h"
#include "render/DrawImage.h"
#include <cstring>

// Source 0 is transparent. step is the source stride, so at zoom z every 2^z-th pixel is sampled.
static void SpanCopyNonZero(uint8_t* dst, const uint8_t* src, int count, int step)
{
    for (int i = 0; i < count; i++) {
        uint8_t s = src[i * step];
        if (s)
            dst[i] = s;
    }
}

static void SpanRemapNonZero(uint8_t* dst, const uint8_t* src, int count, int step)
{
    const uint8_t* table = gDrawRemapState.table;
    for (int i = 0; i < count; i++) {
        // A remapped value of 0 is also left undrawn.
        uint8_t v = table[src[i * step]];
        if (v)
            dst[i] = v;
    }
}

// The source only masks the pixels; the existing destination pixel is recoloured through the
// table.
static void SpanTranslucentNonZero(uint8_t* dst, const uint8_t* src, int count, int step)
{
    const uint8_t* table = gDrawRemapState.table;
    for (int i = 0; i < count; i++)
        if (src[i * step])
            dst[i] = table[dst[i]];
}

// Indexed by [transparent][mode]. Opaque plain images only copy. Blend on transparent images
// reuses the remap loop.
const ImageSpanFn ImagePlainSpanTable[2][4] = {
    {ImageSpanCopy, nullptr, nullptr, nullptr},
    {SpanCopyNonZero, SpanRemapNonZero, SpanTranslucentNonZero, SpanRemapNonZero},
};

const ImageSpanFn ImageRleSpanTable[4] = {ImageSpanCopy, ImageSpanRemap, ImageSpanTranslucent, ImageSpanBlend};

// Any pixels reaching the target count as a hit, whatever their values.
static void PickAny(uint8_t*, const uint8_t*, int count, int)
{
    if (count > 0)
        gPickHit = 1;
}

static void PickNonZero(uint8_t*, const uint8_t* src, int count, int step)
{
    for (int i = 0; i < count; i++)
        if (src[i * step])
            gPickHit = 1;
}

static void PickRemapNonZero(uint8_t*, const uint8_t* src, int count, int step)
{
    for (int i = 0; i < count; i++)
        if (gDrawRemapState.table[src[i * step]])
            gPickHit = 1;
}

// Opaque images hit by covering the pixel. Transparent images need a non-zero source, or a
// non-zero source after the remap.
const ImageSpanFn ImagePlainPickTable[2][2] = {
    {PickAny, nullptr},
    {PickNonZero, PickRemapNonZero},
};
const ImageSpanFn ImageRlePick = PickAny;
