#include "world/Wall.h"
#include "engine/MapElementStore.h"
#include "ui/Window.h"

void WallRemoveAtHeight(int32_t x, int32_t y, int32_t z) {
    MapElement* e = MapGetTileElements(x, y);
    for (; e; ++e) {
        if (e->typeDirection != MapElementFree && MapElementTypeOf(*e) == MapElementTypeWall) {
            int32_t bottom = e->baseHeight * 4;
            int32_t top = bottom + 32;
            if (e->data[0] & 0x0F) top += 16;  // the slope copy has a raised corner
            if (e->data[0] & 0x10) top += 16;
            if (bottom <= z && z < top) {
                MapInvalidateTileColumn(x, y);
                MapElementRemove(e);
            }
            return;  // at most one per tile
        }
        if (MapElementRunEnds(e)) return;
    }
}
