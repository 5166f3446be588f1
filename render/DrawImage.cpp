// Image drawing: set-up from the ImageId, the zoom paths, clipping and
// sampling; the pixel loops are picked from the span tables.
#include "render/DrawImage.h"
#include "render/ColourRemap.h"
#include "render/DrawImageSpans.h"
#include "render/ImageData.h"
#include <algorithm>
#include <cstddef>

uint8_t gPickHit;
// Holds one unpacked LZ image; the next LZ draw overwrites it.
static uint8_t gImageLzScratch[ImageLzScratchSize];
// The destination for pick blits, whose span functions never write.
static uint8_t gPickDummyPixel;

struct ImageBlit {
    const DrawTarget* target;
    uint8_t mode;
    bool pick;
};

// f must be a power of two. It rounds toward negative infinity; for example, -5 with f 4 gives -8.
static int FloorToMultiple(int value, int f) { return value & ~(f - 1); }

static void BlitPlain(const ImageBlit& blit, const ImageEntry& entry, const uint8_t* pixels, int left, int top,
                      int drop, int rowEnd, int rowBegin, ImageSpanFn span)
{
    const DrawTarget& t = *blit.target;
    const int z = t.zoom, f = 1 << z;
    // The right edge is trimmed to a whole number of target pixels, each of which covers f view
    // units.
    int targetRight = t.x + ((t.width >> z) << z);
    int u0 = std::max(left, static_cast<int>(t.x));
    int u1 = std::min(left + static_cast<int>(entry.width), targetRight);
    if (u0 >= u1)
        return;
    // Every quotient below is of a non-negative value by 2^zoom: a shift.
    int columns = (u1 - u0) >> z;
    int rows = (rowEnd - rowBegin) >> z;
    if (columns <= 0)
        return;
    int stride = DrawTargetStride(t);
    for (int r = 0; r < rows; r++) {
        int v = rowBegin + r * f;
        const uint8_t* src = pixels + static_cast<size_t>(drop + v - top) * entry.width + (u0 - left);
        uint8_t* dst = t.bits + static_cast<ptrdiff_t>((v - t.y) >> z) * stride + ((u0 - t.x) >> z);
        span(dst, src, columns, f);
    }
}

// The row walk of row-run data. Inlined into each fixed zoom and remap
// mode below, where z is a constant and the span loop is inlined.
template <typename Span>
[[gnu::always_inline]] inline void BlitRleRows(const DrawTarget& t, int z, const uint8_t* data, int left, int top,
                                               int drop, int rowEnd, int rowBegin, Span span)
{
    const int f = 1 << z;
    int targetLeft = t.x;
    int targetRight = t.x + ((t.width >> z) << z);
    int stride = DrawTargetStride(t);
    for (int v = rowBegin; v < rowEnd; v += f) {
        int row = drop + v - top;
        // Row data begins with one 16-bit little-endian offset per row, giving where that row's
        // runs start.
        const uint8_t* run = data + (data[row * 2] | (data[row * 2 + 1] << 8));
        // Every quotient below is of a non-negative value by 2^zoom: a shift.
        uint8_t* rowDst = t.bits + static_cast<ptrdiff_t>((v - t.y) >> z) * stride;
        for (;;) {
            // The header's low 7 bits are the pixel count, and its high bit marks the row's last
            // run. The next byte is the run's start column.
            uint8_t header = run[0];
            int count = header & 0x7F;
            int u = left + run[1];
            const uint8_t* src = run + 2;
            run += 2 + count;
            // Start the run at the next column that is a multiple of f.
            int lead = (-u) & (f - 1);
            u += lead;
            src += lead;
            count -= lead;
            if (count > 0 && u < targetLeft) {
                // The skip is rounded up to a multiple of f. For example, targetLeft 10, u 4 and f
                // 4 give a skip of 8, so u becomes 12.
                int skip = ((targetLeft - u + f - 1) >> z) << z;
                u += skip;
                src += skip;
                count -= skip;
            }
            if (count > 0 && u < targetRight) {
                // The count is rounded up to whole target pixels and limited to the room left in
                // the target.
                int pixels = std::min((count + f - 1) >> z, (targetRight - u) >> z);
                span(rowDst + ((u - targetLeft) >> z), src, pixels, f);
            }
            if (header & 0x80)
                break;
        }
    }
}

using RleBlitFn = void (*)(const DrawTarget& t, const uint8_t* data, int left, int top, int drop, int rowEnd,
                           int rowBegin);

// Each zoom and mode pair becomes its own function, so z is constant and the span is inlined.
template <int Z, int Mode>
static void BlitRleFixed(const DrawTarget& t, const uint8_t* data, int left, int top, int drop, int rowEnd,
                         int rowBegin)
{
    BlitRleRows(t, Z, data, left, top, drop, rowEnd, rowBegin,
                [](uint8_t* dst, const uint8_t* src, int count, int step) {
                    if constexpr (Mode == DrawRemapNone)
                        ImageSpanCopy(dst, src, count, step);
                    else if constexpr (Mode == DrawRemapRemap)
                        ImageSpanRemap(dst, src, count, step);
                    else if constexpr (Mode == DrawRemapTranslucent)
                        ImageSpanTranslucent(dst, src, count, step);
                    else
                        ImageSpanBlend(dst, src, count, step);
                });
}

