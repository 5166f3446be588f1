// Commands 1 (one tile's height and slope) and 19 (terrain and edge styles).
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/TileQueries.h"
#include "world/ParkFlags.h"
#include "world/WorldHooks.h"
#include "ui/Window.h"
#include "world/Land.h"
#include "world/LandOwnership.h"
#include "world/LargeScenery.h"
#include "world/Surface.h"
#include "world/Wall.h"
#include "engine/StringIds.h"
#include "engine/TrackElementBytes.h"
#include "world/Money.h"

namespace {

// Charged per tile once all checks pass, whether applied or only queried.
constexpr Money LandSetHeightCost = 200;
constexpr Money EdgeStyleCost = 100;

bool LandscapeForbidden() { return (ParkFlagsGet() & ParkFlagLandscapeForbidden) != 0; }

bool NeedsLevelLand(const MapElement& e) {
    // Reads the large-scenery tile's flags for the level-land requirement.
    return (LargeSceneryTileFlagsGet(LargeSceneryTypeOf(e), LargeSceneryTileOf(e)) & LargeSceneryTileNeedsLevel) != 0;
}

// The checks of steps that look at what stands on the tile; false with the
// error text set.
bool TileAllowsHeight(int32_t x, int32_t y, uint8_t base, uint8_t slope) {
    MapElement* first = MapGetTileElements(x, y);
    MapElement* surface = SurfaceFind(x, y);
    if (!first || !surface) {
        gGameCommandErrorText = StringOffEdgeOfMap;
        return false;
    }
    // Any small scenery, or large scenery that needs level land, blocks every height change on the
    // tile, wherever it stands.
    for (MapElement* e = first;; ++e) {
        if (!MapElementIsFree(*e)) {
            uint8_t type = MapElementTypeOf(*e);
            if (type == MapElementTypeSmallScenery || (type == MapElementTypeLargeScenery && NeedsLevelLand(*e))) {
                MapSetBlockingError(*e);
                return false;
            }
        }
        if (MapElementRunEnds(e)) break;
    }
    // Track at or above the new base limits how far the land may drop. For example, with clearance
    // 60 and base 20, (60-20)/4 is 10, compared with the ride's maximum support height. Without
    // the hook the limit is 255.
    for (MapElement* e = first;; ++e) {
        if (!MapElementIsFree(*e) && MapElementTypeOf(*e) == MapElementTypeTrack && e->clearanceHeight >= base) {
            const uint8_t ride = TrackElementRideGet(*e);
            const int limit = gWorldHooks.rideMaxSupportHeight ? gWorldHooks.rideMaxSupportHeight(ride) : 255;
            if ((e->clearanceHeight - base) / 4 > limit) {
                gGameCommandErrorText = StringSupportsTooHigh;
                return false;
            }
        }
        if (MapElementRunEnds(e)) break;
    }

    const uint8_t top = SurfaceTopOf(base, slope);
    const uint8_t water = SurfaceWaterLevelGet(*surface);
    // A tile with boat hire and water may not have its top above water*4-4; for example, water 5
    // allows a top of at most 16. A water level of 0 skips the check.
    if (SurfaceHasBoatHire(*surface) && water != 0 && top > water * 4 - 4) {
        // The error names the element after the surface, unless the surface ends the run.
        MapSetBlockingError(MapElementRunEnds(surface) ? *surface : surface[1]);
        return false;
    }

    // The clearance test must not see the land being moved.
    const uint8_t surfaceByte0 = surface->typeDirection;
    surface->typeDirection = MapElementTypeBits;  // reads as a free slot
    // Tests the span from the new base to the new top.
    bool clear = MapCheckClearance(x, y, base, top, 0x0F, 0);
    // Restored straight away, so no later step sees the surface as free.
    surface->typeDirection = surfaceByte0;
    if (!clear) return false;

    bool belowLand = true;
    // Elements before the surface in the run lie below the land, so the new base must not cut into
    // their clearance. Elements after it lie above, so the new top must not reach their base.
    // Walls and ghosts are not tested.
    for (MapElement* e = first;; ++e) {
        if (e == surface) {
            belowLand = false;
        } else if (!MapElementIsFree(*e) && MapElementTypeOf(*e) != MapElementTypeWall && !MapElementIsGhost(*e)) {
            if (belowLand ? base < e->clearanceHeight : top > e->baseHeight) {
                MapSetBlockingError(*e);
                return false;
            }
        }
        if (MapElementRunEnds(e)) break;
    }
    return true;
}

}  // namespace

