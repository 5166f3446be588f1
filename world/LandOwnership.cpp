// Land ownership: the owned and construction-rights checks, the park fences,
// buying land and rights, and the main view's ownership marks.
#include "world/LandOwnership.h"
#include "engine/GameCommand.h"
#include "engine/EntranceElement.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "world/Money.h"
#include "render/Viewport.h"
#include "ui/ViewportWindow.h"
#include "ui/Window.h"
#include "world/Surface.h"

namespace {

bool OnMap(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x <= 0xFFF && y <= 0xFFF; }

// Walks the tile's element run up to the element that ends it, skipping free slots. A null tile
// gives false.
bool TileHasParkEntrance(int32_t x, int32_t y) {
    const MapElement* e = MapGetTileElements(x, y);
    for (; e; ++e) {
        if (e->typeDirection != MapElementFree && MapElementTypeOf(*e) == MapElementTypeEntrance &&
            EntranceKindGet(*e) == EntranceKindPark)
            return true;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

// Off-map or surfaceless tiles count as unowned, so the map's edge is never an owned neighbour.
bool Owned(int32_t x, int32_t y) {
    if (!OnMap(x, y)) return false;
    const MapElement* s = SurfaceFind(x, y);
    return s && (SurfaceOwnershipGet(*s) & SurfaceLandOwned);
}

}  // namespace

bool LandCheckOwned(int32_t x, int32_t y) {
    if (Owned(x, y)) return true;
    gGameCommandErrorText = StringLandNotOwned;
    return false;
}

bool LandCheckConstructionRights(int32_t x, int32_t y, int32_t z) {
    const MapElement* s = OnMap(x, y) ? SurfaceFind(x, y) : nullptr;
    if (s) {
        uint8_t bits = SurfaceOwnershipGet(*s);
        if (bits & SurfaceLandOwned) return true;
        if (bits & SurfaceRightsOwned) {
            int32_t h = z / 4;
            // With only the rights owned, h is z/4 and must lie outside base to base+4. For
            // example, with base 10, z 40 (h 10) is refused, while z 60 (h 15) and z 36 (h 9) are
            // allowed.
            if (h < s->baseHeight || h > s->baseHeight + 4) return true;
        }
    }
    gGameCommandErrorText = StringLandNotOwned;
    return false;
}

void ParkFenceUpdate(int32_t x, int32_t y) {
    if (!OnMap(x, y)) return;
    MapElement* s = SurfaceFind(x, y);
    if (!s) return;
    uint8_t fences = 0;
    // Owned tiles and tiles with a park entrance get no fences, so any fences they had are
    // cleared. An unowned tile gets a fence on each side that faces owned land.
    if (!(SurfaceOwnershipGet(*s) & SurfaceLandOwned) && !TileHasParkEntrance(x, y)) {
        // Bit order: +y, +x, -y, -x.
        if (Owned(x, y + 32)) fences |= 1;
        if (Owned(x + 32, y)) fences |= 2;
        if (Owned(x, y - 32)) fences |= 4;
        if (Owned(x - 32, y)) fences |= 8;
    }
    uint8_t bits = SurfaceOwnershipGet(*s);
    // An unchanged tile is neither written nor redrawn, so updating a whole neighbourhood costs
    // little.
    if ((bits & SurfaceFenceMask) == fences) return;
    SurfaceOwnershipSet(*s, (uint8_t)((bits & ~SurfaceFenceMask) | fences));
    MapInvalidateTileColumn(x, y);
}

namespace {
enum OwnershipAction : uint8_t {
    OwnershipBuyLand = 0,
    OwnershipUnown = 1,
    OwnershipBuyRights = 2,
    OwnershipDropRights = 3,
    OwnershipLandForSale = 4,
    OwnershipRightsForSale = 5,
};

void FencesAround(int32_t x, int32_t y) {
    // A change of ownership alters this tile's fences and those of the four neighbours facing it.
    ParkFenceUpdate(x, y);
    ParkFenceUpdate(x - 32, y);
    ParkFenceUpdate(x + 32, y);
    ParkFenceUpdate(x, y - 32);
    ParkFenceUpdate(x, y + 32);
}

void TileRedraw(int32_t x, int32_t y, const MapElement& s) {
    // Redraws from the land's base up to 16 units above it. This is used where only the rights or
    // the sale flags change, so no fence changes.
    MapInvalidateTile(x, y, s.baseHeight * 4 + 16, s.baseHeight * 4);
}
}  // namespace

int32_t LandSetOwnershipCommand(uint16_t flags, LandSetOwnershipParams* p) {
    const int32_t x = p->x, y = p->y;
    gExpenditureCategory = ExpenditureCategoryOf(ExpenditureLandPurchase);
    // Set before the checks, so a failure still reports the tile's centre, half a tile (16) in.
    gGameCommandPosition = {(int16_t)(x + 16), (int16_t)(y + 16), (int16_t)MapGetLandHeight(x + 16, y + 16).land};
    // Its callers pass tiles on the map; anything else is refused, not guessed at.
    MapElement* s = OnMap(x, y) ? SurfaceFind(x, y) : nullptr;
    if (!s) {
        gGameCommandErrorText = StringOffEdgeOfMap;
        return GameCommandFailure;
    }
    const bool apply = (flags & GameCommandFlagApply) != 0;
    const uint8_t bits = SurfaceOwnershipGet(*s);
    // Any action above 5 is handled as buying land.
    const uint8_t action = p->action > OwnershipRightsForSale ? (uint8_t)OwnershipBuyLand : p->action;
    switch (action) {
    case OwnershipBuyLand:
        // Buying land that is already owned is free and changes nothing.
        if (bits & SurfaceLandOwned) return 0;
        if (!(bits & SurfaceLandForSale)) {
            gGameCommandErrorText = StringLandNotForSale;
            return GameCommandFailure;
        }
        if (apply) {
            SurfaceOwnershipSet(*s, bits | SurfaceLandOwned);
            FencesAround(x, y);
        }
        // The price is returned for a query as well as for an apply.
        return gGameState.park.landPrice;
    case OwnershipUnown:
        if (apply) {
            // Clears both the land and the rights bits but leaves the for-sale bits.
            SurfaceOwnershipSet(*s, (uint8_t)(bits & ~(SurfaceLandOwned | SurfaceRightsOwned)));
            FencesAround(x, y);
        }
        return 0;
    case OwnershipBuyRights:
        // Owned land or owned rights make the purchase free and a no-op.
        if (bits & (SurfaceLandOwned | SurfaceRightsOwned)) return 0;
        if (!(bits & SurfaceRightsForSale)) {
            gGameCommandErrorText = StringRightsNotForSale;
            return GameCommandFailure;
        }
        if (apply) {
            SurfaceOwnershipSet(*s, bits | SurfaceRightsOwned);
            TileRedraw(x, y, *s);
        }
        return gGameState.park.constructionRightsPrice;
    default:
        if (apply) {
            // Action 3 clears the rights; actions 4 and 5 only set a for-sale bit and never clear
            // one.
            const uint8_t changed = action == OwnershipDropRights  ? (uint8_t)(bits & ~SurfaceRightsOwned)
                                    : action == OwnershipLandForSale ? (uint8_t)(bits | SurfaceLandForSale)
                                                                     : (uint8_t)(bits | SurfaceRightsForSale);
            SurfaceOwnershipSet(*s, changed);
            TileRedraw(x, y, *s);
        }
        return 0;
    }
}

namespace {
// The number of holders of each kind of mark.
uint8_t gLandOwnershipMarksCount;     // run-time only
uint8_t gConstructionRightsMarksCount;

void MarksAcquire(uint8_t& count, uint16_t flag) {
    // The first holder switches the view flag on. The count stops at 0xFF rather than wrapping to
    // 0.
    if (count == 0) MainViewFlagsChange(flag, true);
    if (count != 0xFF) ++count;
}
// An unpaired release must not wrap the count and leave the marks held.
void MarksRelease(uint8_t& count, uint16_t flag) {
    if (count == 0) return;
    // The last release switches the view flag off.
    if (--count == 0) MainViewFlagsChange(flag, false);
}
}  // namespace

void MainViewLandOwnershipAcquire() { MarksAcquire(gLandOwnershipMarksCount, ViewFlagLandOwnershipMarks); }
void MainViewLandOwnershipRelease() { MarksRelease(gLandOwnershipMarksCount, ViewFlagLandOwnershipMarks); }
void MainViewConstructionRightsAcquire() {
    MarksAcquire(gConstructionRightsMarksCount, ViewFlagConstructionRightsMarks);
}
void MainViewConstructionRightsRelease() {
    MarksRelease(gConstructionRightsMarksCount, ViewFlagConstructionRightsMarks);
}
void MainViewOwnershipMarksReset() {
    // Only the counts are zeroed; the view flags are not touched.
    gLandOwnershipMarksCount = 0;
    gConstructionRightsMarksCount = 0;
}
