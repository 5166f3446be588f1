// The map element store: every tile's elements as one run in the element
// pool, found through the tile index; insertion, removal and compaction.
#pragma once
#include <cstdint>
#include "engine/GameState.h"
#include "engine/StringIds.h"

constexpr int MapWorldSize = MapSize * 32;          // world units per map side
constexpr int ElementPoolReserve = 16;              // free slots insertion wants

// First element of each tile (index ty * 128 + tx). Rebuilt after loads.
extern MapElement* gTileIndex[MapTileCount];
// Slot after the last used slot of the pool.
extern uint32_t gElementPoolUsedEnd;

// Rebuilds the index from a pool holding the runs in tile order without holes.
// False when the pool is damaged (fewer runs than tiles); the index then still
// points inside the pool so walks stay safe, but the map is not usable.
bool MapRebuildTileIndex();
// First element of the tile holding world point (x, y), or null off the map.
MapElement* MapGetTileElements(int32_t x, int32_t y);
// True when e closes its tile's run: its last flag, or the end of the pool
// (a damaged run must never be walked past the pool).
inline bool MapElementRunEnds(const MapElement* e) {
    // Two tests, each its own branch: merged, the flag test costs a shift and a set.
    if (MapElementIsLast(*e)) return true;
    return e == &gGameState.elementPool[ElementPoolSize - 1];
}

// Inserts after every element whose base is not above base; byte 0 is the
// caller's to fill. Null with 915 when the pool has no room for the run.
MapElement* MapElementInsert(int32_t x, int32_t y, uint8_t base, uint8_t flags);
// Removes an element that is not its tile's only one.
void MapElementRemove(MapElement* element);

// Makes room for an insertion; failure sets 915.
bool ElementPoolEnsureSpace();
// Closes the hole before one tile's run; once per tick.
void ElementPoolCompactStep();
// Packs every run in tile order at the start of the pool.
void ElementPoolDefragment();
