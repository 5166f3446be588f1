// The tile walk: the tiles under a column, back to front, with the sprites
// around them, and each tile's elements through the painters by kind.
#include "render/Paint.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "engine/SurfaceElement.h"
#include "render/SpritePaint.h"
#include "render/Viewport.h"
#include "render/MapSelection.h"
#include "render/PaintHooks.h"

// Filled by the game with each element kind's owner's painter.
ElementPainter ElementPaintTable[7];
PaintHooks gPaintHooks;

namespace {

// The tile corner used as the origin depends on the rotation. At rotation 2, tile (64, 96) uses
// (96, 128).
ViewPoint FrameOrigin(int32_t x, int32_t y, uint8_t rotation) {
    switch (rotation & 3) {
    case 0: return {x, y};
    case 1: return {x + 32, y};
    case 2: return {x + 32, y + 32};
    default: return {x, y + 32};
    }
}

// Clearing the low five bits rounds down to a multiple of 32, and negative values round towards
// minus infinity, so -5 gives -32.
int32_t Floor32(int32_t v) { return v & ~31; }

}  // namespace

void TilePaintOffMap(int32_t x, int32_t y) {
    uint8_t rotation = gViewRotation & 3;
    ViewPoint origin = FrameOrigin(x, y, rotation);
    int32_t screenY = ViewProject(origin.x, origin.y, 0, rotation).y - 16;
    int32_t top = gPaintTarget.y, bottom = gPaintTarget.y + gPaintTarget.height;
    // The tile is culled on its vertical extent only, with 32 units kept above the projected point
    // and 20 below it.
    if (screenY + 32 <= top || screenY - 20 >= bottom) return;
    gPaintTileOrigin = origin;
    gPaintMapX = (int16_t)x;
    gPaintMapY = (int16_t)y;
    gPaintCurrentKind = ViewportInteractionNone;
    gPaintCurrentElement = nullptr;
    // The off-map image is given no interaction kind or element, so the pick reports nothing for
    // it.
    PaintAddImageAsParent(ImageOffMapTile, 0, 0, 16, 32, 32, -1);
}

void TilePaint(int32_t x, int32_t y) {
    // Positions below 32 or at 4064 and above are painted as off-map tiles.
    if (x < 32 || y < 32 || x >= 4064 || y >= 4064) {
        TilePaintOffMap(x, y);
        return;
    }
    PaintTileStateReset((int16_t)x, (int16_t)y);
    uint8_t rotation = gViewRotation & 3;
    gPaintTileOrigin = FrameOrigin(x, y, rotation);
    int32_t screenY = ViewProject(gPaintTileOrigin.x, gPaintTileOrigin.y, 0, rotation).y;

    const MapSelection& sel = gMapSelection;
    // The construction arrow is added before the culling tests, so it is painted even on a tile
    // that is then skipped.
    if ((sel.flags & MapSelectionFlagArrow) && sel.arrowX == x && sel.arrowY == y) {
        gPaintCurrentKind = ViewportInteractionNone;
        gPaintCurrentElement = nullptr;
        // The low two bits of the direction are turned by the view rotation, and the upper bits
        // are kept as an image offset. Direction 5 at rotation 3 gives ((1 + 3) & 3) + 4, which is
        // 4.
        uint32_t image = ImageConstructionArrow + (((sel.arrowDirection & 3) + rotation) & 3) +
                         (sel.arrowDirection & 0xFC);
        gPaintBoxOffset = {0, 0, (int16_t)(sel.arrowZ + 3)};
        PaintAddImageAsParentWithBox(image, 0, 0, sel.arrowZ, 32, 32, -1);
    }

    int32_t top = gPaintTarget.y, bottom = gPaintTarget.y + gPaintTarget.height;
    // A tile is skipped when its ground point lies at least 52 units above the target.
    if (screenY + 52 <= top) return;
    MapElement* first = MapGetTileElements(x, y);
    if (!first) return;
    int32_t highest = 0;
    const MapElement* e = first;
    // This finds the highest clearance in the element run. When it ends, e is the last element of
    // the run.
    for (;; ++e) {
        if (e->clearanceHeight * 4 > highest) highest = e->clearanceHeight * 4;
        if (MapElementRunEnds(e)) break;
    }
    // A surface with water that ends the run replaces the highest value with the water level × 16,
    // even when that is lower.
    if (MapElementTypeOf(*e) == MapElementTypeSurface && SurfaceWaterLevelGet(*e))
        highest = SurfaceWaterLevelGet(*e) * 16;
    if (screenY - highest - 32 >= bottom) return;

    gTilePaintFlags = 0;
    for (MapElement* el = first;; ++el) {
        uint8_t type = MapElementTypeOf(*el);
        // Types of 7 and above, and types with no painter, are passed over.
        if (type < 7 && ElementPaintTable[type]) {
            gPaintCurrentElement = el;
            // Each painter gets the element's direction turned by the view rotation, and its base
            // height × 4.
            ElementPaintTable[type](*el, (uint8_t)((MapElementDirectionOf(*el) + rotation) & 3), el->baseHeight * 4);
            // The map position is restored after each painter, because a painter may change it.
            gPaintMapX = (int16_t)x;
            gPaintMapY = (int16_t)y;
        }
        if (MapElementRunEnds(el)) break;
    }
    // The gate the entrance tool offers, over what the tile holds.
    if ((sel.flags & MapSelectionFlagGate) && sel.x0 == x && sel.y0 == y && ElementPaintTable[MapElementTypeEntrance]) {
        MapElement& gate = gMapSelection.gate;
        gPaintCurrentElement = &gate;
        ElementPaintTable[MapElementTypeEntrance](gate, (uint8_t)((MapElementDirectionOf(gate) + rotation) & 3),
                                                  gate.baseHeight * 4);
    }
}

