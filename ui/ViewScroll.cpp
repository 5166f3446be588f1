// Moving views: glides towards a target, and scrolling by moving the pixels
// a view already shows and repainting only the strips that came in.
#include "ui/ScreenRefresh.h"
#include "engine/GameFlags.h"
#include "engine/SpriteStore.h"
#include "engine/TileQueries.h"
#include "render/Paint.h"
#include "render/PaintPick.h"
#include "ui/Window.h"
#include <algorithm>
#include <cstdlib>

namespace {
// Screen rectangle, right and bottom exclusive: the width is right minus left.
struct Rect {
    int32_t left, top, right, bottom;
};

// Bounds in map units that ViewportUpdate holds an unfollowed view's centre within.
constexpr int32_t ViewClampMin = -256;
constexpr int32_t ViewClampMax = 4350;

// Fractions of a viewport, in 65536ths, tried in order to place a map point.
constexpr uint16_t ViewportAnchorTable[17][2] = {
    {0x8000, 0x8000}, {0xC000, 0x8000}, {0x4000, 0x8000}, {0x8000, 0xC000}, {0x8000, 0x4000}, {0xC000, 0xC000},
    {0xC000, 0x4000}, {0x4000, 0xC000}, {0x4000, 0x4000}, {0x2000, 0x8000}, {0xE000, 0x8000}, {0x8000, 0x2000},
    {0x8000, 0xE000}, {0xE000, 0x2000}, {0xE000, 0xE000}, {0x2000, 0xE000}, {0x2000, 0x2000},
};

// Moves an eighth of the remaining distance, rounded up in size, so a glide never stalls short of
// the target. d = 100 gives 13, d = -5 gives -1, and d = 0 gives 0.
int32_t GlideStep(int32_t d) {
    const int32_t step = (std::abs(d) + 7) / 8;
    return d < 0 ? -step : step;
}

// Reuses the pixels still on screen and redraws only the strips that came in. A shift as large as
// the width or height leaves nothing reusable, so the whole part is redrawn.
void ScrollPart(const Rect& part, int32_t dx, int32_t dy) {
    const int32_t w = part.right - part.left, h = part.bottom - part.top;
    if (w <= 0 || h <= 0) return;
    if (std::abs(dx) >= w || std::abs(dy) >= h) {
        ScreenDrawRect(part.left, part.top, part.right, part.bottom);
        return;
    }
    ScreenMoveBlock(part.left, part.top, w, h, dy, dx);
    Rect rest = part;
    // A positive dx moved the content right, so the left dx columns are new. For a part from 0 to
    // 100 with dx = 10, columns 0 to 10 are redrawn and only 10 to 100 go on to the vertical
    // check.
    if (dx > 0) {
        ScreenDrawRect(rest.left, rest.top, rest.left + dx, rest.bottom);
        rest.left += dx;
    } else if (dx < 0) {
        ScreenDrawRect(rest.right + dx, rest.top, rest.right, rest.bottom);
        rest.right += dx;
    }
    // The vertical strip uses the narrowed rectangle, so the corner both strips share is drawn
    // once.
    if (dy > 0)
        ScreenDrawRect(rest.left, rest.top, rest.right, rest.top + dy);
    else if (dy < 0)
        ScreenDrawRect(rest.left, rest.bottom + dy, rest.right, rest.bottom);
}

// Splits r around every window in front of `from`, and scrolls what no window covers.
void ScrollUncovered(const Window* from, Rect r, int32_t dx, int32_t dy) {
    // Windows after `from` in the slot array are in front of it. The first one overlapping r
    // splits off each side of r that sticks out, and each piece is recursed on against all front
    // windows again. The part under the window is dropped.
    for (const Window* f = from + 1; f < gWindowNextSlot; f++) {
        const Rect fr{f->x, f->y, f->x + f->width, f->y + f->height};
        if (fr.left >= r.right || fr.right <= r.left || fr.top >= r.bottom || fr.bottom <= r.top) continue;
        if (r.left < fr.left) {
            ScrollUncovered(from, {r.left, r.top, fr.left, r.bottom}, dx, dy);
            r.left = fr.left;
        }
        if (r.right > fr.right) {
            ScrollUncovered(from, {fr.right, r.top, r.right, r.bottom}, dx, dy);
            r.right = fr.right;
        }
        if (r.top < fr.top) {
            ScrollUncovered(from, {r.left, r.top, r.right, fr.top}, dx, dy);
            r.top = fr.top;
        }
        if (r.bottom > fr.bottom) {
            ScrollUncovered(from, {r.left, fr.bottom, r.right, r.bottom}, dx, dy);
            r.bottom = fr.bottom;
        }
        // The side pieces were already handled by the recursion, so nothing of r is left to scroll
        // here.
        return;
    }
    // No window in front overlaps r, so all of it is moved.
    ScrollPart(r, dx, dy);
}

// Scrolls the on-screen part `r` of window w's view by (dx, dy) pixels.
void ViewportScrollContents(const Window& w, const Rect& r, int32_t dx, int32_t dy) {
    // See-through windows in front show the view, so their overlap with r is redrawn outright.
    // ScrollUncovered still treats them as covering, so that area is not moved as well.
    for (const Window* f = &w; f < gWindowNextSlot; f++) {
        if (f == &w || !(f->flags & WindowFlagSeeThrough)) continue;
        const Rect o{std::max<int32_t>(r.left, f->x), std::max<int32_t>(r.top, f->y),
                     std::min<int32_t>(r.right, f->x + f->width), std::min<int32_t>(r.bottom, f->y + f->height)};
        if (o.left < o.right && o.top < o.bottom) ScreenDrawRect(o.left, o.top, o.right, o.bottom);
    }
    ScrollUncovered(&w, r, dx, dy);
}

// Sets only the target; the view reaches it through later ViewportMoveTo calls.
void ViewTargetCentre(Window& w, int32_t x, int32_t y, int32_t z) {
    const ViewPoint p = ViewportCentreOn(*w.viewport, x, y, z);
    w.viewTargetX = static_cast<int16_t>(p.x);
    w.viewTargetY = static_cast<int16_t>(p.y);
}
}  // namespace

