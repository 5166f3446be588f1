// The frame's redraw: dirty blocks are flushed as column runs, and each run
// is drawn window by window from back to front, painting only what no opaque
// window in front hides.
#include "ui/ScreenRefresh.h"
#include "engine/GameFlags.h"
#include "engine/Settings.h"
#include "render/DrawRect.h"
#include "ui/MouseInput.h"
#include "ui/Window.h"
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include <algorithm>
#include <bit>
#include <cstring>

uint8_t gWindowTextColour;

namespace {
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

bool Overlaps(const Window& w, const Rect& r) {
    return w.x < r.right && w.x + w.width > r.left && w.y < r.bottom && w.y + w.height > r.top;
}

// The screen target narrowed to r (zoom-0 screen coordinates); false when empty.
bool ScreenNarrow(const DrawTarget& from, Rect r, DrawTarget& out) {
    r.left = std::max<int32_t>(r.left, from.x);
    r.top = std::max<int32_t>(r.top, from.y);
    r.right = std::min<int32_t>(r.right, from.x + from.width);
    r.bottom = std::min<int32_t>(r.bottom, from.y + from.height);
    if (r.left >= r.right || r.top >= r.bottom || !from.bits) return false;
    const int stride = DrawTargetStride(from);
    out = from;
    out.bits = from.bits + (r.left - from.x) + static_cast<ptrdiff_t>(r.top - from.y) * stride;
    out.x = static_cast<int16_t>(r.left);
    out.y = static_cast<int16_t>(r.top);
    out.width = static_cast<uint16_t>(r.right - r.left);
    out.height = static_cast<uint16_t>(r.bottom - r.top);
    out.lineSkip = static_cast<uint16_t>(stride - out.width);
    return true;
}

void WindowPaintIn(Window& w, const DrawTarget& target) {
    if (!w.paint) return;
    const uint8_t colour = w.widgets ? (w.widgets[0].colour & 0x7F) : 0;
    gWindowTextColour = InterfaceTextColourTable[colour < 27 ? colour : 0];
    w.paint(w, nullptr, -1);
    w.paint(w, &target, -1);
}

void DrawWindowInRect(Window* w, Rect r) {
    for (Window* f = w + 1; f < gWindowNextSlot; f++) {
        if ((f->flags & WindowFlagSeeThrough) || !Overlaps(*f, r)) continue;
        const Rect fr{f->x, f->y, f->x + f->width, f->y + f->height};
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
    r.left = std::max<int32_t>(r.left, w->x);
    r.top = std::max<int32_t>(r.top, w->y);
    r.right = std::min<int32_t>(r.right, w->x + w->width);
    r.bottom = std::min<int32_t>(r.bottom, w->y + w->height);
    if (r.left >= r.right || r.top >= r.bottom) return;
    const DrawTarget saved = gScreenClipTarget;
    DrawTarget clip;
    if (ScreenNarrow(saved, r, clip)) {
        gScreenClipTarget = clip;
        WindowPaintIn(*w, clip);
        for (Window* f = w + 1; f < gWindowNextSlot; f++) {
            if ((f->flags & WindowFlagSeeThrough) && Overlaps(*f, r)) WindowPaintIn(*f, clip);
        }
    }
    gScreenClipTarget = saved;
}

// A column's row bits as one 128-bit word: no loop over its two halves.
__extension__ using RowBits = unsigned __int128;
RowBits RowBitsLoad(const uint64_t (&bits)[2]) { return bits[0] | static_cast<RowBits>(bits[1]) << 64; }

// The first row from `from` on whose bit is set in the column's hint, or -1.
int DirtyRowNext(const uint64_t (&bits)[2], int from) {
    if (from >= 128) return -1;
    const RowBits b = RowBitsLoad(bits) & (~RowBits{0} << from);
    const uint64_t low = static_cast<uint64_t>(b), high = static_cast<uint64_t>(b >> 64);
    if (!b) return -1;
    return low ? std::countr_zero(low) : 64 + std::countr_zero(high);
}

// Clears the bits of rows first to last (past bit 127 the shift drops out).
void DirtyRowsClear(uint64_t (&bits)[2], int first, int last) {
    const RowBits b = RowBitsLoad(bits) & ~((RowBits{2} << last) - (RowBits{1} << first));
    bits[0] = static_cast<uint64_t>(b);
    bits[1] = static_cast<uint64_t>(b >> 64);
}
}  // namespace

void ScreenFlushDirty() {
    const int bw = gDirtyGridBlockWidth;
    const int columns = gDirtyGridColumns, rows = gDirtyGridRows;
    for (int c = 0; c < columns; c++) {
        // Down the column as far as the rows marked, drawing being free to
        // mark more: those further down are drawn in this pass, those above
        // keep their bits for the next.
        uint64_t (&hint)[2] = gDirtyGridRowBits[c];
        for (int r = DirtyRowNext(hint, 0); r >= 0 && r < rows; r = DirtyRowNext(hint, r + 1)) {
            if (gDirtyGrid[r * columns + c] == 0) {
                DirtyRowsClear(hint, r, r);
                continue;
            }
            // The run down from r, cleared as it is found.
            int last = r;
            gDirtyGrid[r * columns + c] = 0;
            for (int k = (r + 1) * columns + c; last + 1 < rows && gDirtyGrid[k] != 0; k += columns, last++) gDirtyGrid[k] = 0;
            DirtyRowsClear(hint, r, last);
            const int32_t left = c * bw, top = r * DirtyGridBlockHeight;
            // Cut to the drawable screen (never past the buffer).
            if (left < gScreenSize.width && top < gScreenSize.height) {
                const int32_t right = std::min<int32_t>(left + bw, gScreenSize.width);
                const int32_t bottom = std::min<int32_t>((last + 1) * DirtyGridBlockHeight, gScreenSize.height);
                ScreenDrawRect(left, top, right, bottom);
            }
            r = last;
        }
    }
}

void ScreenDrawRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min<int32_t>(right, gScreenSize.width);
    bottom = std::min<int32_t>(bottom, gScreenSize.height);
    if (left >= right || top >= bottom) return;
    ScreenPresentRect(left, top, right - 1, bottom - 1);
    const Rect r{left, top, right, bottom};
    if (!ScreenNarrow(gScreenDrawTarget, r, gScreenClipTarget)) return;
    const DrawTarget clip = gScreenClipTarget;
    for (Window* w = gWindows; w < gWindowNextSlot; w++) {
        if (w->flags & WindowFlagSeeThrough) continue;
        if (w->x >= right || w->x + w->width <= left || w->y >= bottom || w->y + w->height <= top) continue;
        gScreenClipTarget = clip;
        DrawWindowInRect(w, r);
    }
    gScreenClipTarget = clip;
}

