// The nine viewport slots, the projection they share, zooming and turning
// views, and marking what sprites and tiles cover in every view.
#include "ui/Viewport.h"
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

// A slot with width 0 is free.
Viewport gViewports[ViewportCount];
// Holds one extra entry for the null end.
Viewport* gActiveViewportList[ViewportCount + 1];

ViewPoint ViewProject(int32_t x, int32_t y, int32_t z, uint8_t rotation) {
    switch (rotation & 3) {
    // Rotation 0 maps (32, 0, 0) to (-32, 16). Height lifts a point by z view units in every
    // rotation.
    case 0: return {y - x, ((x + y) >> 1) - z};
    case 1: return {-x - y, ((y - x) >> 1) - z};
    case 2: return {x - y, ((-x - y) >> 1) - z};
    default: return {x + y, ((x - y) >> 1) - z};
    }
}

ViewPoint ViewportCentreOn(const Viewport& v, int32_t x, int32_t y, int32_t z) {
    const ViewPoint p = ViewProject(x, y, z, gViewRotation);
    // Subtracts half the view size: with viewWidth 640 the point lands 320 units in.
    return {p.x - v.viewWidth / 2, p.y - v.viewHeight / 2};
}

// Called after any slot change so the list matches the widths.
void ViewportListRebuild() {
    int n = 0;
    for (Viewport& v : gViewports) {
        if (v.width != 0) gActiveViewportList[n++] = &v;
    }
    gActiveViewportList[n] = nullptr;
}

void ViewportsReset() {
    // Zero width frees each slot, and the rebuilt list holds only the null end.
    std::memset(gViewports, 0, sizeof gViewports);
    ViewportListRebuild();
}

Viewport* ViewportCreate(Window& window, int16_t x, int16_t y, uint16_t width, uint16_t height,
                         const ViewportFocus& focus) {
    Viewport* v = nullptr;
    for (Viewport& slot : gViewports) {
        if (slot.width == 0) {
            v = &slot;
            break;
        }
    }
    // The fatal exit does not return, so the code below always has a slot.
    if (!v) FatalErrorExit(ViewportFatalNoSlot, 0xFFFF);
    // A zero width would leave the slot looking free.
    v->width = std::max<uint16_t>(width, 1);
    v->height = height;
    v->screenX = x;
    v->screenY = y;
    // A zoom above 2 falls back to 0.
    v->zoom = focus.zoom <= 2 ? focus.zoom : 0;
    // A width of 200 at zoom 2 gives a view 800 units wide.
    v->viewWidth = static_cast<uint16_t>(v->width << v->zoom);
    v->viewHeight = static_cast<uint16_t>(height << v->zoom);
    v->flags = gGameSettings.gridlines ? ViewFlagGridlines : 0;

    int32_t cx = focus.x, cy = focus.y, cz = focus.z;
    // A focus sprite that SpriteGet does not return falls back to the map point and clears
    // following.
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
    // Target and position start equal, so ViewportUpdate has nothing to glide.
    window.viewTargetX = v->viewX;
    window.viewTargetY = v->viewY;
    window.viewport = v;
    ViewportListRebuild();
    return v;
}

// Halves the view size while keeping its centre, by moving the target a quarter of the old size.
// With viewWidth 800, the target moves 200 and the width becomes 400. Only the target moves here;
// ViewportUpdate brings the view to it.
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

// After zoom++ viewWidth still holds the old size. With 400, the target moves back 200 and the
// width doubles to 800, so the centre stays put.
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
    // Keeps the land point under the screen centre in view. With no land there, it uses the view
    // centre mapped under the old rotation.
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
    window.viewTargetX = v->viewX = static_cast<int16_t>(p.x);
    window.viewTargetY = v->viewY = static_cast<int16_t>(p.y);
    WindowInvalidate(&window);
    // Each window hears of it, front to back; one may close itself meanwhile.
    for (Window* w = gWindowNextSlot; w > gWindows;) {
        --w;
        // Skips slots past the end after a handler closed a window and the array shrank.
        if (w >= gWindowNextSlot) continue;
        WindowEventSend(*w, WindowEventViewRotated);
    }
    SpritesRepositionAll();
}