namespace {

// The tiles of a column and the sprites beside them, back to front.
template <bool Sprites>
void TilesWalk(int32_t x, int32_t y, int32_t steps, uint8_t rotation) {
    auto sprites = [](int32_t sx, int32_t sy) {
        if constexpr (Sprites) SpritesPaintTile(sx, sy);
    };
    // Each step paints two tiles of the column along with the sprites beside them, then moves one
    // tile diagonally down the view.
    for (int32_t i = 0; i < steps; ++i) {
        switch (rotation) {
        case 0:
            TilePaint(x, y);
            sprites(x, y);
            sprites(x - 32, y + 32);
            TilePaint(x, y + 32);
            sprites(x, y + 32);
            sprites(x + 32, y);
            x += 32; y += 32;
            break;
        case 1:
            TilePaint(x, y);
            sprites(x, y);
            sprites(x - 32, y - 32);
            TilePaint(x - 32, y);
            sprites(x - 32, y);
            sprites(x, y + 32);
            x -= 32; y += 32;
            break;
        case 2:
            TilePaint(x, y);
            sprites(x, y);
            sprites(x + 32, y - 32);
            TilePaint(x, y - 32);
            sprites(x, y - 32);
            sprites(x - 32, y);
            x -= 32; y -= 32;
            break;
        default:
            TilePaint(x, y);
            sprites(x, y);
            sprites(x + 32, y + 32);
            TilePaint(x + 32, y);
            sprites(x + 32, y);
            sprites(x, y - 32);
            x += 32; y -= 32;
            break;
        }
    }
}

}  // namespace

void ViewportPaintTiles() {
    const DrawTarget& t = gPaintTarget;
    // a is the top of the target, less 16, rounded to 32, and b is its left edge rounded to 32 and
    // halved; both feed the start tile.
    int32_t a = Floor32(t.y - 16);
    int32_t b = Floor32(t.x) >> 1;
    uint8_t rotation = gViewRotation & 3;
    // Each step covers two tiles. At rotation 0 with a height of 200, (200 + 1104) / 32 gives 40
    // steps, which is 80 tiles.
    int32_t steps = (t.height + (rotation == 0 ? 1104 : 1120)) / 32;
    int32_t x, y;
    switch (rotation) {
    // At rotation 0 with a of 64 and b of 32, the walk starts at x 32 and y 96.
    case 0: x = a - b; y = a + b; break;
    case 1: x = -a - b; y = a - b - 16; break;
    case 2: x = b - a; y = -a - b; break;
    default: x = a + b; y = b - a - 16; break;
    }
    // The start is then rounded down to a tile corner.
    x = Floor32(x);
    y = Floor32(y);
    // SpritesPaintTile draws nothing from zoom 2 on: the walk skips its calls.
    if (PaintTargetZoom() >= 2)
        TilesWalk<false>(x, y, steps, rotation);
    else
        TilesWalk<true>(x, y, steps, rotation);
}
