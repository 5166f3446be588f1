// The dirty grid and the frame's redraw: dirty blocks are flushed as column
// runs, and each run is drawn window by window from back to front, painting
// only what no opaque window in front hides.
#include "render/ScreenRefresh.h"
#include "engine/GameFlags.h"
#include "engine/Settings.h"
#include "render/DrawRect.h"
#include "ui/Window.h"
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include <algorithm>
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
uint32_t gScreenFrameCounter;
uint16_t gPeriodicTimerMs;
// Set by WindowPaintIn just before each pair of paint calls, from the interface colour of the
// window being painted.
uint8_t gWindowTextColour;

namespace {
// The value of gScreenFrameCounter at which ScreenDrawFrame moves windows to the screen origin; it
// fires on that one frame only.
constexpr uint32_t FrameOfScreenOriginMove = 224;

// Text colour per interface colour: the widgets' own text colour (colour 2
// with outline) for every interface colour.
constexpr uint8_t InterfaceTextColourTable[27] = {
    0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22,
    0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22,
};

struct Rect {
    int32_t left, top, right, bottom;  // right and bottom exclusive
};

// Strict comparisons: a window that only touches r along an edge does not overlap it, since right
// and bottom are exclusive.
bool Overlaps(const Window& w, const Rect& r) {
    return w.x < r.right && w.x + w.width > r.left && w.y < r.bottom && w.y + w.height > r.top;
}

// The screen target narrowed to r (zoom-0 screen coordinates); false when empty.
bool ScreenNarrow(const DrawTarget& from, Rect r, DrawTarget& out) {
    // Clamped to the source target's own rectangle, which may itself be a narrowed target with
    // non-zero x and y.
    r.left = std::max<int32_t>(r.left, from.x);
    r.top = std::max<int32_t>(r.top, from.y);
    r.right = std::min<int32_t>(r.right, from.x + from.width);
    r.bottom = std::min<int32_t>(r.bottom, from.y + from.height);
    if (r.left >= r.right || r.top >= r.bottom || !from.bits) return false;
    const int stride = DrawTargetStride(from);
    out = from;
    // Points into the same buffer: from a target at (0, 0) with stride 640, a rectangle starting
    // at (64, 16) moves bits by 64 + 16 * 640 = 10304.
    out.bits = from.bits + (r.left - from.x) + static_cast<ptrdiff_t>(r.top - from.y) * stride;
    out.x = static_cast<int16_t>(r.left);
    out.y = static_cast<int16_t>(r.top);
    out.width = static_cast<uint16_t>(r.right - r.left);
    out.height = static_cast<uint16_t>(r.bottom - r.top);
    // The stride is unchanged, so lineSkip is the bytes between the end of one narrowed row and
    // the start of the next: stride 640 and width 64 give 576.
    out.lineSkip = static_cast<uint16_t>(stride - out.width);
    return true;
}

void WindowPaintIn(Window& w, const DrawTarget& target) {
    if (!w.paint) return;
    // The first widget's colour without its top bit picks the text colour; a window without
    // widgets, or a colour of 27 or more, uses entry 0.
    const uint8_t colour = w.widgets ? (w.widgets[0].colour & 0x7F) : 0;
    gWindowTextColour = InterfaceTextColourTable[colour < 27 ? colour : 0];
    // Each paint is two calls, the first with a null target and the second with the narrowed
    // target.
    w.paint(w, nullptr, -1);
    w.paint(w, &target, -1);
}

// Windows after w in the slot array are in front of it. The first opaque one in front that
// overlaps r splits r: the strips left, right, above and below it are recursed on, each narrowing
// r, and the rest, hidden by that window, is not painted. With no opaque overlap, w is painted
// clipped to r and then every see-through window in front that overlaps r is painted over it.
void DrawWindowInRect(Window* w, Rect r) {
    for (Window* f = w + 1; f < gWindowNextSlot; f++) {
        if ((f->flags & WindowFlagSeeThrough) || !Overlaps(*f, r)) continue;
        const Rect fr{f->x, f->y, f->x + f->width, f->y + f->height};
        // Example: r = (0, 0, 100, 100) under a window at (20, 20)-(60, 60) recurses on (0, 0, 20,
        // 100), (60, 0, 100, 100), (20, 0, 60, 20) and (20, 60, 60, 100), leaving the middle 40 by
        // 40 square.
        if (r.left < fr.left) {
            DrawWindowInRect(w, {r.left, r.top, fr.left, r.bottom});
            r.left = fr.left;
        }
        if (r.right > fr.right) {
            DrawWindowInRect(w, {fr.right, r.top, r.right, r.bottom});
            r.right = fr.right;
        }
        if (r.top < fr.top) {
            DrawWindowInRect(w, {r.left, r.top, r.right, fr.top});
            r.top = fr.top;
        }
        if (r.bottom > fr.bottom) {
            DrawWindowInRect(w, {r.left, fr.bottom, r.right, r.bottom});
            r.bottom = fr.bottom;
        }
        return;  // the rest lies under that window
    }
    // A strip cut out above may lie partly outside w, so it is clipped to w's own rectangle.
    r.left = std::max<int32_t>(r.left, w->x);
    r.top = std::max<int32_t>(r.top, w->y);
    r.right = std::min<int32_t>(r.right, w->x + w->width);
    r.bottom = std::min<int32_t>(r.bottom, w->y + w->height);
    if (r.left >= r.right || r.top >= r.bottom) return;
    // The narrowing starts from the current gScreenClipTarget and the global is put back
    // afterwards, so the caller and the next strip narrow from the same rectangle.
    const DrawTarget saved = gScreenClipTarget;
    DrawTarget clip;
    if (ScreenNarrow(saved, r, clip)) {
        gScreenClipTarget = clip;
        WindowPaintIn(*w, clip);
        // See-through windows are painted after w, in slot order, so they end up on top; they
        // never hide anything above and never start a walk of their own in ScreenDrawRect.
        for (Window* f = w + 1; f < gWindowNextSlot; f++) {
            if ((f->flags & WindowFlagSeeThrough) && Overlaps(*f, r)) WindowPaintIn(*f, clip);
        }
    }
    gScreenClipTarget = saved;
}
}  // namespace

