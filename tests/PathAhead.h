// The footpath a walker heading one way at a height steps onto, as the
// walking step finds it: flat at that height, sloping up the way it walks
// from that height, or sloping up toward it to that height.
#pragma once
#include <cstdint>
#include "engine/MapElementStore.h"
#include "engine/PathElement.h"

// At tile origin (x, y), heading d at element height h; null when none (or off the map).
inline const MapElement* PathAhead(int32_t x, int32_t y, int h, int d) {
    if (x < 0 || y < 0 || x >= MapWorldSize || y >= MapWorldSize) return nullptr;
    for (const MapElement* e = MapGetTileElements(x, y); e; ++e) {
        if (PathIs(*e)) {
            if (e->baseHeight == h && (!PathIsSloped(*e) || PathSlopeDirection(*e) == d)) return e;
            if (e->baseHeight + 4 == h && PathIsSloped(*e) && PathSlopeDirection(*e) == ((d + 2) & 3)) return e;
        }
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}
