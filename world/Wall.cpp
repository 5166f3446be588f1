// Walls and fences: the type table, placing and removing a wall on one edge,
// clearing a tile's walls out of the way of construction, and drawing them.
#include "world/Wall.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "world/Money.h"
#include "render/Paint.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "world/LandOwnership.h"
#include "world/Surface.h"
#include <initializer_list>

// The table is indexed by wall type, and 0-36 are the valid types. An edge stores its type as a
// high nibble in bytes 6-7 and two low bits in byte 5. Entries with image 0 are empty slots: the
// place command refuses them and the painter skips them.
const WallType WallTypes[WallTypeCount] = {
    {0x924A, 40, 0, 14},  // 0 Mesh Fence
    {0x928C, 40, 0, 14},  // 1
    {0x92C2, 50, 0, 14},  // 2 Roman Wall
    {0x92C8, 50, 0, 14},  // 3 Egyptian Wall
    {0x9250, 50, 0, 7},   // 4 Hedge
    {0x9292, 50, 1, 7},   // 5
    {0x92CE, 50, 0, 14},  // 6 Playing Card Wall
    {0x92D4, 50, 0, 14},  // 7 Playing Card Wall
    {0x9256, 50, 0, 14},  // 8 Railings
    {0x9298, 50, 0, 14},  // 9
    {0x9286, 60, 0, 14},  // 10 Martian Wall
    {0, 0, 0, 0},         // 11
    {0x925C, 40, 0, 14},  // 12 Wooden Fence
    {0x929E, 40, 1, 14},  // 13
    {0, 0, 0, 0},         // 14
    {0, 0, 0, 0},         // 15
    {0x9262, 40, 0, 14},  // 16 Fence
    {0x92A4, 40, 0, 14},  // 17
    {0, 0, 0, 0},         // 18
    {0, 0, 0, 0},         // 19
    {0x9268, 50, 0, 14},  // 20 Railings
    {0x92AA, 50, 0, 14},  // 21
    {0, 0, 0, 0},         // 22
    {0, 0, 0, 0},         // 23
    {0x926E, 50, 0, 14},  // 24 Brick Wall
    {0x92B0, 50, 1, 14},  // 25
    {0, 0, 0, 0},         // 26
    {0, 0, 0, 0},         // 27
    {0x9274, 50, 0, 14},  // 28 Stone Wall
    {0x92B6, 50, 1, 14},  // 29
    {0, 0, 0, 0},         // 30
    {0, 0, 0, 0},         // 31
    {0x927A, 60, 0, 7},   // 32 Conifer Hedge
    {0x92BC, 60, 0, 7},   // 33
    {0, 0, 0, 0},         // 34
    {0, 0, 0, 0},         // 35
    {0x9280, 60, 0, 14},  // 36 Roman Column Wall
};

