// Large scenery: placing and removing every tile of an object together, the
// painter and the right-click removal.
#include "world/LargeScenery.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/TileQueries.h"
#include "world/Money.h"
#include "render/Paint.h"
#include "ui/Window.h"
#include "world/LandOwnership.h"
#include "world/Surface.h"
#include "world/Wall.h"

namespace {

// Sets the error text the command reports and returns the failure code, so a check can fail in one
// statement.
int32_t Fail(uint16_t text) {
    gGameCommandErrorText = text;
    return GameCommandFailure;
}

// A tile position in world units, as TileAt returns it.
struct TilePlace {
    int32_t x, y;
};

// Turns tile t's offset by the object's direction and adds it to the origin. For example, offset
// (0, 32) becomes (32, 0) facing direction 1 and (0, -32) facing 2.
TilePlace TileAt(int32_t originX, int32_t originY, const LargeSceneryTile& t, uint8_t d) {
    int32_t dx = t.dx, dy = t.dy;
    LargeSceneryOffsetRotate(dx, dy, d);
    return {originX + dx, originY + dy};
}

// Takes the quarter mask from the top four bits of the tile flags and rotates it left by d within
// four bits. Flags 0xB510 give 1011, and d = 1 turns that into 0111; d = 0 leaves it unchanged.
uint8_t QuartersRotate(uint16_t tileFlags, uint8_t d) {
    const uint8_t q = (uint8_t)(tileFlags >> 12);
    return (uint8_t)(((q << (d & 3)) | (q >> (4 - (d & 3)))) & 0xF);
}

// The element of this object's tile i on the tile: same type, tile index and base.
MapElement* ObjectTileFind(int32_t x, int32_t y, uint16_t type, uint8_t tileIndex, uint8_t base) {
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    // Free slots inside the tile's run are skipped; the walk stops at the element
    // MapElementRunEnds marks.
    for (;; ++e) {
        if (e->typeDirection != MapElementFree && MapElementTypeOf(*e) == MapElementTypeLargeScenery &&
            e->baseHeight == base && LargeSceneryTypeOf(*e) == type && LargeSceneryTileOf(*e) == tileIndex)
            return e;
        if (MapElementRunEnds(e)) return nullptr;
    }
}

void PositionSet(int32_t x, int32_t y) {
    // Reports the command's position half a tile (16 units) in on each axis, at the land height
    // there.
    gGameCommandPosition = {(int16_t)(x + 16), (int16_t)(y + 16), (int16_t)MapGetLandHeight(x, y).land};
}

}  // namespace