namespace {
// Marks a view rectangle (right and bottom exclusive) in every active
// viewport whose zoom is at most maxZoom.
void ViewportsInvalidateViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t maxZoom) {
    // Each view rectangle is clipped to the viewport's view area and turned into screen pixels. At
    // zoom 1 with viewX 100 and screenX 10, left 140 becomes (40 >> 1) + 10 = 30.
    for (Viewport** p = gActiveViewportList; *p; p++) {
        const Viewport& v = **p;
        if (v.zoom > maxZoom) continue;
        const int32_t vl = v.viewX, vt = v.viewY, vr = v.viewX + v.viewWidth, vb = v.viewY + v.viewHeight;
        if (right <= vl || left >= vr || bottom <= vt || top >= vb) continue;
        const int32_t l = std::max(left, vl), t = std::max(top, vt);
        const int32_t r = std::min(right, vr), b = std::min(bottom, vb);
        ScreenInvalidateRect(((l - vl) >> v.zoom) + v.screenX, ((t - vt) >> v.zoom) + v.screenY, ((r - vl) >> v.zoom) + v.screenX,
                             ((b - vt) >> v.zoom) + v.screenY);
    }
}

void SpriteInvalidateUpTo(const Sprite& s, uint8_t maxZoom) {
    // A sprite with no box on screen marks nothing.
    if (s.boxLeft == SpriteLocationNull) return;
    ViewportsInvalidateViewRect(s.boxLeft, s.boxTop, s.boxRight, s.boxBottom, maxZoom);
}

void TileInvalidateUpTo(int32_t x, int32_t y, int32_t topZ, int32_t bottomZ, uint8_t maxZoom) {
    // Projects the tile centre at height 0 and marks a box 64 units wide, from 32 above the centre
    // less topZ to 32 below it less bottomZ.
    const ViewPoint p = ViewProject(x + 16, y + 16, 0, gViewRotation);
    ViewportsInvalidateViewRect(p.x - 32, p.y - 32 - topZ, p.x + 32, p.y + 32 - bottomZ, maxZoom);
}
}  // namespace

// Zoom-2 views are skipped for sprites; tile marking reaches all zooms.
void SpriteInvalidate(const Sprite& sprite) { SpriteInvalidateUpTo(sprite, 1); }
void SpriteInvalidateZoom0(const Sprite& sprite) { SpriteInvalidateUpTo(sprite, 0); }
void MapInvalidateTile(int32_t x, int32_t y, int32_t topZ, int32_t bottomZ) { TileInvalidateUpTo(x, y, topZ, bottomZ, 2); }
void MapInvalidateTileZoom0(int32_t x, int32_t y, int32_t topZ, int32_t bottomZ) {
    TileInvalidateUpTo(x, y, topZ, bottomZ, 0);
}
void MapInvalidateTileZoomBelow2(int32_t x, int32_t y, int32_t topZ, int32_t bottomZ) {
    TileInvalidateUpTo(x, y, topZ, bottomZ, 1);
}
void MapInvalidateTileColumn(int32_t x, int32_t y) {
    const ViewPoint p = ViewProject(x + 16, y + 16, 0, gViewRotation);
    // Marks from 1056 units above the tile centre down to 32 below it, whatever stands on the
    // tile.
    ViewportsInvalidateViewRect(p.x - 32, p.y - 1056, p.x + 32, p.y + 32, 2);
}

const Viewport* WindowFindViewportAtPoint(int32_t x, int32_t y) {
    const Window* w = WindowFindAtPoint(x, y);
    if (!w || !w->viewport) return nullptr;
    const Viewport& v = *w->viewport;
    // The point must be inside the viewport itself, not just the window.
    if (x < v.screenX || y < v.screenY || x >= v.screenX + v.width || y >= v.screenY + v.height) return nullptr;
    return &v;
}

void MainViewFlagsChange(uint16_t flags, bool set) {
    Window* w = WindowFindByClass(WindowClassMainView, 0);
    if (!w || !w->viewport) return;
    const uint16_t old = w->viewport->flags;
    w->viewport->flags = set ? (uint16_t)(old | flags) : (uint16_t)(old & ~flags);
    // Redraws only when a bit actually changed.
    if (w->viewport->flags != old) WindowInvalidate(w);
}

bool MainViewCentreMapPoint(int32_t& x, int32_t& y) {
    const Window* w = WindowFindByClass(WindowClassMainView, 0);
    if (!w || !w->viewport) return false;
    const Viewport& v = *w->viewport;
    const MapPoint m = ViewportScreenToMapIn(v, v.screenX + v.width / 2, v.screenY + v.height / 2);
    if (m.x == MapPointNone) return false;
    x = m.x;
    y = m.y;
    return true;
}
