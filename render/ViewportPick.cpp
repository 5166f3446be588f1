// The pick: the paint list of a 1 x 1 target, tested image by image.
#include <algorithm>
#include "render/PaintPick.h"
#include "render/Paint.h"
#include "engine/PathElement.h"
#include "engine/SurfaceElement.h"
#include "engine/TileQueries.h"

namespace {

// Right and bottom are exclusive, and a free slot (width 0) holds no point.
bool ScreenPointInside(const Viewport& vp, int32_t x, int32_t y) {
    return vp.width != 0 && x >= vp.screenX && x < vp.screenX + vp.width && y >= vp.screenY &&
           y < vp.screenY + vp.height;
}

// Screen pixel to view units: at zoom 2 with screenX 0 and viewX 100, screen x 5 gives (5 << 2) +
// 100 = 120.
ViewPoint ViewPointOf(const Viewport& vp, int32_t x, int32_t y) {
    return {((x - vp.screenX) << vp.zoom) + vp.viewX, ((y - vp.screenY) << vp.zoom) + vp.viewY};
}

int32_t LandZ(int32_t x, int32_t y) { return MapGetLandHeight(x, y).land; }

// Five rounds of the inverse projection, each clamped into the picked tile;
// the height follows the land at the clamped point unless it is fixed.
MapPoint ClampedRounds(const Viewport& vp, int32_t sx, int32_t sy, int32_t x0, int32_t y0, int32_t z,
                       bool fixedHeight) {
    // Each round inverts the projection at the current z, clamps into the 32 by 32 tile at (x0,
    // y0), and reads the land there as the next round's z.
    ViewPoint v = ViewPointOf(vp, sx, sy);
    MapPoint p{};
    for (int round = 0; round < 5; ++round) {
        p = ViewInverseProject(v.x, v.y, z, gViewRotation);
        p.x = std::clamp(p.x, x0, x0 + 31);
        p.y = std::clamp(p.y, y0, y0 + 31);
        // The fifth round's point is the result, so no height is looked up for it.
        if (round < 4 && !fixedHeight) z = LandZ(p.x, p.y);
    }
    return p;
}

// Rounds a map point down to its tile corner and takes the edge from the offset inside it: (100,
// 70) gives tile (96, 64) and offset (4, 6), edge 0.
TilePart TileEdgeResult(MapPoint p, void* element) {
    if (p.x == MapPointNone) return TilePart{MapPointNone, 0, 0, nullptr};
    return TilePart{p.x & ~31, p.y & ~31, TileEdgeOf(p.x & 31, p.y & 31), element};
}

// The tile, edge and element of a pick: a path at its own height, water at
// its surface, land following the ground.
TilePart PickedTilePart(const Viewport& viewport, int32_t x, int32_t y, const PickResult& r) {
    if (r.kind == 0) return TilePart{MapPointNone, 0, 0, nullptr};
    const MapElement* e = static_cast<const MapElement*>(r.element);
    // A footpath or water result without an element falls through to the land case below.
    if (r.kind == ViewportInteractionFootpath && e) {
        int32_t z = e->baseHeight * 4 + (PathIsSloped(*e) ? 8 : 0);
        return TileEdgeResult(ClampedRounds(viewport, x, y, r.mapX, r.mapY, z, true), r.element);
    }
    if (r.kind == ViewportInteractionWater && e) {
        int32_t z = SurfaceWaterLevelGet(*e) * 16;
        return TileEdgeResult(ClampedRounds(viewport, x, y, r.mapX, r.mapY, z, true), r.element);
    }
    return TileEdgeResult(ClampedRounds(viewport, x, y, r.mapX, r.mapY, LandZ(r.mapX + 16, r.mapY + 16), false),
                          r.element);
}

}  // namespace

// The mask is stored and the result cleared before the bounds test, so a point outside the
// viewport returns an empty result. Inside, the tiles are painted into a 1 x 1 target at the view
// point rounded down to whole zoomed pixels, and PaintListPick leaves its choice in gPick.result.
PickResult ViewportPickAt(const Viewport& viewport, int32_t screenX, int32_t screenY, uint16_t mask) {
    gPick.mask = mask;
    gPick.result = PickResult{};
    if (!ScreenPointInside(viewport, screenX, screenY)) return gPick.result;
    int32_t round = ~((1 << viewport.zoom) - 1);
    ViewPoint v = ViewPointOf(viewport, screenX, screenY);
    // Static, so the pixel pointer held in gPaintTarget stays valid after the call returns.
    static uint8_t pixel;
    gPaintTarget = DrawTarget{&pixel, (int16_t)(v.x & round), (int16_t)(v.y & round), 1, 1, 0, viewport.zoom};
    // Painters see the flags of the view they are picked in, not the last one painted.
    gPaintViewFlags = viewport.flags;
    PaintSessionReset();
    ViewportPaintTiles();
    PaintListSort();
    PaintListPick();
    return gPick.result;
}

