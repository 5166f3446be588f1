// Finding a tile's surface element.
#include "world/Surface.h"
#include "engine/MapElementStore.h"

MapElement* SurfaceFind(int32_t x, int32_t y) {
    MapElement* e = MapGetTileElements(x, y);
    if (!e) return nullptr;
    // Steps through the tile's run one element at a time, passing over free slots, until it
    // reaches a surface element or the element that ends the run.
    for (;;) {
        if (e->typeDirection != MapElementFree && MapElementTypeOf(*e) == MapElementTypeSurface) return e;
        if (MapElementRunEnds(e)) return nullptr;
        ++e;
    }
}