int32_t LargeSceneryPlaceCommand(uint16_t flags, LargeSceneryPlaceParams* params) {
    const bool apply = (flags & GameCommandFlagApply) != 0;
    const int32_t x = params->x, y = params->y;
    const uint8_t d = params->direction & 3;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    // The position is set before any check, so it is set even when a later check refuses; it is
    // set only for a tile the map has.
    if (MapGetTileElements(x, y)) PositionSet(x, y);
    if (GameCommandPausedRefuses(GameCommandLargeSceneryPlace, flags)) return GameCommandFailure;
    if (!ElementPoolEnsureSpace()) return GameCommandFailure;
    // The type comes from the tool or a recording: checked before its table is used.
    if (params->sceneryType >= LargeSceneryTypeCount) return Fail(StringIdNone);
    const uint16_t type = params->sceneryType;
    const LargeSceneryType& lt = LargeSceneryTypes[type];
    // Every tile of the object stands relative to one height: the highest land top under any of
    // its tiles, four world units per step. Surfaces topping out at 10 and 12 give 48.
    int32_t height = 0;
    for (int i = 0; i < lt.tileCount; i++) {
        const TilePlace p = TileAt(x, y, lt.tiles[i], d);
        if (const MapElement* s = SurfaceFind(p.x, p.y)) {
            const int32_t top = 4 * SurfaceTop(*s);
            if (top > height) height = top;
        }
    }
    // A check that fails part way through the apply pass takes the tiles
    // already placed away again: an object stands whole or not at all. The
    // pool moves runs as it inserts, so they are found by type and index.
    int i = 0;
    // Removes only tiles 0 to i-1, the ones this pass has inserted, and recomputes each base as
    // the placing loop does. Text 0xFFFF leaves whatever error text the failing check already set.
    auto fail = [&](uint16_t text) {
        if (apply) {
            for (int k = 0; k < i; k++) {
                const TilePlace q = TileAt(x, y, lt.tiles[k], d);
                const uint8_t b = (uint8_t)((lt.tiles[k].dz + height) / 4);
                if (MapElement* old = ObjectTileFind(q.x, q.y, type, (uint8_t)k, b)) {
                    MapInvalidateTileColumn(q.x, q.y);
                    MapElementRemove(old);
                }
            }
        }
        if (text != 0xFFFF) gGameCommandErrorText = text;
        return GameCommandFailure;
    };
    // Passed to fail when the failing call has set its own error text.
    constexpr uint16_t KeepText = 0xFFFF;
    // Checks tile by tile and, with the apply flag, places each tile as soon as it passes; without
    // the flag nothing is inserted, so nothing needs taking back.
    for (i = 0; i < lt.tileCount; i++) {
        const LargeSceneryTile& t = lt.tiles[i];
        const TilePlace p = TileAt(x, y, t, d);
        const MapElement* surface = SurfaceFind(p.x, p.y);
        if (!surface) return fail(StringOffEdgeOfMap);
        // Heights in element units. With height 48, a tile with dz 64 and height 112 gets base (64
        // + 48) / 4 = 28 and clearance 28 + 28 = 56; both must fit in a byte.
        const int32_t base = (t.dz + height) / 4, clearance = base + t.height / 4;
        if (base < 0 || clearance > 0xFF) return fail(StringTooHigh);
        const uint8_t quarters = QuartersRotate(t.flags, d);
        // The clearance check covers only the quarters this tile occupies after rotation, and the
        // error text it leaves is kept.
        if (!MapCheckClearance(p.x, p.y, (uint8_t)base, (uint8_t)clearance, quarters, 0)) return fail(KeepText);
        if (gMapClearanceResult & MapClearanceUnderground) return fail(StringOnlyAboveGround);
        if (gMapClearanceResult & MapClearanceUnderWater) return fail(StringPathCantBuildUnderwater);
        // A tile flagged as needing level land wants a flat surface whose base equals the tile's
        // base.
        if ((t.flags & LargeSceneryTileNeedsLevel) &&
            (surface->baseHeight != base || SurfaceSlopeGet(*surface) != 0))
            return fail(StringLevelLandRequired);
        if (!LandCheckConstructionRights(p.x, p.y, 4 * base)) return fail(KeepText);
        if (apply) {
            // Litter and walls at the tile's height are cleared before the element goes in.
            LitterRemoveAtHeight(p.x, p.y, 4 * base);
            WallRemoveAtHeight(p.x, p.y, 4 * base);
            MapElement* e = MapElementInsert(p.x, p.y, (uint8_t)base, quarters);
            if (!e) return fail(KeepText);
            // The type sits above the low two bits of typeDirection, and the facing sits in those
            // two bits.
            e->typeDirection = (uint8_t)(MapElementTypeLargeScenery << 2 | d);
            e->clearanceHeight = (uint8_t)clearance;
            // Each element records its tile index, which removal and painting use to find the
            // object's origin and this tile's row in the table.
            LargeSceneryInit(*e, type, (uint8_t)i, params->colours[0], params->colours[1]);
            if (flags & GameCommandFlagGhostElement) e->flags |= MapElementFlagGhost;
            MapInvalidateTileColumn(p.x, p.y);
        }
    }
    // The cost is the type's build price times ten, returned for a check-only pass as well.
    return lt.buildPrice * 10;
}

