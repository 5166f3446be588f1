// The nine viewport slots, the projection they share, and marking what
// sprites and tiles cover in every view.
#include "render/Viewport.h"
#include "engine/Sprite.h"
#include "render/Screen.h"
#include <algorithm>
#include <cstring>

Viewport gViewports[ViewportCount];
Viewport* gActiveViewportList[ViewportCount + 1];

ViewPoint ViewportCentreOn(const Viewport& v, int32_t x, int32_t y, int32_t z) {
    const ViewPoint p = ViewProject(x, y, z, gViewRotation);
    return {p.x - v.viewWidth / 2, p.y - v.viewHeight / 2};
}

void ViewportListRebuild() {
    int n = 0;
    for (Viewport& v : gViewports) {
        if (v.width != 0) gActiveViewportList[n++] = &v;
    }
    gActiveViewportList[n] = nullptr;
}

void ViewportsReset() {
    std::memset(gViewports, 0, sizeof gViewports);
    ViewportListRebuild();
}

namespace {
// Marks the part of a view rectangle (right and bottom exclusive) that a
// viewport shows; the two are known to overlap.
[[gnu::noinline]] void ViewportMark(const Viewport& v, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const int32_t vl = v.viewX, vt = v.viewY, vr = v.viewX + v.viewWidth, vb = v.viewY + v.viewHeight;
    const int32_t l = std::max(left, vl), t = std::max(top, vt);
    const int32_t r = std::min(right, vr), b = std::min(bottom, vb);
    ScreenInvalidateRect(((l - vl) >> v.zoom) + v.screenX, ((t - vt) >> v.zoom) + v.screenY, ((r - vl) >> v.zoom) + v.screenX,
                         ((b - vt) >> v.zoom) + v.screenY);
}

// Marks a view rectangle in every active viewport whose zoom is at most
// maxZoom. Inline, and the marking out of line: most moving sprites are
// outside every view, and a miss is then a few compares.
[[gnu::always_inline]] inline void ViewportsInvalidateViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                                               uint8_t maxZoom) {
    for (Viewport** p = gActiveViewportList; *p; p++) {
        const Viewport& v = **p;
        if (ViewportShows(v, left, top, right, bottom, maxZoom)) ViewportMark(v, left, top, right, bottom);
    }
}

void SpriteInvalidateUpTo(const Sprite& s, uint8_t maxZoom) {
    if (s.boxLeft == SpriteLocationNull || !ViewportsAnyActive()) return;
    ViewportsInvalidateViewRect(s.boxLeft, s.boxTop, s.boxRight, s.boxBottom, maxZoom);
}

void TileInvalidateUpTo(int32_t x, int32_t y, int32_t topZ, int32_t bottomZ, uint8_t maxZoom) {
    if (!ViewportsAnyActive()) return;  // spares the projection of animated tiles when headless
    const ViewPoint p = ViewProject(x + 16, y + 16, 0, gViewRotation);
    ViewportsInvalidateViewRect(p.x - 32, p.y - 32 - topZ, p.x + 32, p.y + 32 - bottomZ, maxZoom);
}
}  // namespace

void SpriteInvalidate(const Sprite& sprite) { SpriteInvalidateUpTo(sprite, 1); }
void SpriteInvalidateMovedMarks(const Sprite& s, const SpriteBox& before) {
    const SpriteBox after = SpriteBoxOf(s);
    const bool wasShown = before.left != SpriteLocationNull, isShown = after.left != SpriteLocationNull;
    // A step moves a box by a pixel or two: one mark of both covers the same blocks.
    if (wasShown && isShown && before.left < after.right && after.left < before.right && before.top < after.bottom &&
        after.top < before.bottom) {
        ViewportsInvalidateViewRect(std::min(before.left, after.left), std::min(before.top, after.top),
                                    std::max(before.right, after.right), std::max(before.bottom, after.bottom), 1);
        return;
    }
    if (wasShown) ViewportsInvalidateViewRect(before.left, before.top, before.right, before.bottom, 1);
    if (isShown) ViewportsInvalidateViewRect(after.left, after.top, after.right, after.bottom, 1);
}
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
    ViewportsInvalidateViewRect(p.x - 32, p.y - 1056, p.x + 32, p.y + 32, 2);
}

