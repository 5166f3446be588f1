// Choosing a free spot for a new window: the screen corners first, then
// beside each window already open.
#include "ui/Window.h"
#include "render/Screen.h"

namespace {
struct Spot {
    int32_t x, y;
};

// Edges are compared strictly, so windows that only touch do not overlap. Windows flagged to stick
// to the back are ignored, so a new window may cover them.
bool OverlapsAny(int32_t x, int32_t y, int32_t w, int32_t h) {
    for (const Window* o = gWindows; o < gWindowNextSlot; o++) {
        if (o->flags & WindowFlagStickToBack) continue;
        if (x < o->x + o->width && o->x < x + w && y < o->y + o->height && o->y < y + h) return true;
    }
    return false;
}

// The whole rectangle must lie on screen with its top at y 30 or below, and it must cover no other
// front window.
bool Fits(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t sw = gScreenSize.width, sh = gScreenSize.height;
    return x >= 0 && y >= 30 && x + w <= sw && y + h <= sh && !OverlapsAny(x, y, w, h);
}

// Up to a quarter of the width may hang off the left and a quarter of the height off the bottom.
// With w 200 and h 100 on a 640 by 480 screen, x may run from -50 to 540 and y from 30 to 455.
bool FitsLoosely(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t sw = gScreenSize.width, sh = gScreenSize.height;
    return x >= -(w / 4) && x <= sw - 2 * (w / 4) && y >= 30 && y <= sh - h / 4 && !OverlapsAny(x, y, w, h);
}

// The eight spots around window o, in order.
void Neighbours(const Window& o, int32_t w, int32_t h, Spot out[8]) {
    const int32_t right = o.x + o.width, bottom = o.y + o.height;
    out[0] = {right + 2, o.y};
    out[1] = {o.x - w - 2, o.y};
    out[2] = {o.x, bottom + 2};
    out[3] = {o.x, o.y - h - 2};
    out[4] = {right + 2, bottom - h};
    out[5] = {o.x - w - 2, bottom - h};
    out[6] = {right - w, bottom + 2};
    out[7] = {right - w, o.y - h - 2};
}

// Tries the four corners, then all eight spots beside each front window, then the four side spots
// under the loose fit, then a cascade. For a 200 by 100 window on a 640 by 480 screen the corners
// are (0,32), (0,344), (440,32) and (440,344).
Spot Place(int32_t w, int32_t h) {
    const int32_t sw = gScreenSize.width, sh = gScreenSize.height;
    const Spot corners[4] = {{0, 32}, {0, sh - 36 - h}, {sw - w, 32}, {sw - w, sh - 36 - h}};
    for (const Spot& s : corners) {
        if (Fits(s.x, s.y, w, h)) return s;
    }
    Spot around[8];
    for (const Window* o = gWindows; o < gWindowNextSlot; o++) {
        if (o->flags & WindowFlagStickToBack) continue;
        Neighbours(*o, w, h, around);
        for (const Spot& s : around) {
            if (Fits(s.x, s.y, w, h)) return s;
        }
    }
    for (const Window* o = gWindows; o < gWindowNextSlot; o++) {
        if (o->flags & WindowFlagStickToBack) continue;
        Neighbours(*o, w, h, around);
        for (int i = 0; i < 4; i++) {
            if (FitsLoosely(around[i].x, around[i].y, w, h)) return around[i];
        }
    }
    // Cascade from (0, 32) past windows that sit exactly there; at most one step per window.
    Spot s{0, 32};
    // The guard caps the cascade at WindowCount plus one steps of 5 pixels each way, even if every
    // step lands exactly on a window.
    for (int guard = 0; guard <= WindowCount; guard++) {
        bool taken = false;
        for (const Window* o = gWindows; o < gWindowNextSlot && !taken; o++) taken = o->x == s.x && o->y == s.y;
        if (!taken) break;
        s.x += 5;
        s.y += 5;
    }
    return s;
}
}  // namespace

Window* WindowCreateAutoPlaced(int16_t width, int16_t height, uint32_t classAndFlags, WindowEventProc event,
                               WindowPaintProc paint) {
    Spot s = Place(width, height);
    // Only x is pulled back on screen: x 540 with width 200 on a 640-wide screen moves to 440. y
    // stays as placed.
    if (s.x < 0) s.x = 0;
    if (s.x + width > gScreenSize.width) s.x -= s.x + width - gScreenSize.width;
    return WindowCreate(static_cast<int16_t>(s.x), static_cast<int16_t>(s.y), width, height, classAndFlags, event,
                        paint);
}