int32_t LargeSceneryRemoveCommand(uint16_t flags, LargeSceneryRemoveParams* params) {
    const int32_t x = params->x, y = params->y;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    if (MapGetTileElements(x, y)) PositionSet(x, y);
    if (GameCommandPausedRefuses(GameCommandLargeSceneryRemove, flags)) return GameCommandFailure;
    // Picks the first large scenery element of any type at the given base height on the tile.
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return Fail(StringIdNone);
    for (;; ++e) {
        if (e->typeDirection != MapElementFree && MapElementTypeOf(*e) == MapElementTypeLargeScenery &&
            e->baseHeight == params->baseHeight)
            break;
        if (MapElementRunEnds(e)) return Fail(StringIdNone);
    }
    const uint16_t type = LargeSceneryTypeOf(*e);
    const uint8_t index = LargeSceneryTileOf(*e), d = MapElementDirectionOf(*e);
    // A loaded park may hold any bytes: type and tile index are checked before use.
    if (type >= LargeSceneryTypeCount || index >= LargeSceneryTypes[type].tileCount) return Fail(StringIdNone);
    const LargeSceneryType& lt = LargeSceneryTypes[type];
    // The origin is this tile minus its rotated offset. Tile 4 with offset (32, 96), facing 0 and
    // picked at (320, 416), gives origin (288, 320).
    int32_t ox = lt.tiles[index].dx, oy = lt.tiles[index].dy;
    LargeSceneryOffsetRotate(ox, oy, d);
    const int32_t originX = x - ox, originY = y - oy;
    // The object's height in world units is this element's base minus this tile's dz, so every
    // tile's base is that height plus its own dz.
    const int32_t height = 4 * e->baseHeight - lt.tiles[index].dz;
    // Ownership of every on-map tile is checked before anything is removed, so a refusal removes
    // nothing; this failure sets no error text here.
    for (int i = 0; i < lt.tileCount; i++) {
        const TilePlace p = TileAt(originX, originY, lt.tiles[i], d);
        if (!MapGetTileElements(p.x, p.y)) continue;  // no element can stand off the map
        if (!LandCheckOwned(p.x, p.y)) return GameCommandFailure;
    }
    if (flags & GameCommandFlagApply) {
        for (int i = 0; i < lt.tileCount; i++) {
            const TilePlace p = TileAt(originX, originY, lt.tiles[i], d);
            const int32_t z = height + lt.tiles[i].dz;
            // Skips tiles off the map and heights outside a byte; a tile whose element is already
            // gone is skipped below.
            if (!MapGetTileElements(p.x, p.y) || z < 0 || z / 4 > 0xFF) continue;
            LitterRemoveAtHeight(p.x, p.y, z);
            WallRemoveAtHeight(p.x, p.y, z);
            MapElement* t = ObjectTileFind(p.x, p.y, type, (uint8_t)i, (uint8_t)(z / 4));
            if (!t) continue;
            MapInvalidateTile(p.x, p.y, 4 * t->clearanceHeight, 4 * t->baseHeight);
            MapElementRemove(t);
        }
    }
    // The removal price times ten; a negative price in the table gives a negative cost.
    return lt.removalPrice * 10;
}

void LargeSceneryPaint(MapElement& element, uint8_t r, int32_t z) {
    const uint16_t type = LargeSceneryTypeOf(element);
    const uint8_t index = LargeSceneryTileOf(element);
    // An unknown type or tile index paints nothing, since the bytes may come from a loaded park.
    if (type >= LargeSceneryTypeCount || index >= LargeSceneryTypes[type].tileCount) return;
    const LargeSceneryType& lt = LargeSceneryTypes[type];
    const LargeSceneryTile& t = lt.tiles[index];
    PaintInteractionSet(ViewportInteractionLargeScenery, &element);
    // The image is the type's base, plus four per tile after the first four, plus the view
    // rotation; the two colours go in at bits 17 and 24.
    const uint32_t image = (lt.image + 4u * index + 4u + (r & 3)) |
                           (uint32_t)LargeSceneryPrimaryColourGet(element) << 17 |
                           (uint32_t)LargeScenerySecondaryColourGet(element) << 24 | 0xA0000000u;
    gPaintBoxOffset = {2, 2, (int16_t)z};
    // Uses a 28 by 28 box set 2 units into the tile, with its height capped at 128 and then
    // reduced by one.
    PaintAddImageAsParentWithBox(image, 0, 0, (int16_t)z, 28, 28, (int8_t)((t.height < 128 ? t.height : 128) - 1));
    // Rounds the top of the clearance up to a multiple of 16: clearance 28 gives 112, and
    // clearance 29 gives (116 + 15) & ~15 = 128.
    const uint16_t top = (uint16_t)((4 * element.clearanceHeight + 15) & ~15);
    // Tiles flagged to leave supports untouched return before any support height changes.
    if (t.flags & LargeSceneryTileSupportsUntouched) return;
    if (t.flags & LargeSceneryTileSupportsOnTop) {
        // Every support segment either takes the top or is set to height 0xFFFF. The base support
        // height is only ever raised to the top, never lowered.
        for (SupportSegment& s : gSupportSegments) s = {top, 0x20};
    } else {
        for (SupportSegment& s : gSupportSegments) s.height = 0xFFFF;
    }
    if (gSupportBaseHeight.height < top) gSupportBaseHeight = {top, 0x20};
}

uint8_t LargeSceneryTileQuarters(uint16_t type, uint8_t tileIndex, uint8_t direction) {
    return QuartersRotate(LargeSceneryTileFlagsGet(type, tileIndex), direction);
}

// Builds removal parameters from the tile and the element's base height and runs the remove
// command with the apply flag, so the ownership check still applies.
void LargeSceneryRemoveAtElement(int32_t x, int32_t y, MapElement& element) {
    LargeSceneryRemoveParams p{(int16_t)x, (int16_t)y, element.baseHeight};
    gGameCommandErrorTitle = StringCantRemoveThis;
    GameCommandExecute(GameCommandLargeSceneryRemove, GameCommandFlagApply, &p);
}
