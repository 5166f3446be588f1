// Tile questions: land height, what stands at a point, clearance and its error texts.
#include "engine/TileQueries.h"
#include "engine/TileQueryHooks.h"
#include <cstring>
#include "engine/GameCommand.h"
#include "engine/EntranceElement.h"
#include "engine/MapElementStore.h"
#include "engine/PathElement.h"
#include "engine/SurfaceElement.h"
#include "engine/StringIds.h"

uint8_t gMapClearanceResult;

// Static storage starts both hooks null, and each use below tests a hook before calling it.
TileQueryHooks gTileQueryHooks;

namespace {

int32_t Half(int32_t v) { return v >> 1; }  // rounds towards minus infinity
// Pos keeps only positive halves and Neg only negative ones: Pos(5) is 2, Neg(5) is 0 and Neg(-5)
// is -3.
int32_t Pos(int32_t v) { return v > 0 ? Half(v) : 0; }
int32_t Neg(int32_t v) { return v < 0 ? Half(v) : 0; }

// Land height above the tile base in world units, at offsets xo and yo of 0-31, chosen by the four
// corner bits and the steep bit. Case 2 at xo 20, yo 4 gives Pos(16) = 8; case 7 runs from 0 at
// (0, 31) to 16 at (31, 0); steep case 14 reaches 32 at (0, 0).
int32_t SlopeCorrection(uint8_t slopeByte, int32_t xo, int32_t yo) {
    bool steep = (slopeByte & 0x10) != 0;
    switch (slopeByte & 0x0F) {
    case 0: return 0;
    case 1: return Pos(xo - (31 - yo));
    case 2: return Pos(xo - yo);
    case 3: return Half(xo) + 1;
    case 4: return Pos((31 - yo) - xo);
    case 5: return xo + yo > 32 ? Pos(xo - (31 - yo)) : Pos((31 - yo) - xo);
    case 6: return Half(31 - yo);
    case 7: return steep ? Half(31 - yo + xo) + 1 : 16 + Neg(xo - yo);
    case 8: return Pos(yo - xo);
    case 9: return Half(yo) + 1;
    case 10: return xo > yo ? Pos(xo - yo) : Pos(yo - xo);
    case 11: return steep ? Half(xo + yo) + 1 : 16 + Neg(xo - (31 - yo));
    case 12: return Half(31 - xo);
    case 13: return steep ? Half(31 - xo + yo) + 1 : 16 + Neg(yo - xo);
    case 14: return steep ? Half(62 - xo - yo) + 1 : 16 + Neg((31 - yo) - xo);
    // Corner bits 15 add nothing.
    default: return 0;
    }
}

// Starts from a tile's first element and returns its first surface element that is not free, or
// null when the run ends without one.
const MapElement* TileSurface(const MapElement* e) {
    for (;;) {
        if (MapElementTypeOf(*e) == MapElementTypeSurface && e->typeDirection != MapElementFree) return e;
        if (MapElementRunEnds(e)) return nullptr;
        ++e;
    }
}

// The outermost 32-unit ring of the world counts as off the map for building.
bool OnBorder(int32_t x, int32_t y) { return x < 32 || y < 32 || x >= MapWorldSize - 32 || y >= MapWorldSize - 32; }

// Quarter bit of a point by its offsets within the tile.
uint8_t QuarterOf(int32_t x, int32_t y) {
    // The quarter bits follow the corner numbering of the surface slope: offsets (20, 5) are high
    // x and low y, which is corner 1, bit 0x2.
    bool highX = (x & 31) >= 16, highY = (y & 31) >= 16;
    if (highX) return highY ? 0x1 : 0x2;
    return highY ? 0x8 : 0x4;
}

bool BlocksEdge(const MapElement& e, uint8_t edge) {
    // Edge relative to the element's direction: edge 1 on an element facing 3 is side 2.
    uint8_t side = (uint8_t)((edge - MapElementDirectionOf(e)) & 3);
    switch (MapElementTypeOf(e)) {
    // Entrances block every edge, paths only the edges set in PathEdges, and kinds not listed
    // none.
    case MapElementTypeEntrance: return true;
    case MapElementTypePath: return (PathEdges(e) >> edge) & 1;
    case MapElementTypeLargeScenery:
    case MapElementTypeTrack:
        // Their owners know; without them, nothing is built against the side.
        return !gTileQueryHooks.wallBlocked || gTileQueryHooks.wallBlocked(e, side);
    default: return false;
    }
}

}  // namespace

MapLandHeight MapGetLandHeight(int32_t x, int32_t y) {
    const MapElement* first = MapGetTileElements(x, y);
    const MapElement* surface = first ? TileSurface(first) : nullptr;
    // No tile or no surface: land at 16 and no water.
    if (!surface) return {16, 0};
    int32_t xo = x & 31, yo = y & 31;
    MapLandHeight h;
    h.water = SurfaceWaterLevelGet(*surface) * 16;
    // Base height units times 4 plus the slope ramp: base 14, corner bits 2 and offsets (20, 4)
    // give 56 + 8 = 64.
    h.land = surface->baseHeight * 4 + SlopeCorrection(SurfaceSlopeGet(*surface), xo, yo);
    return h;
}

