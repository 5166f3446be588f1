// The screen's pixels: its globals, the dirty grid, presenting, moving and
// filling screen blocks.
#include "render/Screen.h"
#include "render/DrawRect.h"
#include "zpk/Display.h"
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <cstring>

DrawTarget gScreenDrawTarget;
DrawTarget gScreenClipTarget;
uint8_t gDrawingEnabled;
ScreenSizeRecord gScreenSize;
ScreenSizeRecord gClientSize;
ScreenSizeRecord gBufferSize;
uint8_t gDirtyGrid[DirtyGridSize];
uint8_t gDirtyGridBlockWidth = 64;
uint16_t gDirtyGridColumns, gDirtyGridRows;
uint64_t gDirtyGridRowBits[DirtyGridMaxColumns][2];
uint32_t gScreenFrameCounter;
uint16_t gPeriodicTimerMs;

void DirtyGridLayout(int bufferWidth, int bufferHeight) {
    gDirtyGridBlockWidth = (bufferWidth % 64 == 0) ? 64 : 32;
    // Round up, so a width or height that is not a whole number of blocks
    // still has its last strip in the grid.
    int columns = (bufferWidth + gDirtyGridBlockWidth - 1) / gDirtyGridBlockWidth;
    int rows = (bufferHeight + DirtyGridBlockHeight - 1) / DirtyGridBlockHeight;
    columns = std::clamp(columns, 0, DirtyGridMaxColumns);
    rows = std::clamp(rows, 0, 128);
    if (columns * rows > DirtyGridSize) rows = DirtyGridSize / std::max(columns, 1);
    gDirtyGridColumns = static_cast<uint16_t>(columns);
    gDirtyGridRows = static_cast<uint16_t>(rows);
    std::memset(gDirtyGrid, 0xFF, sizeof gDirtyGrid);
    std::memset(gDirtyGridRowBits, 0, sizeof gDirtyGridRowBits);
    for (int c = 0; c < columns; c++)
        for (int w = 0; w < 2 && rows > w * 64; w++) gDirtyGridRowBits[c][w] = ~0ull >> (64 - std::min(rows - w * 64, 64));
}

void ScreenInvalidateRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min<int32_t>(right, gScreenSize.width);
    bottom = std::min<int32_t>(bottom, gScreenSize.height);
    if (left >= right || top >= bottom) return;
    // Every moving sprite comes through here: the block sizes are powers of
    // two, so shifts rather than divisions.
    const int shift = std::countr_zero(static_cast<unsigned>(gDirtyGridBlockWidth));
    const int heightShift = std::countr_zero(static_cast<unsigned>(DirtyGridBlockHeight));
    const int columns = gDirtyGridColumns;
    const int c0 = left >> shift, c1 = std::min<int>((right - 1) >> shift, columns - 1);
    const int r0 = top >> heightShift, r1 = std::min<int>((bottom - 1) >> heightShift, gDirtyGridRows - 1);
    if (c0 > c1 || r0 > r1) return;  // past the grid of a screen larger than it holds
    // The rows' bits in both words at once (r0 <= r1 < 128; past bit 127 the
    // shift drops out, which leaves every bit from r0 up).
    __extension__ using RowBits = unsigned __int128;
    const RowBits rowBits = (RowBits{2} << r1) - (RowBits{1} << r0);
    const uint64_t bits0 = static_cast<uint64_t>(rowBits), bits1 = static_cast<uint64_t>(rowBits >> 64);
    uint8_t* const firstRow = gDirtyGrid + r0 * columns;
    const int rowSpan = r1 - r0;
    constexpr int SpriteRows = 6;
    if (c1 - c0 <= 1 && rowSpan < SpriteRows) {
        // A sprite's box: one or two columns of a few rows. Stores at fixed
        // places, repeating the last row and column, rather than loops whose
        // lengths change from one sprite to the next.
#pragma GCC unroll 6
        for (int i = 0; i < SpriteRows; i++) {
            uint8_t* const row = firstRow + std::min(i, rowSpan) * columns;
            row[c0] = 0xFF;
            row[c1] = 0xFF;
        }
        for (const int c : {c0, c1}) {
            gDirtyGridRowBits[c][0] |= bits0;
            gDirtyGridRowBits[c][1] |= bits1;
        }
        return;
    }
    for (int c = c0; c <= c1; c++) {
        for (int r = 0; r <= rowSpan; r++) firstRow[r * columns + c] = 0xFF;
        gDirtyGridRowBits[c][0] |= bits0;
        gDirtyGridRowBits[c][1] |= bits1;
    }
}

void ScreenInvalidateAll() { ScreenInvalidateRect(0, 0, gScreenSize.width, gScreenSize.height); }

void ScreenPresentRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    DisplayInvalidateRect(left, top, right, bottom);
}

void ScreenMoveBlock(int32_t x, int32_t y, int32_t width, int32_t height, int32_t dy, int32_t dx) {
    if (dx == 0 && dy == 0) return;
    // Stay inside the buffer whatever the caller asks.
    const DrawTarget& s = gScreenDrawTarget;
    if (!s.bits) return;
    if (x < 0) { width += x; x = 0; }
    if (y < 0) { height += y; y = 0; }
    width = std::min<int32_t>(width, s.width - x);
    height = std::min<int32_t>(height, s.height - y);
    if (width <= 0 || height <= 0) return;
    ScreenPresentRect(x, y, x + width - 1, y + height - 1);
    const int32_t cols = width - std::abs(dx), rows = height - std::abs(dy);
    if (cols <= 0 || rows <= 0) return;
    const int stride = DrawTargetStride(s);
    const int32_t srcX = dx > 0 ? x : x - dx, dstX = dx > 0 ? x + dx : x;
    const int32_t srcY = dy > 0 ? y : y - dy, dstY = dy > 0 ? y + dy : y;
    const bool backwards = dy > 0 || (dy == 0 && dx > 0);
    for (int32_t i = 0; i < rows; i++) {
        const int32_t k = backwards ? rows - 1 - i : i;
        uint8_t* dst = s.bits + static_cast<ptrdiff_t>(dstY + k) * stride + dstX;
        const uint8_t* src = s.bits + static_cast<ptrdiff_t>(srcY + k) * stride + srcX;
        std::memmove(dst, src, static_cast<size_t>(cols));
    }
}

void ScreenFill(uint8_t colour) {
    if (gScreenDrawTarget.bits) DrawTargetClear(gScreenDrawTarget, colour);
    gDisplayWholeScreenChanged = 1;
}


void ScreenStateReset() {
    // No screen until the next game sets its display up: a test that drew
    // into a buffer of its own, or shut the display down, must not leave the
    // next one drawing there.
    gScreenDrawTarget = {};
    gScreenClipTarget = {};
    gDrawingEnabled = 0;
    gScreenSize = {};
    gClientSize = {};
    gBufferSize = {};
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    gDirtyGridBlockWidth = 64;
    gDirtyGridColumns = gDirtyGridRows = 0;
    std::memset(gDirtyGridRowBits, 0, sizeof gDirtyGridRowBits);
    gScreenFrameCounter = 0;
    gPeriodicTimerMs = 0;
}