void DirtyGridLayout(int bufferWidth, int bufferHeight) {
    // 64-pixel blocks unless the width is not a multiple of 64: 800 by 600 gives 32-pixel blocks,
    // 25 columns and 75 rows.
    gDirtyGridBlockWidth = (bufferWidth % 64 == 0) ? 64 : 32;
    // Round up, so a width or height that is not a whole number of blocks
    // still has its last strip in the grid.
    int columns = (bufferWidth + gDirtyGridBlockWidth - 1) / gDirtyGridBlockWidth;
    int rows = (bufferHeight + DirtyGridBlockHeight - 1) / DirtyGridBlockHeight;
    // Columns are capped at 40 and rows at 128, and rows are cut further if their product passes
    // DirtyGridSize; parts of a larger buffer get no blocks.
    columns = std::clamp(columns, 0, 40);
    rows = std::clamp(rows, 0, 128);
    if (columns * rows > DirtyGridSize) rows = DirtyGridSize / std::max(columns, 1);
    gDirtyGridColumns = static_cast<uint16_t>(columns);
    gDirtyGridRows = static_cast<uint16_t>(rows);
    // The whole array is filled, not only columns * rows entries, so the first flush after a
    // layout redraws every block.
    std::memset(gDirtyGrid, 0xFF, sizeof gDirtyGrid);
}

void ScreenInvalidateRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min<int32_t>(right, gScreenSize.width);
    bottom = std::min<int32_t>(bottom, gScreenSize.height);
    if (left >= right || top >= bottom) return;
    const int bw = gDirtyGridBlockWidth;
    // Indices are capped at the last column and row; a rectangle that starts past them leaves c0 >
    // c1 or r0 > r1 and marks nothing. With 64-pixel blocks, left 100 and right 200 mark columns 1
    // to 3.
    const int c0 = left / bw, c1 = std::min<int>((right - 1) / bw, gDirtyGridColumns - 1);
    const int r0 = top / DirtyGridBlockHeight, r1 = std::min<int>((bottom - 1) / DirtyGridBlockHeight, gDirtyGridRows - 1);
    for (int r = r0; r <= r1; r++) {
        for (int c = c0; c <= c1; c++) gDirtyGrid[r * gDirtyGridColumns + c] = 0xFF;
    }
}

// Walks the grid column by column; each run of consecutive dirty blocks in a column is cleared and
// redrawn as one rectangle a block wide, so a tall dirty area costs one ScreenDrawRect per column.
void ScreenFlushDirty() {
    const int bw = gDirtyGridBlockWidth;
    const int columns = gDirtyGridColumns, rows = gDirtyGridRows;
    for (int c = 0; c < columns; c++) {
        for (int r = 0; r < rows; r++) {
            if (gDirtyGrid[r * columns + c] == 0) continue;
            int last = r;
            while (last + 1 < rows && gDirtyGrid[(last + 1) * columns + c] != 0) last++;
            // Cleared before drawing, so a block marked again while the run is drawn stays dirty
            // for the next flush.
            for (int k = r; k <= last; k++) gDirtyGrid[k * columns + c] = 0;
            const int32_t left = c * bw, top = r * DirtyGridBlockHeight;
            // Cut to the drawable screen (never past the buffer).
            if (left < gScreenSize.width && top < gScreenSize.height) {
                const int32_t right = std::min<int32_t>(left + bw, gScreenSize.width);
                // With 64-pixel blocks, rows 2 to 4 of column 1 give the rectangle (64, 16)-(128,
                // 40), then cut to the screen size.
                const int32_t bottom = std::min<int32_t>((last + 1) * DirtyGridBlockHeight, gScreenSize.height);
                ScreenDrawRect(left, top, right, bottom);
            }
            // The loop's r++ then moves past the run.
            r = last;
        }
    }
}

void ScreenPresentRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    DisplayInvalidateRect(left, top, right, bottom);
}

// Presents the rectangle first (inclusive corners, hence the - 1), narrows the screen to it, and
// starts a back-to-front walk in DrawWindowInRect for every opaque window overlapping it; each
// walk paints only what no opaque window in front hides.
void ScreenDrawRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min<int32_t>(right, gScreenSize.width);
    bottom = std::min<int32_t>(bottom, gScreenSize.height);
    if (left >= right || top >= bottom) return;
    ScreenPresentRect(left, top, right - 1, bottom - 1);
    const Rect r{left, top, right, bottom};
    // With no screen buffer nothing is drawn, though the rectangle has already been presented.
    if (!ScreenNarrow(gScreenDrawTarget, r, gScreenClipTarget)) return;
    const DrawTarget clip = gScreenClipTarget;
    for (Window* w = gWindows; w < gWindowNextSlot; w++) {
        if (w->flags & WindowFlagSeeThrough) continue;
        if (w->x >= right || w->x + w->width <= left || w->y >= bottom || w->y + w->height <= top) continue;
        // Reset before each window, since DrawWindowInRect narrows from whatever gScreenClipTarget
        // holds.
        gScreenClipTarget = clip;
        DrawWindowInRect(w, r);
    }
    gScreenClipTarget = clip;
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
    // Presented whole, before the copy, even when the shift leaves nothing to copy.
    ScreenPresentRect(x, y, x + width - 1, y + height - 1);
    // What stays inside the block after the shift: width 100 with dx = -10 copies 90 columns, from
    // x + 10 to x.
    const int32_t cols = width - std::abs(dx), rows = height - std::abs(dy);
    if (cols <= 0 || rows <= 0) return;
    const int stride = DrawTargetStride(s);
    const int32_t srcX = dx > 0 ? x : x - dx, dstX = dx > 0 ? x + dx : x;
    const int32_t srcY = dy > 0 ? y : y - dy, dstY = dy > 0 ? y + dy : y;
    // Moving down copies rows from the last up, so each source row is read before an earlier copy
    // overwrites it; within a row memmove handles the overlap.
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
    // The whole screen is flagged changed even when there is no buffer to clear.
    gDisplayWholeScreenChanged = 1;
}

// A load starts the count towards the next one-second event afresh.
void WindowOneSecondTimerReset() { gPeriodicTimerMs = 0; }

// In order: counts the frame, flushes the dirty grid, updates viewports, runs the one-second
// event, then counts down window flashes; with drawing disabled only the counter advances.
void ScreenDrawFrame() {
    gScreenFrameCounter++;
    const uint8_t setting = gGameSettings.displayMode;
    // Only on exactly that frame, with drawing enabled and a full-screen setting of 1 to 3; a
    // later frame does not retry.
    if (gScreenFrameCounter == FrameOfScreenOriginMove && gDrawingEnabled && setting >= 1 && setting <= 3)
        WindowMoveToScreenOrigin();
    if (!gDrawingEnabled) return;
    ScreenFlushDirty();
    // Bounded both by WindowCount and by gWindowNextSlot, so only used slots are visited.
    for (int i = 0; i < WindowCount && gWindows + i < gWindowNextSlot; i++) {
        if (gWindows[i].viewport) ViewportUpdate(gWindows[i]);
    }
    gPeriodicTimerMs = static_cast<uint16_t>(gPeriodicTimerMs + gFrameDeltaMs);
    // Any excess over 1000 ms is dropped: 990 plus a 33 ms frame fires and restarts from 0, not
    // 23.
    if (gPeriodicTimerMs >= 1000) {
        gPeriodicTimerMs = 0;
        WindowsPeriodic();
    }
    // From the last slot to the first; a window is invalidated once, on the frame its countdown
    // goes from 1 to 0.
    for (Window* w = gWindowNextSlot; w > gWindows;) {
        --w;
        const int n = WindowFlashCountdown(*w);
        if (n == 0) continue;
        WindowFlashSet(*w, n - 1);
        if (n == 1) WindowInvalidate(w);
    }
}
