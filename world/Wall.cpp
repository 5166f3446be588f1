#include "world/Wall.h"
#include "engine/MapElementStore.h"
#include "ui/Window.h"

void WallRemoveAtHeight(int32_t x, int32_t y, int32_t z) {
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return;
    for (;; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeWall) {
            const int32_t bottom = 4 * e->baseHeight;
            int32_t top = bottom + 32;
            const uint8_t slope = e->data[0];
            if (slope & 0x0F) top += 16;  // a raised corner
            if (slope & 0x10) top += 16;  // steep
            if (bottom <= z && z < top) {
                MapInvalidateTile(x, y, top, bottom);
                MapElementRemove(e);
            }
            return;  // one wall element per tile
        }
        if (MapElementRunEnds(e)) return;
    }
}
