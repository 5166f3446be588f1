// The periodic tile updater: grass growth, scenery ageing and jumping fountains.
#include "world/TileUpdater.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/Random.h"
#include "ui/Window.h"
#include "world/LandOwnership.h"
#include "engine/PathElement.h"
#include "world/SmallScenery.h"
#include "world/Surface.h"

namespace {

// The grass byte as GrassUpdate reads it: bits 0-2 hold the length, bit 3 a phase flag, and bits
// 4-7 a counter that grows by 0x10 on each visit. Setting GrassShort writes the whole byte, so it
// also clears the phase and the counter.
constexpr uint8_t GrassShort = 1;
constexpr uint8_t GrassLongest = 6;
constexpr uint8_t GrassPhase = 0x08;

void GrassRedraw(int32_t x, int32_t y, const MapElement& surface) {
    // Heights are element units, so times 4 gives world z. The redrawn band runs from the land's
    // base up to 16 world units above it.
    MapInvalidateTile(x, y, surface.baseHeight * 4 + 16, surface.baseHeight * 4);
}

// Whether anything but a wall stands in the band just above the land.
bool SurfaceCovered(const MapElement* first, const MapElement& surface) {
    // The band is 4 element units above the base, and 8 when the slope is steep. For example, a
    // base of 10 on a steep slope gives a top of 18, so an element with base 16 and clearance 20
    // covers the grass.
    const int top = surface.baseHeight + 4 + ((SurfaceSlopeGet(surface) & SurfaceSlopeSteep) ? 4 : 0);
    // The loop has no bound of its own. It stops at the element MapElementRunEnds marks as the
    // tile's last, so first must be the tile's first element.
    for (const MapElement* e = first;; ++e) {
        const uint8_t type = MapElementTypeOf(*e);
        if (e != &surface && type != MapElementTypeWall && e->baseHeight <= top &&
            e->clearanceHeight > surface.baseHeight)
            return true;
        if (MapElementRunEnds(e)) return false;
    }
}

void GrassUpdate(int32_t x, int32_t y, const MapElement* first, MapElement& surface) {
    // Grass only changes on terrain 0; any other terrain is left as it is.
    if (SurfaceTerrainGet(surface) != 0) return;
    // The water level counts steps of 4 element units. Flooded grass is reset and redrawn on every
    // visit, even when it is already short.
    if (SurfaceWaterLevelGet(surface) * 4 > surface.baseHeight) {  // under water
        SurfaceGrassSet(surface, GrassShort);
        GrassRedraw(x, y, surface);
        return;
    }
    // Unowned or covered land is kept short, and it is redrawn only when its length actually
    // changes.
    if (!LandCheckOwned(x, y) || SurfaceCovered(first, surface)) {
        if (SurfaceGrassLength(surface) != GrassShort) {
            SurfaceGrassSet(surface, GrassShort);
            GrassRedraw(x, y, surface);
        }
        return;
    }
    uint8_t grass = SurfaceGrassGet(surface);
    // Sixteen visits carry the counter out of the byte. For example, 0xF3 + 0x10 gives 0x03, whose
    // zero high nibble marks the wrap.
    grass = static_cast<uint8_t>(grass + 0x10);
    if ((grass & 0xF0) != 0) {
        SurfaceGrassSet(surface, grass);
        return;
    }
    // Each wrap flips the phase, so growth happens every second wrap. When the phase is on, the
    // counter restarts at a random 0x00-0x70, which shortens the next wait: 0x50 wraps after 11
    // visits.
    grass ^= GrassPhase;  // the counter wrapped
    if (grass & GrassPhase) {
        grass = static_cast<uint8_t>((grass & 0x0F) | (RandomNext() & 0x70));
        SurfaceGrassSet(surface, grass);
        return;
    }
    // Length 6 is the cap. Otherwise the byte becomes just length + 1, for example 2 becomes 3,
    // which clears the phase and the counter together.
    const uint8_t length = grass & 7;
    if (length == GrassLongest) {
        SurfaceGrassSet(surface, grass);
        return;
    }
    SurfaceGrassSet(surface, static_cast<uint8_t>(length + 1));
    GrassRedraw(x, y, surface);
}

// The cursor's bits dealt out to the tile: x takes the even ones, y the odd
// ones, the lowest first into the highest place.
constexpr void TileOfBits(uint16_t c, int32_t& tileX, int32_t& tileY) {
    // The bits are reversed into place. So c = 1 gives tile (64, 0), c = 2 gives (0, 64), and c =
    // 3 gives (64, 64), which scatters consecutive cursor values far apart.
    tileX = tileY = 0;
    for (int i = 0; i < 7; ++i) {
        tileX |= ((c >> (2 * i)) & 1) << (6 - i);
        tileY |= ((c >> (2 * i + 1)) & 1) << (6 - i);
    }
}

// Each bit goes its own way, so the cursor's two 7-bit halves are dealt by
// tables: ten tiles a tick made the bit loop the updater's main cost.
struct TileOfHalves {
    uint8_t lowX[128], lowY[128], highX[128], highY[128];
};
// This runs at compile time. Bits 0-6 land in x places 6-3 and y places 6-4. Bits 7-13, built from
// v << 7, land in x places 2-0 and y places 3-0. The halves never share a place, so OR-ing them
// gives exactly what TileOfBits gives.
constexpr TileOfHalves TileOfHalvesBuild() {
    TileOfHalves t{};
    for (int v = 0; v < 128; ++v) {
        int32_t x = 0, y = 0;
        TileOfBits(static_cast<uint16_t>(v), x, y);
        t.lowX[v] = static_cast<uint8_t>(x);
        t.lowY[v] = static_cast<uint8_t>(y);
        TileOfBits(static_cast<uint16_t>(v << 7), x, y);
        t.highX[v] = static_cast<uint8_t>(x);
        t.highY[v] = static_cast<uint8_t>(y);
    }
    return t;
}
constexpr TileOfHalves TileOfTable = TileOfHalvesBuild();

}  // namespace

