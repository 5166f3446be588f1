// Painting a viewport into a screen target, column by column.
#include <algorithm>
#include "render/ViewportPaint.h"
#include "render/Paint.h"
#include "render/DrawRect.h"
#include "engine/Weather.h"

// Level 0 holds 0, which ViewportPaintColumns reads as no overlay; each other entry is filled over
// a whole column after its sprites and before its text.
const uint32_t WeatherGloomFill[4] = {0, FillTranslucent | 42, FillTranslucent | 43, FillTranslucent | 40};

namespace {
// A view rectangle taller than this is split once, at top + 384: one 1000 units tall is painted as
// 384 and then 616.
constexpr int32_t BandHeight = 384;
constexpr uint8_t UndergroundClearColour = 10;
}  // namespace

// Clips the target to the viewport's screen rectangle and turns the clipped edges into view units;
// at zoom 1 with screenX 10 and viewX 500, screen x 20 becomes (10 << 1) + 500 = 520.
void ViewportPaint(const Viewport& viewport, const DrawTarget& target) {
    if (viewport.width == 0) return;
    int32_t left = std::max<int32_t>(target.x, viewport.screenX);
    int32_t top = std::max<int32_t>(target.y, viewport.screenY);
    int32_t right = std::min<int32_t>(target.x + target.width, viewport.screenX + viewport.width);
    int32_t bottom = std::min<int32_t>(target.y + target.height, viewport.screenY + viewport.height);
    // An empty overlap returns before a paint pass is begun or held.
    if (left >= right || top >= bottom) return;
    int zoom = viewport.zoom;
    auto viewXOf = [&](int32_t sx) { return ((sx - viewport.screenX) << zoom) + viewport.viewX; };
    auto viewYOf = [&](int32_t sy) { return ((sy - viewport.screenY) << zoom) + viewport.viewY; };
    int32_t vl = viewXOf(left), vr = viewXOf(right), vt = viewYOf(top), vb = viewYOf(bottom);
    // One pass for all the columns: nothing changes the map while they paint.
    PaintPassNext();
    gPaintPassHeld = true;
    if (vb - vt > BandHeight) {
        ViewportPaintColumns(viewport, target, vl, vt, vr, vt + BandHeight);
        ViewportPaintColumns(viewport, target, vl, vt + BandHeight, vr, vb);
    } else {
        ViewportPaintColumns(viewport, target, vl, vt, vr, vb);
    }
    gPaintPassHeld = false;
}

void ViewportPaintColumns(const Viewport& viewport, const DrawTarget& screen, int32_t left, int32_t top,
                          int32_t right, int32_t bottom) {
    gPaintViewFlags = viewport.flags;
    int zoom = viewport.zoom;
    // mask clears the low zoom bits: at zoom 2 it is ~3, so left 517 becomes 516 and a width of 14
    // becomes 12, keeping each edge on a whole screen pixel.
    int32_t mask = ~((1 << zoom) - 1);
    int32_t width = (right - left) & mask, height = (bottom - top) & mask;
    left &= mask;
    top &= mask;
    if (width <= 0 || height <= 0) return;
    // The screen pixel that shows the view point (left, top). A view position
    // that is not a multiple of 2^zoom shows its pixel at (position >> zoom), so
    // the rounded-down edge still lands inside the viewport.
    int32_t sx = (left >> zoom) - (viewport.viewX >> zoom) + viewport.screenX - screen.x;
    int32_t sy = (top >> zoom) - (viewport.viewY >> zoom) + viewport.screenY - screen.y;
    int32_t stride = DrawTargetStride(screen);
    uint8_t gloom = WeatherGloomGet() & 3;

    int32_t columnLeft = left, end = left + width;
    while (columnLeft < end) {
        // Columns end on multiples of 32 view units, so the first and last may be narrower: left
        // 40 to end 130 gives 40-64, 64-96, 96-128 and 128-130.
        int32_t columnRight = std::min(end, (columnLeft & ~31) + 32);
        DrawTarget column;
        column.bits = screen.bits + (ptrdiff_t)sy * stride + sx + ((columnLeft - left) >> zoom);
        column.x = (int16_t)columnLeft;
        column.y = (int16_t)top;
        column.width = (uint16_t)(columnRight - columnLeft);
        column.height = (uint16_t)height;
        column.zoom = (uint16_t)zoom;
        // Bytes from the end of one column row to the start of the next; the column is width >>
        // zoom screen pixels wide.
        column.lineSkip = (uint16_t)(stride - (column.width >> zoom));
        gPaintTarget = column;

        if (gPaintViewFlags & ViewFlagUnderground)
            DrawFillRect(column, column.x, (int16_t)(columnRight - 1), column.y, (int16_t)(top + height - 1),
                         UndergroundClearColour);
        // Every column repeats the whole session: tiles collected, sorted and drawn, then the
        // gloom fill, then text, which therefore sits above the fill.
        PaintSessionReset();
        ViewportPaintTiles();
        PaintListSort();
        PaintListDraw();
        if (WeatherGloomFill[gloom])
            DrawFillRect(column, column.x, (int16_t)(columnRight - 1), column.y, (int16_t)(top + height - 1),
                         WeatherGloomFill[gloom]);
        PaintTextDraw();
        columnLeft = columnRight;
    }
}