void ScreenReadyForDialog() {
    TooltipClose();
    WindowCloseByClass(WindowClassDropdown, 0);
    if (!gDrawingEnabled) return;
    ScreenFlushDirty();
    DisplayPresent();
}

// A load starts the count towards the next one-second event afresh.
void WindowOneSecondTimerReset() { gPeriodicTimerMs = 0; }

void ScreenDrawFrame() {
    gScreenFrameCounter++;
    const uint8_t setting = gGameSettings.displayMode;
    if (gScreenFrameCounter == FrameOfScreenOriginMove && gDrawingEnabled && setting >= 1 && setting <= 3)
        WindowMoveToScreenOrigin();
    if (!gDrawingEnabled) return;
    ScreenFlushDirty();
    for (int i = 0; i < WindowCount && gWindows + i < gWindowNextSlot; i++) {
        if (gWindows[i].viewport) ViewportUpdate(gWindows[i]);
    }
    gPeriodicTimerMs = static_cast<uint16_t>(gPeriodicTimerMs + gFrameDeltaMs);
    if (gPeriodicTimerMs >= 1000) {
        gPeriodicTimerMs = 0;
        WindowsPeriodic();
    }
    for (Window* w = gWindowNextSlot; w > gWindows;) {
        --w;
        const int n = WindowFlashCountdown(*w);
        if (n == 0) continue;
        WindowFlashSet(*w, n - 1);
        if (n == 1) WindowInvalidate(w);
    }
}