void ViewportMoveTo(Window& window, int16_t viewX, int16_t viewY) {
    Viewport* v = window.viewport;
    if (!v) return;
    // The shift is in screen pixels: each position is shifted down by zoom before subtracting. At
    // zoom 1, moving viewX from 100 to 90 gives dx = 50 - 45 = 5, so the content moves 5 pixels
    // right.
    const int32_t dx = (v->viewX >> v->zoom) - (viewX >> v->zoom);
    const int32_t dy = (v->viewY >> v->zoom) - (viewY >> v->zoom);
    v->viewX = viewX;
    v->viewY = viewY;
    // The new position is stored even when the pixel shift is zero, so small moves at higher zoom
    // still add up.
    if (dx == 0 && dy == 0) return;
    const Rect r{std::max<int32_t>(v->screenX, 0), std::max<int32_t>(v->screenY, 0),
                 std::min<int32_t>(v->screenX + v->width, gScreenSize.width),
                 std::min<int32_t>(v->screenY + v->height, gScreenSize.height)};
    // The viewport is clipped to the screen; if nothing of it is on screen, there is nothing to
    // scroll.
    if (r.left >= r.right || r.top >= r.bottom) return;
    ViewportScrollContents(window, r, dx, dy);
}

void ViewportUpdate(Window& window) {
    const uint8_t cls = window.windowClass;
    const uint16_t number = window.number;
    // The update handler may close the window, so it is found again by class and number and
    // `window` is not used after this.
    WindowEventSend(window, WindowEventUpdate);
    Window* w = WindowFindByClass(cls, number);
    if (!w || !w->viewport) return;
    Viewport& v = *w->viewport;
    int32_t nx, ny;
    // A followed sprite wins over the target: the view centres on it at once, with no glide.
    const Sprite* followed = w->followedSprite != SpriteIndexNone ? SpriteGet(w->followedSprite) : nullptr;
    if (followed) {
        const ViewPoint p = ViewportCentreOn(v, followed->x, followed->y, followed->z);
        nx = p.x;
        ny = p.y;
    } else {
        const MapPointZ m = ViewPositionToMap(w->viewTargetX + v.viewWidth / 2, w->viewTargetY + v.viewHeight / 2,
                                             gViewRotation);
        // When the target's centre lies outside the bounds, the target is recentred on the nearest
        // point inside them, at the land height there.
        if (m.x < ViewClampMin || m.x > ViewClampMax || m.y < ViewClampMin || m.y > ViewClampMax) {
            const int32_t cx = std::clamp(m.x, ViewClampMin, ViewClampMax);
            const int32_t cy = std::clamp(m.y, ViewClampMin, ViewClampMax);
            ViewTargetCentre(*w, cx, cy, MapGetLandHeight(cx, cy).land);
        }
        nx = w->viewTargetX;
        ny = w->viewTargetY;
        // While the flag is set, each update covers an eighth of the rest. The flag clears on the
        // update where the view has arrived; without it, the view jumps straight to the target.
        if (w->flags & WindowFlagScrollingToTarget) {
            const int32_t dx = nx - v.viewX, dy = ny - v.viewY;
            if (dx == 0 && dy == 0) {
                w->flags &= ~WindowFlagScrollingToTarget;
            } else {
                nx = v.viewX + GlideStep(dx);
                ny = v.viewY + GlideStep(dy);
            }
        }
    }
    ViewportMoveTo(*w, static_cast<int16_t>(nx), static_cast<int16_t>(ny));
}