// Undoes ViewProject at a given z: for rotation 0, world (64, 96, 0) projects to (32, 80), and h =
// 16 turns it back into (80 - 16, 80 + 16) = (64, 96). Halving floors, so an odd vx loses half a
// unit.
MapPoint ViewInverseProject(int32_t vx, int32_t vy, int32_t z, uint8_t rotation) {
    int32_t h = vx >> 1;
    switch (rotation & 3) {
    case 0: return {vy - h + z, vy + h + z};
    case 1: return {-h - vy - z, vy - h + z};
    case 2: return {h - vy - z, -vy - h - z};
    default: return {vy + h + z, h - vy - z};
    }
}

MapPointZ ViewPositionToMap(int32_t vx, int32_t vy, uint8_t rotation) {
    int32_t z = 0;
    MapPoint p{};
    // Starts at z 0 and refines six times against the land under the last point; the result is not
    // clamped to any tile.
    for (int round = 0; round < 6; ++round) {
        p = ViewInverseProject(vx, vy, z, rotation);
        z = LandZ(p.x, p.y);
    }
    return MapPointZ{p.x, p.y, z};
}

MapPoint ViewportScreenToMapIn(const Viewport& viewport, int32_t x, int32_t y) {
    PickResult r = ViewportPickAt(viewport, x, y, 0xFFFE);
    if (r.kind == 0) return MapPoint{MapPointNone, 0};
    return ClampedRounds(viewport, x, y, r.mapX, r.mapY, LandZ(r.mapX + 16, r.mapY + 16), false);
}

MapPoint ViewportScreenToMapAtHeightIn(const Viewport& viewport, int32_t x, int32_t y, int32_t z) {
    if (!ScreenPointInside(viewport, x, y)) return MapPoint{MapPointNone, 0};
    ViewPoint v = ViewPointOf(viewport, x, y);
    // Adding z to vy and passing 0 gives the same point as passing z, in each rotation.
    MapPoint p = ViewInverseProject(v.x, v.y + z, 0, gViewRotation);
    // The unsigned cast also sends negative coordinates above 4095.
    if ((uint32_t)p.x > 4095 || (uint32_t)p.y > 4095) p.x = MapPointNone;
    return p;
}

uint8_t TileQuarterOf(int32_t dx, int32_t dy, bool centre) {
    // With centre set, offsets 9 to 23 on both axes give 4; otherwise the quadrant decides, e.g.
    // (20, 10) without centre gives 1.
    if (centre && std::abs(16 - dx) <= 7 && std::abs(16 - dy) <= 7) return 4;
    if (dx > 16) return dy >= 16 ? 0 : 1;
    return dy < 16 ? 2 : 3;
}

uint8_t TileEdgeOf(int32_t dx, int32_t dy) {
    // The two diagonals cut the tile into four triangles: (4, 6) has dx < dy and dx + dy < 32,
    // giving 0.
    if (dx >= dy) return dx + dy < 32 ? 3 : 2;
    return dx + dy < 32 ? 0 : 1;
}

TilePart ViewportScreenToTileQuarterIn(const Viewport& viewport, int32_t x, int32_t y, bool centre) {
    MapPoint p = ViewportScreenToMapIn(viewport, x, y);
    if (p.x == MapPointNone) return TilePart{MapPointNone, 0, 0, nullptr};
    return TilePart{p.x & ~31, p.y & ~31, TileQuarterOf(p.x & 31, p.y & 31, centre), nullptr};
}

TilePart ViewportScreenToTileEdgeIn(const Viewport& viewport, int32_t x, int32_t y) {
    return TileEdgeResult(ViewportScreenToMapIn(viewport, x, y), nullptr);
}

TilePart ViewportScreenToMapOnPathIn(const Viewport& viewport, int32_t x, int32_t y) {
    // The on-path, on-water and path-or-water lookups differ only in the mask handed to
    // ViewportPickAt.
    return PickedTilePart(viewport, x, y, ViewportPickAt(viewport, x, y, 0xFFDE));
}

TilePart ViewportScreenToMapOnWaterIn(const Viewport& viewport, int32_t x, int32_t y) {
    return PickedTilePart(viewport, x, y, ViewportPickAt(viewport, x, y, 0xFFF6));
}

TilePart ViewportScreenToMapOnPathOrWaterIn(const Viewport& viewport, int32_t x, int32_t y) {
    return PickedTilePart(viewport, x, y, ViewportPickAt(viewport, x, y, 0xFFD6));
}