void TileUpdaterTileOf(uint16_t c, int32_t& tileX, int32_t& tileY) {
    // For example, c = 0x81 splits into low 1 and high 1. That gives x = 64 from lowX and y = 8
    // from highY (bit 7 goes to y place 3), so the tile is (64, 8).
    const int low = c & 0x7F, high = (c >> 7) & 0x7F;
    tileX = TileOfTable.lowX[low] | TileOfTable.highX[high];
    tileY = TileOfTable.lowY[low] | TileOfTable.highY[high];
}

void SmallSceneryAgeIncrement(MapElement& element) {
    const uint8_t age = SmallSceneryAgeGet(element);
    // The age stops at 255 instead of wrapping to 0.
    if (age != 255) SmallSceneryAgeSet(element, (uint8_t)(age + 1));
}

void MapTileUpdater() {
    for (int n = 0; n < TileUpdaterTilesPerTick; ++n) {
        // The cursor is kept to 14 bits, so each of the 128 × 128 tiles comes up once every 16384
        // steps. At 10 a tick, a full pass takes 1639 ticks.
        const uint16_t c = gGameState.tileUpdaterCursor & 0x3FFF;
        gGameState.tileUpdaterCursor = static_cast<uint16_t>((c + 1) & 0x3FFF);
        int32_t tx, ty;
        TileUpdaterTileOf(c, tx, ty);
        const int32_t x = tx * 32, y = ty * 32;
        MapElement* first = MapGetTileElements(x, y);
        // A tile with no elements is skipped, but its cursor step is still used up.
        if (first == nullptr) continue;
        MapElement* surface = nullptr;
        // The first surface on the tile is the one taken. A tile with no surface gets no grass
        // update and no scenery or fountain pass.
        for (MapElement* e = first;; ++e) {
            if (MapElementTypeOf(*e) == MapElementTypeSurface) {
                surface = e;
                break;
            }
            if (MapElementRunEnds(e)) break;
        }
        if (surface == nullptr) continue;
        GrassUpdate(x, y, first, *surface);
        // The second walk covers every element on the tile, not just those after the surface.
        for (MapElement* e = first;; ++e) {
            const uint8_t type = MapElementTypeOf(*e);
            if (type == MapElementTypeSmallScenery) SmallSceneryAgeIncrement(*e);
            if (type == MapElementTypePath && PathAdditionGet(*e) == PathAdditionJumpingFountain)
                JumpingFountainStart(*e, x, y);
            if (MapElementRunEnds(e)) break;
        }
    }
}