void ViewportSetScrollTarget(Window& window, int16_t viewX, int16_t viewY) {
    // Followed views and windows flagged not to scroll ignore the request.
    if (window.followedSprite != SpriteIndexNone || (window.flags & WindowFlagNoScrolling)) return;
    window.viewTargetX = viewX;
    window.viewTargetY = viewY;
    window.flags |= WindowFlagScrollingToTarget;
}

void ViewportScrollToMapPosition(Window& window, int32_t x, int32_t y, int32_t z) {
    const Viewport* v = window.viewport;
    if (!v) return;
    const ViewPoint p = ViewProject(x, y, z, gViewRotation);
    // Anchor 0 is used in title mode, or when every spot is covered.
    int anchor = 0;
    if (!GameTitleMode()) {
        for (int i = 0; i < 17; i++) {
            const int32_t sx = v->screenX + ((ViewportAnchorTable[i][0] * v->width) >> 16);
            const int32_t sy = v->screenY + ((ViewportAnchorTable[i][1] * v->height) >> 16);
            bool covered = false;
            // A spot counts as covered when it lies within 10 pixels of any window in front of
            // this one.
            for (const Window* f = &window + 1; f < gWindowNextSlot && !covered; f++) {
                covered = sx >= f->x - 10 && sx <= f->x + f->width + 10 && sy >= f->y - 10 &&
                          sy <= f->y + f->height + 10;
            }
            if (!covered) {
                anchor = i;
                break;
            }
        }
    }
    // The point is placed at the anchor's fraction of the view. With anchor 0 and viewWidth 640 it
    // lands 320 units from the left edge.
    const int32_t tx = p.x - ((ViewportAnchorTable[anchor][0] * v->viewWidth) >> 16);
    const int32_t ty = p.y - ((ViewportAnchorTable[anchor][1] * v->viewHeight) >> 16);
    ViewportSetScrollTarget(window, static_cast<int16_t>(tx), static_cast<int16_t>(ty));
}
