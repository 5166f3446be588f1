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

// The first row from `from` on whose bit is set in the column's hint, or -1.
int DirtyRowNext(const uint64_t (&bits)[2], int from) {
    for (int w = from >> 6; w < 2; w++) {
        const uint64_t b = bits[w] & (~0ull << (from & 63));
        if (b) return w * 64 + std::countr_zero(b);
        from = (w + 1) * 64;
    }
    return -1;
}

// Clears the bits of rows first to last.
void DirtyRowsClear(uint64_t (&bits)[2], int first, int last) {
    for (int w = first >> 6; w <= last >> 6; w++) {
        const int from = std::max(first - w * 64, 0), to = std::min(last - w * 64, 63);
        bits[w] &= ~((~0ull >> (63 - to)) & (~0ull << from));
    }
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
            int last = r;
            while (last + 1 < rows && gDirtyGrid[(last + 1) * columns + c] != 0) last++;
            for (int k = r; k <= last; k++) gDirtyGrid[k * columns + c] = 0;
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