template <int Z>
constexpr RleBlitFn RleBlitRow[4] = {BlitRleFixed<Z, 0>, BlitRleFixed<Z, 1>, BlitRleFixed<Z, 2>, BlitRleFixed<Z, 3>};
// [zoom][remap mode]
static const RleBlitFn* const RleBlitTable[3] = {RleBlitRow<0>, RleBlitRow<1>, RleBlitRow<2>};

static void ImageBlitAt(const ImageBlit& blit, uint32_t image, int x, int y)
{
    const DrawTarget& t = *blit.target;
    const ImageEntry* entry = ImageEntryGet(image);
    size_t length;
    const uint8_t* data = ImagePixelsGet(image, &length);
    // Images are not drawn at zoom levels above 2.
    if (entry == nullptr || data == nullptr || t.zoom > 2)
        return;
    if (t.zoom > 0) {
        if (entry->flags & ImageFlagNoZoom)
            return;
        // Such an image draws its half-size image into a target with halved coordinates and one
        // less zoom. For example, a zoom 2 target at x 64 becomes zoom 1 at x 32.
        if (entry->flags & ImageFlagHalfSize) {
            DrawTarget half = t;
            half.x = static_cast<int16_t>(t.x >> 1);
            half.y = static_cast<int16_t>(t.y >> 1);
            half.width = t.width >> 1;
            half.height = t.height >> 1;
            half.zoom = t.zoom - 1;
            ImageBlit inner = blit;
            inner.target = &half;
            ImageBlitAt(inner, entry->halfSizeImage, x >> 1, y >> 1);
            return;
        }
    }
    int f = 1 << t.zoom;
    bool rle = entry->flags & ImageFlagRle;
    bool transparent = entry->flags & ImageFlagTransparent;
    ImageSpanFn span;
    // Plain opaque images draw only at zoom 0. A null span, which is an opaque plain image with
    // any remap, draws nothing.
    if (rle)
        span = blit.pick ? ImageRlePick : ImageRleSpanTable[blit.mode];
    else if (!transparent && t.zoom > 0)
        return;
    else
        span = blit.pick ? ImagePlainPickTable[transparent][blit.mode & 1] : ImagePlainSpanTable[transparent][blit.mode];
    if (span == nullptr)
        return;

    // Rows past a whole multiple of f are dropped from the top. For example, height 10 with f 4
    // gives drop 2, and source rows 2-9 are covered.
    int drop = entry->height & (f - 1);
    int left = FloorToMultiple(x + entry->xOffset, f);
    int top = FloorToMultiple(y + entry->yOffset, f);
    int targetBottom = t.y + ((t.height >> t.zoom) << t.zoom);
    int rowBegin = std::max(top, static_cast<int>(t.y));
    int rowEnd = std::min(top + entry->height - drop, targetBottom);
    if (rowBegin >= rowEnd)
        return;
    if (rle) {
        // Picks use the generic row walk with a runtime zoom, while drawing uses the fixed table.
        if (blit.pick)
            BlitRleRows(t, t.zoom, data, left, top, drop, rowEnd, rowBegin, span);
        else
            RleBlitTable[t.zoom][blit.mode & 3](t, data, left, top, drop, rowEnd, rowBegin);
        return;
    }
    if (entry->flags & ImageFlagLz) {
        // LZ images are unpacked into scratch first; an image too large or failing to unpack is
        // not drawn.
        size_t size = static_cast<size_t>(entry->width) * entry->height;
        if (size > sizeof(gImageLzScratch) || !ImageLzUnpack(data, length, gImageLzScratch, size))
            return;
        data = gImageLzScratch;
    }
    BlitPlain(blit, *entry, data, left, top, drop, rowEnd, rowBegin, span);
}

void DrawImageWithRemap(const DrawTarget& target, uint32_t imageId, int32_t x, int32_t y)
{
    ImageBlit blit{&target, gDrawRemapState.mode, false};
    ImageBlitAt(blit, imageId & ImageIdNumberMask, x, y);
}

void DrawImage(const DrawTarget& target, uint32_t imageId, int32_t x, int32_t y)
{
    DrawRemapStateFromImageId(imageId);
    DrawImageWithRemap(target, imageId, x, y);
}

bool DrawImagePick(const DrawTarget& target, uint32_t imageId, int32_t x, int32_t y)
{
    gPickHit = 0;
    // Pick ignores the translucent and two-colour flags.
    uint32_t id = imageId & ~(ImageIdTranslucent | ImageIdTwoColour);
    DrawRemapStateFromImageId(id);
    // One pixel of the target: 2^zoom view units square.
    DrawTarget point = target;
    point.bits = &gPickDummyPixel;
    // The single target pixel covers 2^zoom view units, with zoom capped at 2.
    point.width = static_cast<uint16_t>(1 << std::min<int>(target.zoom, 2));
    point.height = point.width;
    point.lineSkip = 0;
    // The pick remaps only when the ImageIdRemap bit is set.
    ImageBlit blit{&point, static_cast<uint8_t>((id & ImageIdRemap) ? DrawRemapRemap : DrawRemapNone), true};
    ImageBlitAt(blit, id & ImageIdNumberMask, x, y);
    return gPickHit != 0;
}
