// Land ownership: the owned and construction-rights checks and the park fences.
#include "world/LandOwnership.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "ui/Window.h"
#include "world/Surface.h"

namespace {

bool OnMap(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x <= 0xFFF && y <= 0xFFF; }

bool TileHasParkEntrance(int32_t x, int32_t y) {
    const MapElement* e = MapGetTileElements(x, y);
    for (; e; ++e) {
        if (e->typeDirection != MapElementFree && MapElementTypeOf(*e) == MapElementTypeEntrance && e->data[0] == 2)
            return true;
        if (MapElementRunEnds(e)) break;
    }
    return false;
}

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
    if (!(SurfaceOwnershipGet(*s) & SurfaceLandOwned) && !TileHasParkEntrance(x, y)) {
        // Bit order: +y, +x, -y, -x.
        if (Owned(x, y + 32)) fences |= 1;
        if (Owned(x + 32, y)) fences |= 2;
        if (Owned(x, y - 32)) fences |= 4;
        if (Owned(x - 32, y)) fences |= 8;
    }
    uint8_t bits = SurfaceOwnershipGet(*s);
    if ((bits & SurfaceFenceMask) == fences) return;
    SurfaceOwnershipSet(*s, (uint8_t)((bits & ~SurfaceFenceMask) | fences));
    MapInvalidateTileColumn(x, y);
}

// Buying land and rights is not built yet: the command refuses.
int32_t LandSetOwnershipCommand(uint16_t, LandSetOwnershipParams*) { return GameCommandNotBuilt(); }
