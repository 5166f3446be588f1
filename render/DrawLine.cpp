// Lines drawn as horizontal runs, each clipped to the target's pixels.
#include "render/DrawLine.h"
#include <algorithm>
#include <cstdlib>
#include <cstddef>
#include <cstring>

// Columns first..last (either order) on one row.
static void LineRunDraw(const DrawTarget& t, int row, int first, int last, uint8_t colour)
{
    // Clipping uses the buffer's pixel counts (width >> zoom, height >> zoom), and columns and
    // rows are taken as pixel offsets from t.x and t.y. For example, first 12, last 5 and t.x 8
    // give a = 0 and b = 4, so five bytes are set.
    int bufferWidth = t.width >> t.zoom;
    int bufferHeight = t.height >> t.zoom;
    int y = row - t.y;
    if (y < 0 || y >= bufferHeight)
        return;
    int a = std::max(std::min(first, last) - t.x, 0);
    int b = std::min(std::max(first, last) - t.x, bufferWidth - 1);
    if (a > b)
        return;
    memset(t.bits + static_cast<ptrdiff_t>(y) * DrawTargetStride(t) + a, colour, b - a + 1);
}

void DrawLine(const DrawTarget& target, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour)
{
    const DrawTarget& t = target;
    int right = t.x + t.width;
    int bottom = t.y + t.height;
    // This quick rejection only drops lines with both ends beyond the same edge. LineRunDraw does
    // the exact clipping.
    if ((x0 < t.x && x1 < t.x) || (y0 < t.y && y1 < t.y) || (x0 > right && x1 > right) || (y0 > bottom && y1 > bottom))
        return;
    int dx = std::abs(x1 - x0);
    int dy = std::abs(y1 - y0);
    if (dx == 0 && dy == 0)
        return;
    int sx = x1 >= x0 ? 1 : -1;
    int sy = y1 >= y0 ? 1 : -1;
    if (dx >= dy) {
        // A line to the right covers x0 .. x1 - 1, to the left x0 - 1 down to x1.
        int column = sx > 0 ? x0 : x0 - 1;
        int runStart = column;
        int row = y0;
        // Starting the error at minus half of dx puts each row change near the middle of its step.
        // For (0,0) to (4,2) the error starts at -2, and the loop draws row 0 at columns 0..1 and
        // row 1 at columns 2..3, leaving the end point unset.
        int error = -(dx / 2);
        for (int i = 0; i < dx; i++) {
            error += dy;
            if (error > 0) {
                error -= dx;
                LineRunDraw(t, row, runStart, column, colour);
                row += sy;
                runStart = column + sx;
            }
            column += sx;
        }
        // Column is one past the last covered column, so the trailing run ends at column - sx.
        // When runStart equals column, nothing is left to draw.
        if (runStart != column)
            LineRunDraw(t, row, runStart, column - sx, colour);
        return;
    }
    int column = x0;
    int error = -(dy / 2);
    // A steep line sets one pixel on each of dy rows, starting at y0, so row y1 itself is not
    // drawn. A leftward line moves its column before drawing, and a rightward line moves it after.
    for (int i = 0, row = y0; i < dy; i++, row += sy) {
        error += dx;
        if (sx < 0 && error > 0) {
            error -= dy;
            column--;
        }
        LineRunDraw(t, row, column, column, colour);
        if (sx > 0 && error > 0) {
            error -= dy;
            column++;
        }
    }
}