namespace {

// It sets the error text and returns the failure value, so callers can write return Fail(...).
int32_t Fail(uint16_t text) {
    gGameCommandErrorText = text;
    return GameCommandFailure;
}

// Free slots are stepped over. Only the tile's first wall element is returned, and the place,
// remove and height-clearing code all work on that one element.
MapElement* WallFind(int32_t x, int32_t y) {
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    for (;; ++e) {
        if (e->typeDirection != MapElementFree && MapElementTypeOf(*e) == MapElementTypeWall) return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

void WallInvalidate(int32_t x, int32_t y, const MapElement& e) {
    // The redrawn band runs from the element's base in world z up to 32 world units above it.
    MapInvalidateTile(x, y, 4 * e.baseHeight + 32, 4 * e.baseHeight);
}

void PositionSet(int32_t x, int32_t y) {
    // The position is the tile's centre (+16 on each axis) at the land height.
    gGameCommandPosition = {(int16_t)(x + 16), (int16_t)(y + 16), (int16_t)MapGetLandHeight(x, y).land};
}

}  // namespace

uint8_t WallTypeOnEdge(const MapElement& e, uint8_t edge) { return WallEdgeTypeOf(e.data, edge & 3); }

int32_t WallPlaceCommand(uint16_t flags, WallPlaceParams* params) {
    const bool apply = (flags & GameCommandFlagApply) != 0;
    const int32_t x = params->x, y = params->y;
    const uint8_t edge = params->edge & 3, type = params->wallType;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    // The position is set only when the tile has elements.
    if (MapGetTileElements(x, y)) PositionSet(x, y);
    if (GameCommandPausedRefuses(GameCommandWallPlace, flags)) return GameCommandFailure;
    if (!LandCheckOwned(x, y)) return GameCommandFailure;
    // The type comes from the tool or a recording: a type with no images is refused.
    if (type >= WallTypeCount || WallTypes[type].image == 0) return Fail(StringIdNone);
    const MapElement* surface = SurfaceFind(x, y);
    if (!surface) return Fail(StringOffEdgeOfMap);
    const uint8_t slope = SurfaceSlopeGet(*surface);
    const uint8_t water = SurfaceWaterLevelGet(*surface);
    if (water) {
        // With water on the tile, both corners edge + 2 and edge + 3 (mod 4) must stand at or
        // above the water. Land z is 4 per element unit and water is 16 per level. For example,
        // base 12, no rise and level 4 gives 48 < 64, so the wall is refused.
        for (uint8_t corner : {(uint8_t)((edge + 2) & 3), (uint8_t)((edge + 3) & 3)}) {
            const int32_t z = 4 * (surface->baseHeight + SurfaceSlopeCornerRise(slope, corner));
            if (z < 16 * water) return Fail(StringPathCantBuildUnderwater);
        }
    }
    // The band runs from base to base + 8. It gains 4 when any corner is raised and 4 more when
    // the slope is steep, and both ends are lifted to the water height. For example, base 10, one
    // raised corner and water level 5 gives lo 20 and hi 22.
    int32_t lo = surface->baseHeight, hi = lo + 8;
    if (slope & SurfaceSlopeCornerMask) hi += 4;
    if (slope & SurfaceSlopeSteep) hi += 4;
    if (water) {
        if (lo < 4 * water) lo = 4 * water;
        if (hi < 4 * water) hi = 4 * water;
    }
    // This check comes first because lo and hi are narrowed to 8 bits for the clearance check.
    if (hi > 0xFF) return Fail(StringTooHigh);
    if (!MapCheckEdgeClearance(x, y, (uint8_t)lo, (uint8_t)hi, edge)) return GameCommandFailure;
    MapElement* wall = WallFind(x, y);
    // Pool space is needed only when a new element has to be made.
    if (!wall && !ElementPoolEnsureSpace()) return GameCommandFailure;
    // The same type already on that edge costs nothing and changes nothing, even when applying. A
    // different type overwrites it.
    if (wall && WallTypeOnEdge(*wall, edge) == type) return 0;
    if (apply) {
        if (!wall) {
            // The element sits at the land's base even when the clearance band was lifted by
            // water. Its clearance is 4 element units above that base.
            wall = MapElementInsert(x, y, surface->baseHeight, 0);
            if (!wall) return GameCommandFailure;
            // The type sits in bits 2 and up, the direction bits stay 0, and the colour bits 6-7
            // are left for WallColourSet.
            wall->typeDirection = MapElementTypeWall << 2;
            wall->clearanceHeight = (uint8_t)(wall->baseHeight + 4);
            // WallInit marks all four edges empty, so only the edge set next holds a wall.
            WallInit(*wall, slope);
            if (flags & GameCommandFlagGhostElement) wall->flags |= MapElementFlagGhost;
        }
        WallEdgeTypeSet(*wall, edge, type);
        // Only types with the colour flag store a colour; the others keep the zero from WallInit.
        if (WallTypes[type].flags & WallTypeTakesColour) WallColourSet(*wall, params->colour);
        WallInvalidate(x, y, *wall);
    }
    // The price is returned for a query as well as for an apply, and it is not scaled here.
    return WallTypes[type].price;
}

int32_t WallRemoveCommand(uint16_t flags, WallRemoveParams* params) {
    const int32_t x = params->x, y = params->y;
    const uint8_t edge = params->edge & 3;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    if (MapGetTileElements(x, y)) PositionSet(x, y);
    if (GameCommandPausedRefuses(GameCommandWallRemove, flags)) return GameCommandFailure;
    if (!LandCheckOwned(x, y)) return GameCommandFailure;
    MapElement* wall = WallFind(x, y);
    // With no wall element, or an empty edge, the command succeeds at zero cost and changes
    // nothing.
    if (!wall || WallTypeOnEdge(*wall, edge) == 0xFF) return 0;
    if (flags & GameCommandFlagApply) {
        // Setting the edge's nibble to 0xF empties it, and its low bits are left as they are. The
        // redraw reads the element's height, so it must come before removal. The element goes once
        // all four edges are empty.
        WallNibblesSet(*wall, (uint16_t)(WallNibblesGet(*wall) | 0xF << (4 * edge)));
        WallInvalidate(x, y, *wall);
        if (WallNibblesGet(*wall) == WallNibblesNone) MapElementRemove(wall);
    }
    return 0;
}

void WallRemoveAtHeight(int32_t x, int32_t y, int32_t z) {
    MapElement* e = WallFind(x, y);
    if (!e) return;
    // The band in world z is 32 above the base, plus 16 for a raised corner and 16 for steep,
    // using the slope stored when the element was made. For example, base 10 gives 40 up to 72,
    // and z = 72 itself is outside.
    const int32_t bottom = e->baseHeight * 4;
    int32_t top = bottom + 32;
    if (WallSlopeGet(*e) & SurfaceSlopeCornerMask) top += 16;  // the slope copy has a raised corner
    if (WallSlopeGet(*e) & SurfaceSlopeSteep) top += 16;
    if (bottom <= z && z < top) {
        MapInvalidateTileColumn(x, y);
        MapElementRemove(e);
    }
}

void WallPaint(MapElement& element, uint8_t r, int32_t z) {
    // Zoom levels 2 and up draw no walls.
    if (PaintTargetZoom() >= 2) return;
    PaintInteractionSet(ViewportInteractionWall, &element);
    r &= 3;
    const uint8_t slope = WallSlopeGet(element);
    // The four corner bits are rotated left by r. For example, slope 0b0001 with r = 1 gives
    // 0b0010. With r = 0 the right shift by 4 of a 4-bit value is 0.
    const uint8_t corners = (uint8_t)(((slope & 0xF) << r | (slope & 0xF) >> (4 - r)) & 0xF);
    const bool steep = (slope & SurfaceSlopeSteep) != 0;
    const uint32_t colour = WallColourGet(element);
    const uint32_t colourFlags = colour << 17 | 0x20000000;
    const uint16_t n = WallNibblesGet(element);
    // The four edge nibbles are rotated by r. The & 15 turns the r = 0 shift of 16 into 0. For
    // example, n = 0xFFF2 with r = 1 gives 0xFF2F, so edge 0's type moves to edge 1.
    const uint16_t nibbles = (uint16_t)(n << (4 * r) | n >> ((16 - 4 * r) & 15));
    const uint8_t lowBits = WallTypeLowBitsGet(element);
    // The 2-bit low fields are rotated the same way within the byte.
    const uint8_t lows = (uint8_t)(lowBits << (2 * r) | lowBits >> ((8 - 2 * r) & 7));
    auto raised = [&](int c) { return (corners >> c) & 1; };
    // Per rotated edge: its two corners, the offsets for only the first or
    // only the second raised, and with both raised on a steep slope the
    // corner whose rise picks each of the two steep offsets.
    struct EdgeShape {
        uint8_t c0, c1;
        uint8_t flat, onlyC0, onlyC1;
        uint8_t steepCornerA, steepOffsetA, steepOffsetB;
        int8_t a, b, boxA, boxB;
        int16_t lengthA, lengthB;
    };
    // Per edge, the remaining fields are the image offsets a and b, the box offsets boxA and boxB,
    // and the box lengths.
    static const EdgeShape Shapes[4] = {
        {2, 3, 1, 3, 5, 1, 3, 5, 1, 1, 1, 1, 1, 30},
        {3, 0, 0, 2, 4, 2, 2, 4, 1, 31, 1, 31, 30, 1},
        {0, 1, 1, 5, 3, 2, 3, 5, 31, 0, 31, 1, 1, 30},
        {1, 2, 0, 4, 2, 3, 2, 4, 1, 0, 1, 1, 30, 1},
    };
    for (uint8_t e = 0; e < 4; e++) {
        const uint8_t high = (uint8_t)((nibbles >> (4 * e)) & 0xF);
        // The type is rebuilt from the rotated nibble and low bits, the same way WallEdgeTypeOf
        // does.
        if (high == 0xF) continue;
        const uint8_t type = (uint8_t)(high << 2 | ((lows >> (2 * e)) & 3));
        if (type >= WallTypeCount || WallTypes[type].image == 0) continue;
        const EdgeShape& s = Shapes[e];
        int32_t wz = z;
        uint32_t offset;
        const bool r0 = raised(s.c0), r1 = raised(s.c1);
        if (!r0 && !r1) offset = s.flat;
        else if (r0 && !r1) offset = s.onlyC0;
        else if (!r0 && r1) offset = s.onlyC1;
        else {
            // When both corners are raised, the image is drawn 16 higher. On a steep slope, the
            // rise of corner steepCornerA then picks between the two steep offsets.
            wz += 16;
            offset = s.flat;
            if (steep) offset = raised(s.steepCornerA) ? s.steepOffsetA : s.steepOffsetB;
        }
        // The top three bits of the table image are cleared before the offset is added. Colour
        // types add the colour at bit 17 and up, plus bit 29.
        uint32_t image = (WallTypes[type].image & ~0xE0000000u) + offset;
        if (WallTypes[type].flags & WallTypeTakesColour) image |= colourFlags;
        // Each edge is painted with its own detail index, and the index goes back to 0 after the
        // loop.
        gPaintCurrentDetail = (uint8_t)e;
        gPaintBoxOffset = {s.boxA, s.boxB, (int16_t)(wz + 1)};
        PaintAddImageAsParentWithBox(image, s.a, s.b, (int16_t)wz, s.lengthA, s.lengthB, 9);
    }
    gPaintCurrentDetail = 0;
}

void WallRemoveAtElement(int32_t x, int32_t y, MapElement&, uint8_t rotatedEdge) {
    // The picked edge is in view rotation. Subtracting gViewRotation mod 4 gives the stored edge:
    // for example, rotated edge 1 under rotation 3 gives (1 - 3) & 3 = 2.
    WallRemoveParams p{(int16_t)x, (int16_t)y, (uint8_t)((rotatedEdge - gViewRotation) & 3)};
    gGameCommandErrorTitle = StringCantRemoveThis;
    GameCommandExecute(GameCommandWallRemove, GameCommandFlagApply, &p);
}
