// Views in windows: creating, zooming and turning a window's view, and the
// main view's flags and centre.
#include "ui/ViewportWindow.h"
#include "render/PaintPick.h"
#include "engine/FrameExit.h"
#include "engine/Settings.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "render/Paint.h"
#include "render/Screen.h"
#include "ui/Window.h"
#include <algorithm>
#include <cstring>

// Takes the first slot with width 0. The width is forced to at least 1 so the slot no longer looks
// free, and the zoom is kept to 0 to 2.
Viewport* ViewportCreate(Window& window, int16_t x, int16_t y, uint16_t width, uint16_t height,
                         const ViewportFocus& focus) {
    Viewport* v = nullptr;
    for (Viewport& slot : gViewports) {
        if (slot.width == 0) {
            v = &slot;
            break;
        }
    }
    // The fatal exit does not return, so v is set below.
    if (!v) FatalErrorExit(ViewportFatalNoSlot, 0xFFFF);
    // A zero width would leave the slot looking free.
    v->width = std::max<uint16_t>(width, 1);
    v->height = height;
    v->screenX = x;
    v->screenY = y;
    v->zoom = focus.zoom <= 2 ? focus.zoom : 0;
    // A width of 200 at zoom 1 gives a view 400 units wide.
    v->viewWidth = static_cast<uint16_t>(v->width << v->zoom);
    v->viewHeight = static_cast<uint16_t>(height << v->zoom);
    v->flags = gGameSettings.gridlines ? ViewFlagGridlines : 0;

    int32_t cx = focus.x, cy = focus.y, cz = focus.z;
    // A sprite SpriteGet does not return falls back to the focus point, and the window follows
    // nothing.
    const Sprite* sprite = focus.sprite != SpriteIndexNone ? SpriteGet(focus.sprite) : nullptr;
    if (sprite) {
        window.followedSprite = focus.sprite;
        cx = sprite->x;
        cy = sprite->y;
        cz = sprite->z;
    } else {
        window.followedSprite = SpriteIndexNone;
    }
    const ViewPoint p = ViewportCentreOn(*v, cx, cy, cz);
    v->viewX = static_cast<int16_t>(p.x);
    v->viewY = static_cast<int16_t>(p.y);
    // Target equals position, so no glide starts.
    window.viewTargetX = v->viewX;
    window.viewTargetY = v->viewY;
    window.viewport = v;
    // Rebuilt so that marking and drawing see the new slot.
    ViewportListRebuild();
    return v;
}

// Moves position and target together, so ViewportUpdate has nothing to glide, and redraws the
// whole window instead of scrolling pixels.
void ViewportCentreAt(Window& window, int32_t x, int32_t y, int32_t z) {
    Viewport* v = window.viewport;
    if (!v) return;
    const ViewPoint p = ViewportCentreOn(*v, x, y, z);
    window.viewTargetX = v->viewX = static_cast<int16_t>(p.x);
    window.viewTargetY = v->viewY = static_cast<int16_t>(p.y);
    WindowInvalidate(&window);
}

// Keeps the centre: with viewWidth 800 the target moves 200 and the width becomes 400.
void ViewportZoomIn(Window& window) {
    Viewport* v = window.viewport;
    if (!v || v->zoom == 0) return;
    v->zoom--;
    window.viewTargetX += v->viewWidth / 4;
    window.viewTargetY += v->viewHeight / 4;
    v->viewWidth /= 2;
    v->viewHeight /= 2;
    WindowInvalidate(&window);
}

// Uses the old size before doubling: with 400 the target moves back 200 and the width becomes 800.
void ViewportZoomOut(Window& window) {
    Viewport* v = window.viewport;
    if (!v || v->zoom >= 2) return;
    v->zoom++;
    window.viewTargetX -= v->viewWidth / 2;
    window.viewTargetY -= v->viewHeight / 2;
    v->viewWidth *= 2;
    v->viewHeight *= 2;
    WindowInvalidate(&window);
}

void ViewportRotate(Window& window, int step) {
    Viewport* v = window.viewport;
    if (!v) return;
    // Takes land under the screen centre, else the view centre mapped under the old rotation.
    const MapPoint centre = ViewportScreenToMapIn(*v, v->screenX + v->width / 2, v->screenY + v->height / 2);
    MapPointZ m;
    if (centre.x != MapPointNone) {
        m = {centre.x, centre.y, MapGetLandHeight(centre.x, centre.y).land};
    } else {
        m = ViewPositionToMap(v->viewX + v->viewWidth / 2, v->viewY + v->viewHeight / 2, gViewRotation);
    }
    // Wraps to 0 to 3: 3 + 1 gives 0, and 0 - 1 gives 3.
    gViewRotation = static_cast<uint8_t>((gViewRotation + step) & 3);
    const ViewPoint p = ViewportCentreOn(*v, m.x, m.y, m.z);
    // Position and target are both set, so the view does not glide after turning.
    window.viewTargetX = v->viewX = static_cast<int16_t>(p.x);
    window.viewTargetY = v->viewY = static_cast<int16_t>(p.y);
    WindowInvalidate(&window);
    // Each window hears of it, front to back; one may close itself meanwhile.
    for (Window* w = gWindowNextSlot; w > gWindows;) {
        --w;
        // Skips slots left past the end when a handler closed a window.
        if (w >= gWindowNextSlot) continue;
        WindowEventSend(*w, WindowEventViewRotated);
    }
    SpritesRepositionAll();
}

const Viewport* WindowFindViewportAtPoint(int32_t x, int32_t y) {
    const Window* w = WindowFindAtPoint(x, y);
    if (!w || !w->viewport) return nullptr;
    const Viewport& v = *w->viewport;
    // The point must lie inside the viewport, not just the window.
    if (x < v.screenX || y < v.screenY || x >= v.screenX + v.width || y >= v.screenY + v.height) return nullptr;
    return &v;
}

void MainViewFlagsChange(uint16_t flags, bool set) {
    Window* w = WindowFindByClass(WindowClassMainView, 0);
    if (!w || !w->viewport) return;
    const uint16_t old = w->viewport->flags;
    w->viewport->flags = set ? (uint16_t)(old | flags) : (uint16_t)(old & ~flags);
    // Redraws only when a bit changed.
    if (w->viewport->flags != old) WindowInvalidate(w);
}

bool MainViewCentreMapPoint(int32_t& x, int32_t& y) {
    const Window* w = WindowFindByClass(WindowClassMainView, 0);
    if (!w || !w->viewport) return false;
    const Viewport& v = *w->viewport;
    const MapPoint m = ViewportScreenToMapIn(v, v.screenX + v.width / 2, v.screenY + v.height / 2);
    // No land under the centre leaves x and y untouched.
    if (m.x == MapPointNone) return false;
    x = m.x;
    y = m.y;
    return true;
}
