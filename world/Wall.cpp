// Walls and fences: clearing them out of the way of construction.
#include "world/Wall.h"
#include "engine/GameCommand.h"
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

// Placing, removing and drawing walls are not built yet: the commands refuse
// and nothing is drawn.
int32_t WallPlaceCommand(uint16_t, WallPlaceParams*) { return GameCommandNotBuilt(); }
int32_t WallRemoveCommand(uint16_t, WallRemoveParams*) { return GameCommandNotBuilt(); }
void WallPaint(MapElement&, uint8_t, int32_t) {}
void WallRemoveAtElement(int32_t, int32_t, MapElement&) {}
