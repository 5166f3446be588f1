// The open windows as the frame overlays see them.
#include "ui/WindowOverlays.h"
#include "ui/Window.h"

// Fills windows in slot order as left, top, right, bottom rectangles and stops at max; returns how
// many entries it filled.
int WindowOverlayListGet(OverlayWindow* windows, int max) {
    int n = 0;
    for (const Window* w = gWindows; w < gWindowNextSlot && n < max; w++, n++) {
        OverlayWindow& o = windows[n];
        o.frame = {w->x, w->y, w->x + w->width, w->y + w->height};
        o.hasViewport = w->viewport != nullptr;
        if (w->viewport) {
            const Viewport& v = *w->viewport;
            o.viewport = {v.screenX, v.screenY, v.screenX + v.width, v.screenY + v.height};
        } else {
            // Zeroed so the entry keeps no stale viewport.
            o.viewport = {0, 0, 0, 0};
        }
    }
    return n;
}
