// The element pool and tile index: finding, inserting, removing and compacting elements.
#include "engine/MapElementStore.h"
#include <cstring>
#include "engine/EngineHooks.h"
#include "engine/GameCommand.h"

MapElement* gTileIndex[MapTileCount];
uint32_t gElementPoolUsedEnd;

namespace {

MapElement* Pool() { return gGameState.elementPool; }

void SlotFree(MapElement* e) { e->typeDirection = MapElementFree; }
bool SlotIsFree(const MapElement* e) { return e->typeDirection == MapElementFree; }
// Whether the eight slots from e on are all free: the free mark is all ones.
static_assert(MapElementFree == 0xFF);
bool EightFree(const MapElement* e) {
    return (e[0].typeDirection & e[1].typeDirection & e[2].typeDirection & e[3].typeDirection & e[4].typeDirection &
            e[5].typeDirection & e[6].typeDirection & e[7].typeDirection) == MapElementFree;
}

// Number of elements in the run starting at first, bounded by the pool.
uint32_t RunLength(const MapElement* first) {
    const MapElement* e = first;
    while (!MapElementRunEnds(e)) ++e;
    return (uint32_t)(e - first) + 1;
}

uint32_t SlotOf(const MapElement* e) { return (uint32_t)(e - Pool()); }

// Unsigned, so a negative coordinate fails the same single compare as one past the edge.
bool OnMap(int32_t x, int32_t y) { return uint32_t(x) < uint32_t(MapWorldSize) && uint32_t(y) < uint32_t(MapWorldSize); }

// Only for coordinates on the map, where shifting is the division.
int TileOf(int32_t x, int32_t y) { return int(uint32_t(y) >> 5) * MapSize + int(uint32_t(x) >> 5); }

// Scratch for the in-memory defragmentation: one pool's worth, static.
MapElement gDefragScratch[ElementPoolSize];

}  // namespace

MapElement* MapGetTileElements(int32_t x, int32_t y) {
    if (!OnMap(x, y)) return nullptr;
    return gTileIndex[TileOf(x, y)];
}

bool MapRebuildTileIndex() {
    MapElement* e = Pool();
    MapElement* poolLast = Pool() + ElementPoolSize - 1;
    int tile = 0;
    bool unclosed = false;
    for (; tile < MapTileCount && e <= poolLast; ++tile) {
        gTileIndex[tile] = e;
        while (!MapElementRunEnds(e)) ++e;
        if (!MapElementIsLast(*e)) {  // ran into the pool's end unclosed
            unclosed = true;
            ++tile;
            break;
        }
        ++e;
    }
    if (tile == MapTileCount && !unclosed) {
        gElementPoolUsedEnd = SlotOf(e);
        return true;
    }
    // Damaged: fewer runs than tiles. Point the rest at the final slot so
    // every walk stays inside the pool, and leave no room for insertions.
    for (; tile < MapTileCount; ++tile) gTileIndex[tile] = poolLast;
    gElementPoolUsedEnd = ElementPoolSize;
    return false;
}

MapElement* MapElementInsert(int32_t x, int32_t y, uint8_t base, uint8_t flags) {
    ElementPoolEnsureSpace();
    if (!OnMap(x, y)) {
        gGameCommandErrorText = StringLandscapeDataFull;
        return nullptr;
    }
    int tile = TileOf(x, y);
    MapElement* src = gTileIndex[tile];
    // The new run goes behind the used end: it needs the whole run plus one.
    if (gElementPoolUsedEnd + RunLength(src) + 1 > (uint32_t)ElementPoolSize) {
        gGameCommandErrorText = StringLandscapeDataFull;
        return nullptr;
    }
    MapElement* dst = Pool() + gElementPoolUsedEnd;
    gTileIndex[tile] = dst;

    bool last = false;
    bool oldRunDone = false;
    while (src->baseHeight <= base) {
        *dst = *src;
        oldRunDone = MapElementRunEnds(src);
        SlotFree(src);
        ++src;
        if (oldRunDone) {
            dst->flags &= ~MapElementFlagLast;
            last = true;
            ++dst;
            break;
        }
        ++dst;
    }
    MapElement* added = dst;
    added->flags = (uint8_t)((flags & ~MapElementFlagLast) | (last ? MapElementFlagLast : 0));
    added->baseHeight = base;
    added->clearanceHeight = base;
    std::memset(added->data, 0, sizeof added->data);
    ++dst;
    if (!last) {
        for (;;) {
            *dst = *src;
            bool ends = MapElementRunEnds(src);
            SlotFree(src);
            ++dst;
            if (ends) {
                (dst - 1)->flags |= MapElementFlagLast;
                break;
            }
            ++src;
        }
    }
    gElementPoolUsedEnd = SlotOf(dst);
    return added;
}

void MapElementRemove(MapElement* element) {
    MapElement* e = element;
    while (!MapElementRunEnds(e)) {
        e[0] = e[1];
        ++e;
    }
    // e is the old last position; the element before it now ends the run.
    if (e > Pool()) (e - 1)->flags |= MapElementFlagLast;
    SlotFree(e);
    if (SlotOf(e) + 1 == gElementPoolUsedEnd) --gElementPoolUsedEnd;
}

bool ElementPoolEnsureSpace() {
    auto roomy = [] { return gElementPoolUsedEnd + ElementPoolReserve <= (uint32_t)ElementPoolSize; };
    if (roomy()) return true;
    for (int i = 0; i < 1000; ++i) ElementPoolCompactStep();
    if (roomy()) return true;
    ElementPoolDefragment();
    if (roomy()) return true;
    gGameCommandErrorText = StringLandscapeDataFull;
    return false;
}

void ElementPoolCompactStep() {
    uint32_t tile = (gGameState.elementCompactCursor + 1) & (MapTileCount - 1);
    gGameState.elementCompactCursor = tile;
    MapElement* run = gTileIndex[tile];
    MapElement* hole = run;
    // The gap before a run is often hundreds of slots long: eight at a time first.
    while (SlotOf(hole) >= 8 && EightFree(hole - 8)) hole -= 8;
    while (hole > Pool() && SlotIsFree(hole - 1)) --hole;
    if (hole == run) return;
    gTileIndex[tile] = hole;
    MapElement* src = run;
    for (;;) {
        bool ends = MapElementRunEnds(src);
        *hole = *src;
        SlotFree(src);
        ++hole;
        if (ends) break;
        ++src;
    }
    while (gElementPoolUsedEnd > 0 && SlotIsFree(Pool() + gElementPoolUsedEnd - 1)) --gElementPoolUsedEnd;
}

void ElementPoolDefragment() {
    // Done in memory: the runs are gathered in tile order into a scratch pool
    // and copied back, so no temporary file is needed and nothing can fail.
    if (gEngineHooks.busyCursorShow) gEngineHooks.busyCursorShow();
    uint32_t used = 0;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        const MapElement* e = gTileIndex[tile];
        for (;;) {
            if (used == (uint32_t)ElementPoolSize) break;
            gDefragScratch[used++] = *e;
            if (MapElementRunEnds(e)) break;
            ++e;
        }
    }
    std::memset(Pool(), 0, sizeof gGameState.elementPool);
    std::memcpy(Pool(), gDefragScratch, used * sizeof(MapElement));
    MapRebuildTileIndex();
}
