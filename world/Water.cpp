// Water: the water level held by each tile's surface, the commands that set
// it on one tile or raise and lower it over an area, and the main view's
// underwater reference count.
#include "world/Water.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "world/MiscSprites.h"
#include "engine/TileQueries.h"
#include "world/Money.h"
#include "world/ParkFlags.h"
#include "ui/GameSound.h"
#include "ui/SoundIds.h"
#include "render/Viewport.h"
#include "ui/ViewportWindow.h"
#include "ui/Window.h"
#include "world/LandOwnership.h"
#include "world/Surface.h"
#include "world/Wall.h"

namespace {

// This is the cost of one tile's water change, which the area commands add up per tile.
constexpr Money WaterSetHeightCost = 250;
// Heights are in element units, and the stored level is the height divided by 4.
constexpr uint8_t WaterHeightMin = 4;
constexpr uint8_t WaterHeightLimit = 0x74;  // first height refused as too high
constexpr uint8_t InitialWaterLevel = 6;     // z 96, on grass
// Land below this height starts under water at level 6, which is exactly 24 element units.
constexpr uint8_t InitialWaterBelowBase = 24;

// The count is of acquires that are not yet released, and it stops at 255.
uint8_t gUnderwaterCount;  // run-time only

// World coordinates 0 to 0xFFF are on the map, both ends included.
bool OnMap(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x <= 0xFFF && y <= 0xFFF; }

// The tile's water height in element units, or its land base when dry.
int WaterOrLand(const MapElement& s) {
    // The level times 4 gives element units. For example, level 5 is 20.
    const uint8_t level = SurfaceWaterLevelGet(s);
    return level ? level * 4 : s.baseHeight;
}

// The area's tiles on the map, x inner, y outer.
template <typename F>
bool ForEachTile(const WaterAreaParams& p, F f) {
    // The walk steps 32 world units, one tile. Off-map tiles and tiles with no surface are
    // skipped. The first false stops the walk, leaving the later tiles unvisited.
    for (int32_t y = p.y0; y <= p.y1; y += 32) {
        for (int32_t x = p.x0; x <= p.x1; x += 32) {
            MapElement* s = OnMap(x, y) ? SurfaceFind(x, y) : nullptr;
            if (s && !f(x, y, *s)) return false;
        }
    }
    return true;
}

int32_t SetHeightNested(uint16_t flags, int32_t x, int32_t y, int w) {
    // The height is clamped to 0-255 before narrowing. The command refuses both ends: 0 as too low
    // and 255 as too high.
    WaterSetHeightParams h{(int16_t)x, (int16_t)y, (uint8_t)(w < 0 ? 0 : w > 0xFF ? 0xFF : w)};
    return GameCommandExecute(GameCommandWaterSetHeight, flags, &h);
}

// The money effect and the sound of an applied area change, at the centre.
void AreaFinish(uint16_t flags, const WaterAreaParams& p, int32_t total) {
    // Queries and zero-cost changes leave the position and sound alone.
    if (!(flags & GameCommandFlagApply) || total == 0) return;
    // The position is the centre tile of the area at its tile centre, with z taken from the water
    // height if there is any, else the land.
    const int32_t cx = (p.x0 + p.x1) / 2 + 16, cy = (p.y0 + p.y1) / 2 + 16;
    const MapLandHeight h = MapGetLandHeight(cx, cy);
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    gGameCommandPosition = {(int16_t)cx, (int16_t)cy, (int16_t)(h.water ? h.water : h.land)};
    SoundPlayAtMapPosition(SoundWaterLevel, cx, cy, gGameCommandPosition.z);
}

}  // namespace

void WaterInitLevels() {
    // Only tiles from 32 to 0xFC0 are set, so the map's outer row and column keep their values.
    for (int32_t y = 32; y <= 0xFC0; y += 32) {
        for (int32_t x = 32; x <= 0xFC0; x += 32) {
            MapElement* s = SurfaceFind(x, y);
            if (s && s->baseHeight < InitialWaterBelowBase) {
                SurfaceWaterLevelSet(*s, InitialWaterLevel);
                SurfaceTerrainSet(*s, TerrainGrass);
            }
        }
    }
}

void MainViewUnderwaterAcquire() {
    // Only the first acquire turns the flag on. At 255 further acquires are not counted.
    if (gUnderwaterCount == 0) MainViewFlagsChange(ViewFlagUnderwater, true);
    if (gUnderwaterCount != 0xFF) ++gUnderwaterCount;
}

// An unpaired release must not wrap the count and leave the view held.
void MainViewUnderwaterRelease() {
    if (gUnderwaterCount == 0) return;
    // The release that brings the count to 0 clears the flag.
    if (--gUnderwaterCount == 0) MainViewFlagsChange(ViewFlagUnderwater, false);
}

uint8_t MainViewUnderwaterCount() { return gUnderwaterCount; }

// The count is zeroed without changing the view flag.
void MainViewUnderwaterReset() { gUnderwaterCount = 0; }

