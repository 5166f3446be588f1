// The pixel loops of the image blitters, one per format and remap mode.
#include "render/DrawImageSpans.h"
#include "render/ColourRemap.h"
#include "render/DrawImage.h"
#include <cstring>

static void SpanCopy(uint8_t* dst, const uint8_t* src, int count, int step)
{
    if (step == 1) {
        memcpy(dst, src, count);
        return;
    }
    for (int i = 0; i < count; i++)
        dst[i] = src[i * step];
}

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
        uint8_t v = table[src[i * step]];
        if (v)
            dst[i] = v;
    }
}

static void SpanTranslucentNonZero(uint8_t* dst, const uint8_t* src, int count, int step)
{
    const uint8_t* table = gDrawRemapState.table;
    for (int i = 0; i < count; i++)
        if (src[i * step])
            dst[i] = table[dst[i]];
}

static void SpanRemap(uint8_t* dst, const uint8_t* src, int count, int step)
{
    const uint8_t* table = gDrawRemapState.table;
    for (int i = 0; i < count; i++)
        dst[i] = table[src[i * step]];
}

static void SpanTranslucent(uint8_t* dst, const uint8_t*, int count, int)
{
    const uint8_t* table = gDrawRemapState.table;
    for (int i = 0; i < count; i++)
        dst[i] = table[dst[i]];
}

// A source 0, or a table too short for the source value, leaves the pixel.
static void SpanBlend(uint8_t* dst, const uint8_t* src, int count, int step)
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

const ImageSpanFn ImagePlainSpanTable[2][4] = {
    {SpanCopy, nullptr, nullptr, nullptr},
    {SpanCopyNonZero, SpanRemapNonZero, SpanTranslucentNonZero, SpanRemapNonZero},
};

const ImageSpanFn ImageRleSpanTable[4] = {SpanCopy, SpanRemap, SpanTranslucent, SpanBlend};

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

const ImageSpanFn ImagePlainPickTable[2][2] = {
    {PickAny, nullptr},
    {PickNonZero, PickRemapNonZero},
};
const ImageSpanFn ImageRlePick = PickAny;