int32_t LandSetHeightCommand(uint16_t flags, LandSetHeightParams* p) {
    const int32_t x = p->x, y = p->y;
    const uint8_t base = p->baseHeight;
    // Bits outside the slope mask are dropped before any check.
    const uint8_t slope = p->slope & SurfaceSlopeMask;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    gGameCommandPosition = {p->x, p->y, (int16_t)(base * 4)};

    // A paused game refuses the command before any other check.
    if (GameCommandPausedRefuses(GameCommandLandSetHeight, flags)) return GameCommandFailure;
    if (LandscapeForbidden()) {
        gGameCommandErrorText = StringForbiddenByLocalAuthority;
        return GameCommandFailure;
    }
    if (x < 0 || y < 0 || x > 0xFFF || y > 0xFFF) {
        gGameCommandErrorText = StringOffEdgeOfMap;
        return GameCommandFailure;
    }
    if (base < SurfaceBaseMin) {
        gGameCommandErrorText = StringTooLow;
        return GameCommandFailure;
    }
    // At the highest base only flat land is allowed; one step below it, no steep slope is allowed.
    if (base > SurfaceBaseMax || (base == SurfaceBaseMax && slope != 0) ||
        (base == SurfaceBaseMax - 4 && (slope & SurfaceSlopeSteep))) {
        gGameCommandErrorText = StringTooHigh;
        return GameCommandFailure;
    }
    // Only owned land qualifies; construction rights alone are not enough.
    if (!LandCheckOwned(x, y)) return GameCommandFailure;
    if (!TileAllowsHeight(x, y, base, slope)) return GameCommandFailure;

    if (flags & GameCommandFlagApply) {
        // Cleared only once every check has passed, so a refused change
        // leaves the tile as it was.
        int32_t land = MapGetLandHeight(x, y).land;
        LitterRemoveAtHeight(x, y, land);
        WallRemoveAtHeight(x, y, land);

        MapElement* surface = SurfaceFind(x, y);  // the removal may have moved it
        surface->baseHeight = base;
        // The surface's clearance is set equal to its new base.
        surface->clearanceHeight = base;
        SurfaceSlopeSet(*surface, slope);
        uint8_t water = SurfaceWaterLevelGet(*surface);
        // Water at or below base/4 is drained. For example, with base 40, water 10 is cleared but
        // water 11 is kept.
        if (water != 0 && water <= base / 4) SurfaceWaterLevelSet(*surface, 0);
        MapInvalidateTileColumn(x, y);
    }
    return LandSetHeightCost;
}

int32_t LandChangeTypeCommand(uint16_t flags, LandChangeTypeParams* p) {
    // The centre of the area, plus half a tile.
    const int32_t cx = (p->x0 + p->x1) / 2 + 16, cy = (p->y0 + p->y1) / 2 + 16;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    gGameCommandPosition = {(int16_t)cx, (int16_t)cy, (int16_t)MapGetLandHeight(cx, cy).land};
    // Paused or forbidden returns 0 rather than failure, and no error text is set by this check.
    if (GameCommandPausedIdles(GameCommandLandChangeType) || LandscapeForbidden()) return 0;

    // Only the styles that exist change anything (0xFF keeps the tile's).
    const bool setTerrain = p->terrain < 8;
    const bool setEdge = p->edge < 4;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    Money cost = 0;
    int edges = 0;

    // Only the part of the area on the map is walked; the steps stay on the
    // area's grid.
    auto firstOnMap = [](int32_t from) { return from >= 0 ? from : from + ((-from + 31) / 32) * 32; };
    const int32_t xEnd = p->x1 < 0xFFF ? p->x1 : 0xFFF, yEnd = p->y1 < 0xFFF ? p->y1 : 0xFFF;
    for (int32_t x = firstOnMap(p->x0); x <= xEnd; x += 32) {
        for (int32_t y = firstOnMap(p->y0); y <= yEnd; y += 32) {
            // Unowned tiles are skipped; the command still succeeds, although LandCheckOwned
            // leaves its error text set. An owned tile always has a surface, so s is never null
            // below.
            if (!LandCheckOwned(x, y)) continue;
            MapElement* s = SurfaceFind(x, y);
            if (setTerrain && SurfaceTerrainGet(*s) != p->terrain) {
                // Each tile whose terrain actually changes adds that terrain's price.
                cost += TerrainPriceTable[p->terrain];
                if (apply) {
                    SurfaceTerrainSet(*s, p->terrain);
                    MapInvalidateTileColumn(x, y);
                    LitterRemoveAtHeight(x, y, MapGetLandHeight(x, y).land);
                }
            }
            if (setEdge && SurfaceEdgeStyleGet(*s) != p->edge) {
                // Changed edges are counted and priced together at the end.
                ++edges;
                if (apply) {
                    SurfaceEdgeStyleSet(*s, p->edge);
                    MapInvalidateTileColumn(x, y);
                }
            }
            // Applying resets every owned grass tile's length to 1, even if neither style changed
            // on it. This adds no cost.
            if (apply && SurfaceTerrainGet(*s) == TerrainGrass && SurfaceGrassLength(*s) != 1) {
                SurfaceGrassSet(*s, 1);  // freshly laid
                MapInvalidateTileColumn(x, y);
            }
        }
    }
    // For example, three terrain changes at price P and two edge changes give 3P + 200.
    return cost + edges * EdgeStyleCost;
}
