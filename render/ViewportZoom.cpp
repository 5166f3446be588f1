/*
 * Zooms and rotates a viewport while holding its centre on the same spot. Zooming changes zoom and
 * view size together and moves the caller's scroll target to match. Rotating finds the map point
 * under the viewport's centre, advances the shared rotation and re-centres on that point's new
 * projection.
 */
#include "render/ViewportPaint.h"
#include "render/Paint.h"
#include "render/PaintPick.h"
#include "engine/TileQueries.h"

bool ViewportZoomIn(Viewport& viewport, int16_t& viewTargetX, int16_t& viewTargetY) {
    if (viewport.zoom == 0) return false;
    // The centre stays: the target moves by a quarter of the old size.
    viewTargetX = (int16_t)(viewTargetX + viewport.viewWidth / 4);
    viewTargetY = (int16_t)(viewTargetY + viewport.viewHeight / 4);
    // With viewWidth 400 the target moves by 100 and the width drops to 200, so the old centre at
    // target + 200 is still the centre.
    viewport.zoom--;
    viewport.viewWidth /= 2;
    viewport.viewHeight /= 2;
    return true;
}

bool ViewportZoomOut(Viewport& viewport, int16_t& viewTargetX, int16_t& viewTargetY) {
    if (viewport.zoom >= 2) return false;
    // Width 400 becomes 800 and the target moves back 200, so the centre at target + 200 stays.
    viewTargetX = (int16_t)(viewTargetX - viewport.viewWidth / 2);
    viewTargetY = (int16_t)(viewTargetY - viewport.viewHeight / 2);
    viewport.zoom++;
    viewport.viewWidth *= 2;
    viewport.viewHeight *= 2;
    return true;
}

void ViewportRotate(Viewport& viewport, int16_t& viewTargetX, int16_t& viewTargetY, int step) {
    const Viewport* picked = nullptr;
    MapPoint p = ViewportScreenToMap(viewport.screenX + viewport.width / 2, viewport.screenY + viewport.height / 2,
                                     &picked);
    MapPointZ centre;
    // The picked point is used only when the pick landed in this viewport; otherwise the centre is
    // estimated from the view position and the land.
    if (p.x != MapPointNone && picked == &viewport) {
        centre = {p.x, p.y, MapGetLandHeight(p.x, p.y).land};
    } else {
        centre = ViewPositionToMap(viewport.viewX + viewport.viewWidth / 2, viewport.viewY + viewport.viewHeight / 2,
                                   gViewRotation);
    }
    // The rotation is shared, so every viewport turns with this one; only this viewport is
    // re-centred.
    gViewRotation = (uint8_t)((gViewRotation + step) & 3);
    ViewPoint v = ViewProject(centre.x, centre.y, centre.z, gViewRotation);
    viewport.viewX = viewTargetX = (int16_t)(v.x - viewport.viewWidth / 2);
    viewport.viewY = viewTargetY = (int16_t)(v.y - viewport.viewHeight / 2);
}