int32_t WaterSetHeightCommand(uint16_t flags, WaterSetHeightParams* p) {
    const int32_t x = p->x, y = p->y;
    const uint8_t w = p->height;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    // The position is the tile centre, with z as the height times 4.
    gGameCommandPosition = {(int16_t)(x + 16), (int16_t)(y + 16), (int16_t)(w * 4)};

    if (GameCommandPausedRefuses(GameCommandWaterSetHeight, flags)) return GameCommandFailure;
    if (ParkFlagsGet() & ParkFlagLandscapeForbidden) {
        gGameCommandErrorText = StringForbiddenByLocalAuthority;
        return GameCommandFailure;
    }
    if (w < WaterHeightMin) {
        gGameCommandErrorText = StringTooLow;
        return GameCommandFailure;
    }
    if (w >= WaterHeightLimit) {
        gGameCommandErrorText = StringTooHigh;
        return GameCommandFailure;
    }
    if (!LandCheckOwned(x, y)) return GameCommandFailure;

    // When applying, litter and walls at the land height are cleared before the off-map, clearance
    // and boat hire checks.
    if (flags & GameCommandFlagApply) {
        const int32_t land = MapGetLandHeight(x, y).land;
        LitterRemoveAtHeight(x, y, land);
        WallRemoveAtHeight(x, y, land);
    }
    const MapElement* s = SurfaceFind(x, y);
    if (!s) {
        gGameCommandErrorText = StringOffEdgeOfMap;
        return GameCommandFailure;
    }
    const int c = WaterOrLand(*s);
    // Clearance is checked over the band between the current water or land height and the new
    // height, whichever way it moves. For example, dry land at 20 set to 28 checks 20-28.
    const int lo = w < c ? w : c, hi = w < c ? c : w;
    if (!MapCheckClearance(x, y, (uint8_t)lo, (uint8_t)hi, 0x0F, 0x0F)) return GameCommandFailure;
    // The surface is looked up again after the clearance check, before it is read.
    s = SurfaceFind(x, y);
    if (SurfaceHasBoatHire(*s)) {
        // A boat hire on the tile refuses the change, with error text 0.
        gGameCommandErrorText = 0;
        return GameCommandFailure;
    }
    if (flags & GameCommandFlagApply) {
        MapElement* surface = SurfaceFind(x, y);
        // A height above the land base stores height / 4, truncated. Any other height stores 0,
        // which is dry. For example, with base 20, w = 24 stores 6, w = 26 also stores 6, and w =
        // 20 stores 0.
        SurfaceWaterLevelSet(*surface, w > surface->baseHeight ? (uint8_t)(w / 4) : 0);
        MapInvalidateTileColumn(x, y);
    }
    return WaterSetHeightCost;
}

int32_t WaterRaiseCommand(uint16_t flags, WaterAreaParams* p) {
    // The first pass finds the lowest water-or-land height in the area, starting from 0xFF.
    int h = 0xFF;
    ForEachTile(*p, [&](int32_t, int32_t, MapElement& s) {
        const int v = WaterOrLand(s);
        if (v < h) h = v;
        return true;
    });
    int32_t total = 0;
    const bool ok = ForEachTile(*p, [&](int32_t x, int32_t y, MapElement& s) {
        // Only tiles at that lowest height are raised, each by 4 (one level). For example, with a
        // dry tile at 16 and water at 20, h is 16. The dry tile gets w = 20, which is level 5, and
        // the wet tile is left.
        if (s.baseHeight > h) return true;
        const uint8_t level = SurfaceWaterLevelGet(s);
        if (level && level * 4 > h) return true;
        const int w = (level ? level * 4 : s.baseHeight) + 4;
        // The caller's flags pass through, so a query adds up the costs without changing any tile.
        const int32_t cost = SetHeightNested(flags, x, y, w);
        // The first nested failure stops the walk and fails the whole area command.
        if (cost == GameCommandFailure) return false;
        total += cost;
        return true;
    });
    if (!ok) return GameCommandFailure;
    AreaFinish(flags, *p, total);
    return total;
}

int32_t WaterLowerCommand(uint16_t flags, WaterAreaParams* p) {
    // The first pass finds the highest water in the area. An area with no water costs 0 and plays
    // no sound.
    int h = 0;
    ForEachTile(*p, [&](int32_t, int32_t, MapElement& s) {
        const int v = SurfaceWaterLevelGet(s) * 4;
        if (v > h) h = v;
        return true;
    });
    if (h == 0) return 0;
    int32_t total = 0;
    const bool ok = ForEachTile(*p, [&](int32_t x, int32_t y, MapElement& s) {
        const uint8_t level = SurfaceWaterLevelGet(s);
        // Only tiles at that highest water are lowered, by 4. For example, level 6 gets w = 20. If
        // the land base is 20, that height is not above the land, so the tile goes dry.
        if (!level || level * 4 < h) return true;
        const int32_t cost = SetHeightNested(flags, x, y, level * 4 - 4);
        if (cost == GameCommandFailure) return false;
        total += cost;
        return true;
    });
    if (!ok) return GameCommandFailure;
    AreaFinish(flags, *p, total);
    return total;
}