MapElement* MapFindElementAtPoint(int32_t x, int32_t y, int32_t z) {
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    uint8_t quarter = QuarterOf(x, y);
    int32_t h = z / 4;
    for (;;) {
        // z/4 turns world z into height units. The element must span that height and cover the
        // point's quarter, and the first match in run order wins.
        if (e->baseHeight <= h && h < e->clearanceHeight && (MapElementQuartersOf(*e) & quarter)) return e;
        if (MapElementRunEnds(e)) return nullptr;
        ++e;
    }
}

bool MapCheckClearance(int32_t x, int32_t y, uint8_t base, uint8_t clearance, uint8_t quarters,
                       uint8_t exemptions) {
    // Starts as above ground; the checks below add flags or swap them.
    gMapClearanceResult = MapClearanceAboveGround;
    if (OnBorder(x, y)) {
        gGameCommandErrorText = StringOffEdgeOfMap;
        return false;
    }
    const MapElement* e = MapGetTileElements(x, y);
    for (;; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeSurface) {
            uint8_t surfaceBase = e->baseHeight;
            // Water level in height units: level 5 is 20.
            int32_t waterHeight = SurfaceWaterLevelGet(*e) * 4;
            if (waterHeight) {
                // With water at 20, base 16 and clearance 24 overlap the water and reach above it,
                // so the check fails; a volume wholly under the water only sets the under-water
                // flag.
                if (base < waterHeight && clearance > surfaceBase) {
                    gMapClearanceResult |= MapClearanceUnderWater;
                    if (clearance > waterHeight) {
                        gGameCommandErrorText = StringPartlyUnderWater;
                        return false;
                    }
                }
            }
            // Setting all four exemption bits skips the land test entirely.
            if ((exemptions & 0x0F) != 0x0F) {
                // Wholly below the surface base: underground and no longer above ground, and the
                // scan goes on to the other elements.
                if (clearance <= surfaceBase) {
                    gMapClearanceResult = (uint8_t)((gMapClearanceResult | MapClearanceUnderground) &
                                                    ~MapClearanceAboveGround);
                } else {
                    uint8_t slope = SurfaceSlopeGet(*e);
                    static const uint8_t steepHigh[4] = {0x1B, 0x17, 0x1E, 0x1D};
                    for (int q = 0; q < 4; ++q) {
                        if (!((quarters >> q) & 1)) continue;
                        int32_t corner = surfaceBase;
                        if ((slope >> q) & 1) corner += 4;
                        if ((slope & 0x1F) == steepHigh[q]) corner += 4;
                        // A base more than 8 below the corner always blocks; a smaller shortfall
                        // blocks only unexempt quarters. For surface base 10 and corner bits 0x01,
                        // quarter 0 has corner 14, so base 12 blocks unless exempt, since 12 + 8
                        // is not below 14.
                        bool blocked = base + 8 < corner || (!((exemptions >> q) & 1) && base < corner);
                        if (blocked) {
                            MapSetBlockingError(*e);
                            return false;
                        }
                    }
                }
            }
        } else if (!MapElementIsGhost(*e) && !MapElementIsFree(*e)) {
            // The heights overlap as half-open ranges, so a volume whose base equals the element's
            // clearance height passes; ghost and free elements never block.
            if (base < e->clearanceHeight && clearance > e->baseHeight && (MapElementQuartersOf(*e) & quarters)) {
                MapSetBlockingError(*e);
                return false;
            }
        }
        if (MapElementRunEnds(e)) break;
    }
    return true;
}

// Unlike MapCheckClearance, this ignores surfaces and leaves gMapClearanceResult alone. An element
// blocks when it overlaps the heights, covers any quarter and blocks the edge.
bool MapCheckEdgeClearance(int32_t x, int32_t y, uint8_t base, uint8_t clearance, uint8_t edge) {
    if (OnBorder(x, y)) {
        gGameCommandErrorText = StringOffEdgeOfMap;
        return false;
    }
    const MapElement* e = MapGetTileElements(x, y);
    for (;; ++e) {
        if (MapElementTypeOf(*e) != MapElementTypeSurface && !MapElementIsGhost(*e) && !MapElementIsFree(*e) &&
            base < e->clearanceHeight && clearance > e->baseHeight && MapElementQuartersOf(*e) &&
            BlocksEdge(*e, edge & 3)) {
            MapSetBlockingError(*e);
            return false;
        }
        if (MapElementRunEnds(e)) break;
    }
    return true;
}

void MapSetBlockingError(const MapElement& e) {
    switch (MapElementTypeOf(e)) {
    case MapElementTypeSurface: gGameCommandErrorText = StringRaiseOrLowerLand; break;
    case MapElementTypeTrack:
    case MapElementTypeSmallScenery:
    case MapElementTypeLargeScenery:
        gGameCommandErrorText = StringInTheWay;
        // Only these three kinds get a name argument, and only when the hook is set.
        if (gTileQueryHooks.blockingNameSet) gTileQueryHooks.blockingNameSet(e);
        break;
    case MapElementTypePath: gGameCommandErrorText = StringFootpathInTheWay; break;
    case MapElementTypeEntrance:
        switch (EntranceKindGet(e)) {
        case EntranceKindRideEntrance: gGameCommandErrorText = StringRideEntranceInTheWay; break;
        case EntranceKindRideExit: gGameCommandErrorText = StringRideExitInTheWay; break;
        case EntranceKindPark: gGameCommandErrorText = StringParkEntranceInTheWay; break;
        default: gGameCommandErrorText = StringObjectInTheWay; break;
        }
        break;
    default: gGameCommandErrorText = StringObjectInTheWay; break;
    }
}

