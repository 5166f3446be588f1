// Commands 22, 23 and 24: raising, lowering and smoothing an area of land,
// each as nested height commands on single tiles.
#include "engine/GameCommand.h"
#include "engine/TileQueries.h"
#include "ui/GameSound.h"
#include "world/Land.h"
#include "world/Surface.h"
#include "ui/SoundIds.h"
#include "world/Money.h"

namespace {

// Selection value for the whole tile; the corner rows of the height tables are 0-3. AreaCommand
// refuses any larger value, and smoothing passes this value to its first raise or lower.
constexpr uint8_t PartWholeTile = 4;
constexpr int SmoothSideMax = 16;  // rings reach out while the ring's side fits

// Map coordinates run from 0 to 0xFFF inclusive, and the loops step 32 per tile. Every SurfaceFind
// in this file is guarded by this test.
bool OnMap(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x <= 0xFFF && y <= 0xFFF; }

// The z is the land height under the centre, so both the sound and the reported command position
// sit on the ground.
GameCommandPositionRecord CentrePoint(const LandAreaParams& p) {
    return {p.centreX, p.centreY, (int16_t)MapGetLandHeight(p.centreX, p.centreY).land};
}

void SoundAtCentre(uint16_t flags, const LandAreaParams& p) {
    // Plays only for an applying command at nesting level 1. At any other nesting level, and for a
    // query, nothing plays.
    if ((flags & GameCommandFlagApply) && gGameCommandNesting == 1) {
        GameCommandPositionRecord c = CentrePoint(p);
        SoundPlayAtMapPosition(SoundPlaceItem, c.x, c.y, c.z);
    }
}

// Issues the height command for one tile with the table entry; the cost, or
// GameCommandFailure.
int32_t TileStep(uint16_t flags, int32_t x, int32_t y, const MapElement& s, uint8_t entry, bool raise) {
    LandSetHeightParams h;
    h.x = (int16_t)x;
    h.y = (int16_t)y;
    int base = s.baseHeight;
    // Bit 0x20 of the entry moves the base one step of 4, up when raising and down when lowering.
    // The result is clamped to 0-255 so the uint8_t cannot wrap; for example, base 2 lowered gives
    // -2, which becomes 0. LandSetHeightCommand then refuses any base below SurfaceBaseMin.
    if (entry & 0x20) base += raise ? 4 : -4;
    h.baseHeight = (uint8_t)(base < 0 ? 0 : base > 0xFF ? 0xFF : base);
    h.slope = entry & SurfaceSlopeMask;
    // The caller's flags pass through, so a query stays a query. The result is the nested
    // command's cost or GameCommandFailure.
    return GameCommandExecute(GameCommandLandSetHeight, flags, &h);
}

int32_t AreaCommand(uint16_t flags, LandAreaParams* p, bool raise) {
    SoundAtCentre(flags, *p);
    const uint8_t part = p->selection;
    // A bad part fails with no error text, before any tile is looked at.
    if (part > PartWholeTile) {
        gGameCommandErrorText = StringIdNone;
        return GameCommandFailure;
    }
    const uint8_t (*table)[32] = raise ? LandCornerRaiseTable : LandCornerLowerTable;

    // Raising starts from the lowest base, lowering from the highest top.
    int m = raise ? 0xFF : 0;
    // First pass: find the extreme height over the on-map surface tiles. Off-map or missing tiles
    // are skipped.
    for (int32_t y = p->y0; y <= p->y1; y += 32) {
        for (int32_t x = p->x0; x <= p->x1; x += 32) {
            const MapElement* s = OnMap(x, y) ? SurfaceFind(x, y) : nullptr;
            if (!s) continue;
            if (raise && s->baseHeight < m) m = s->baseHeight;
            if (!raise && SurfaceTop(*s) > m) m = SurfaceTop(*s);
        }
    }

    Money total = 0;
    bool any = false;
    uint16_t lastError = StringIdNone;
    for (int32_t y = p->y0; y <= p->y1; y += 32) {
        for (int32_t x = p->x0; x <= p->x1; x += 32) {
            const MapElement* s = OnMap(x, y) ? SurfaceFind(x, y) : nullptr;
            if (!s) continue;
            // Only tiles at the extreme move. For example, with bases 10, 12 and 14, a raise steps
            // only the tile at 10, and repeated raises level the area from the bottom.
            if (raise ? s->baseHeight > m : SurfaceTop(*s) < m) continue;
            int32_t cost = TileStep(flags, x, y, *s, table[part][SurfaceSlopeGet(*s)], raise);
            // A refused tile does not stop the rest. Its error text is kept, so when every tile
            // fails, the last failure's text is reported.
            if (cost == GameCommandFailure) {
                lastError = gGameCommandErrorText;
                continue;
            }
            total += cost;
            any = true;
        }
    }
    // Set after the loop because each nested LandSetHeightCommand overwrites the category and the
    // position with its own tile.
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    gGameCommandPosition = CentrePoint(*p);
    // Fails only when no tile succeeded. An area with no surface tiles fails with StringIdNone.
    if (!any) {
        gGameCommandErrorText = lastError;
        return GameCommandFailure;
    }
    // The sum of the successful tiles' costs; for example, three tiles at 200 each give 600.
    return total;
}

// Moves one corner of a ring tile one step towards height h unless it lies
// within the allowance a.
void SmoothCornerAdjust(uint16_t flags, int32_t x, int32_t y, uint8_t corner, int h, int a, Money* total) {
    if (!OnMap(x, y)) return;
    const MapElement* s = SurfaceFind(x, y);
    if (!s) return;
    int c = SurfaceCornerHeight(*s, corner);
    bool raise;
    // Steps towards h only when the gap exceeds a. For example, with h 20 and a 8, a corner at 10
    // is raised, a corner at 14 is left alone, and a corner at 30 is lowered. Only one step is
    // taken per call, and a failed step is ignored.
    if (h - c > a) raise = true;
    else if (c - h > a) raise = false;
    else return;
    const uint8_t (*table)[32] = raise ? LandCornerRaiseTable : LandCornerLowerTable;
    int32_t cost = TileStep(flags, x, y, *s, table[corner][SurfaceSlopeGet(*s)], raise);
    if (cost != GameCommandFailure) *total += cost;
}

// Height of corner k of an area tile, or -1 off the map.
int RefCorner(int32_t x, int32_t y, uint8_t corner) {
    // Heights are never negative, so -1 tells the caller to skip the pair.
    const MapElement* s = OnMap(x, y) ? SurfaceFind(x, y) : nullptr;
    return s ? SurfaceCornerHeight(*s, corner) : -1;
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// A missing or off-map tile counts as flat.
bool TileIsFlat(int32_t x, int32_t y) {
    const MapElement* s = OnMap(x, y) ? SurfaceFind(x, y) : nullptr;
    return !s || SurfaceSlopeGet(*s) == 0;
}

}  // namespace

int32_t LandRaiseCommand(uint16_t flags, LandAreaParams* p) { return AreaCommand(flags, p, true); }
int32_t LandLowerCommand(uint16_t flags, LandAreaParams* p) { return AreaCommand(flags, p, false); }

int32_t LandSmoothCommand(uint16_t flags, LandAreaParams* p) {
    SoundAtCentre(flags, *p);
    Money total = 0;
    const int32_t x0 = p->x0, x1 = p->x1, y0 = p->y0, y1 = p->y1;

    LandAreaParams whole = *p;
    whole.selection = PartWholeTile;
    // A direction of 0 counts as a raise.
    const bool raise = p->direction >= 0;
    uint8_t first = raise ? GameCommandLandRaise : GameCommandLandLower;
    uint8_t opposite = raise ? GameCommandLandLower : GameCommandLandRaise;
    int32_t cost = GameCommandExecute(first, flags, &whole);
    if (cost != GameCommandFailure) total += cost;
    bool stop = false;
    // Only the tile at (x0, y0) is tested. If it is still sloped after the first command, the
    // opposite command is run; if it stays sloped even then, the rings are skipped, although the
    // whole-area cost is kept.
    if (!TileIsFlat(x0, y0)) {
        cost = GameCommandExecute(opposite, flags, &whole);
        if (cost != GameCommandFailure) total += cost;
        stop = !TileIsFlat(x0, y0);
    }

    // Width in tiles; for example, x0 64 and x1 128 give w 3.
    const int32_t w = (x1 - x0) / 32 + 1;
    if (!stop && x1 >= x0 && y1 >= y0) {
        // Compares a ring tile's corner with the matching corner of the nearest area tile,
        // skipping the pair when that tile is missing.
        auto adjust = [&](int32_t x, int32_t y, uint8_t corner, int32_t rx, int32_t ry, uint8_t refCorner, int a) {
            int h = RefCorner(rx, ry, refCorner);
            if (h >= 0) SmoothCornerAdjust(flags, x, y, corner, h, a, &total);
        };
        // Rings are added while the ring's side fits in SmoothSideMax tiles. For example, w 1
        // gives rings 0 to 7, w 16 gives only ring 0, and w 17 gives none.
        for (int r = 0; w + 2 * r <= SmoothSideMax; ++r) {
            const int32_t d = 32 * (r + 1);
            // Outer rings tolerate larger gaps. Along the left column of ring 2, a runs 16, 12, 8
            // and so on while above the area, stays 8 beside it, then rises 12, 16 below it. Each
            // later side carries on from the a that the previous side ended with.
            int a = 8 * r;
            // Left column, top to bottom.
            int32_t x = x0 - d;
            adjust(x, y0 - d, 0, x0, y0, 2, a);
            for (int32_t y = y0 - 32 * r; y <= y1 + 32 * r; y += 32) {
                // Ring tiles past the area's ends take their reference from the area's end row.
                int32_t ry = Clamp(y, y0, y1);
                adjust(x, y, 1, x0, ry, 2, a);
                a += y < y0 ? -4 : y > y1 ? 4 : 0;
                adjust(x, y, 0, x0, ry, 3, a);
            }
            // Bottom row, left to right.
            int32_t y = y1 + d;
            adjust(x0 - d, y, 1, x0, y1, 3, a);
            for (x = x0 - 32 * r; x <= x1 + 32 * r; x += 32) {
                int32_t rx = Clamp(x, x0, x1);
                adjust(x, y, 2, rx, y1, 3, a);
                a += x < x0 ? -4 : x > x1 ? 4 : 0;
                adjust(x, y, 1, rx, y1, 0, a);
            }
            // Right column, bottom to top.
            x = x1 + d;
            // Each side starts at its ring corner tile and walks on in the same order as the left
            // column: the bottom row, then the right column, then the top row.
            adjust(x, y1 + d, 2, x1, y1, 0, a);
            for (y = y1 + 32 * r; y >= y0 - 32 * r; y -= 32) {
                int32_t ry = Clamp(y, y0, y1);
                adjust(x, y, 3, x1, ry, 0, a);
                a += y > y1 ? -4 : y < y0 ? 4 : 0;
                adjust(x, y, 2, x1, ry, 1, a);
            }
            // Top row, right to left.
            y = y0 - d;
            adjust(x1 + d, y, 3, x1, y0, 1, a);
            for (x = x1 + 32 * r; x >= x0 - 32 * r; x -= 32) {
                int32_t rx = Clamp(x, x0, x1);
                adjust(x, y, 0, rx, y0, 1, a);
                a += x > x1 ? -4 : x < x0 ? 4 : 0;
                adjust(x, y, 3, rx, y0, 2, a);
            }
        }
    }
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandscaping);
    gGameCommandPosition = CentrePoint(*p);
    // Returns four times the summed costs of the nested commands.
    return total * 4;
}
