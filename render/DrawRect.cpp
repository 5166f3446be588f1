// Target clearing and rectangle fills.
#include "render/DrawRect.h"
#include "render/ColourRemap.h"
#include <algorithm>
#include <cstddef>
#include <cstring>

void DrawTargetClear(const DrawTarget& target, uint8_t colour)
{
    // Only width >> zoom bytes of each row are written. The lineSkip bytes between rows are
    // skipped by the stride.
    int width = target.width >> target.zoom;
    int height = target.height >> target.zoom;
    uint8_t* row = target.bits;
    for (int y = 0; y < height; y++, row += DrawTargetStride(target))
        memset(row, colour, width);
}

void DrawFillRect(const DrawTarget& target, int16_t left, int16_t right, int16_t top, int16_t bottom, uint32_t value)
{
    const DrawTarget& t = target;
    // Bounds are inclusive. A reversed rectangle, or one wholly outside the target, draws nothing.
    if (left > right || top > bottom || right < t.x || left >= t.x + t.width || bottom < t.y || top >= t.y + t.height)
        return;
    int x0 = std::max<int>(left, t.x) - t.x;
    int x1 = std::min<int>(right, t.x + t.width - 1) - t.x;  // inclusive, relative to the target
    int y0 = std::max<int>(top, t.y) - t.y;
    int y1 = std::min<int>(bottom, t.y + t.height - 1) - t.y;
    // The buffer holds only (width >> zoom) x (height >> zoom) pixels.
    int bufferWidth = t.width >> t.zoom;
    int bufferHeight = t.height >> t.zoom;
    int stride = DrawTargetStride(t);
    uint8_t colour = static_cast<uint8_t>(value);

    if (value & FillCheckerboard) {
        x1 = std::min(x1, bufferWidth - 1);
        y1 = std::min(y1, bufferHeight - 1);
        for (int y = y0; y <= y1; y++) {
            uint8_t* row = t.bits + static_cast<ptrdiff_t>(y) * stride;
            // Parity is taken from the pixel's distance to the rectangle's own left and top, so
            // its top-left corner is always coloured. With left at t.x + 3 and top at t.y, row 0
            // starts at x 3 and row 1 at x 4.
            int first = x0 + ((x0 + t.x - left + y + t.y - top) & 1);
            for (int x = first; x <= x1; x += 2)
                row[x] = colour;
        }
        return;
    }
    if (value & FillTranslucent) {
        size_t length;
        // Each pixel is replaced by the table entry its current colour indexes.
        const uint8_t* table = ColourRemapTableGet(value & 0x7F, &length);
        // The offsets are shifted down by zoom to give buffer pixels. At zoom 1, x0 4 and x1 11
        // give px 2 and a width of 4.
        int px = x0 >> t.zoom;
        int py = y0 >> t.zoom;
        int width = std::min((x1 - x0 + 1) >> t.zoom, bufferWidth - px);
        int height = std::min((y1 - y0 + 1) >> t.zoom, bufferHeight - py);
        for (int y = 0; y < height; y++) {
            uint8_t* row = t.bits + static_cast<ptrdiff_t>(py + y) * stride + px;
            for (int x = 0; x < width; x++)
                row[x] = table[row[x]];
        }
        return;
    }
    x1 = std::min(x1, bufferWidth - 1);
    y1 = std::min(y1, bufferHeight - 1);
    // The x0 <= x1 test keeps memset from getting a negative count when x0 lies past the buffer.
    for (int y = y0; y <= y1 && x0 <= x1; y++)
        memset(t.bits + static_cast<ptrdiff_t>(y) * stride + x0, colour, x1 - x0 + 1);
}
