// The paint pass's state: the quadrant lists, the target and the tile being painted.
#include "render/PaintArena.h"

PaintEntry* gPaintQuadrants[PaintQuadrantCount];
// 0xFFFF means that no quadrant is in use; ParentAdd and PaintListSort both test for it.
uint16_t gPaintQuadrantLowest = 0xFFFF;
uint16_t gPaintQuadrantHighest;
PaintTextEntry* gPaintTextList;
PaintEntry* gPaintSortHead;
DrawTarget gPaintTarget;
uint16_t gPaintViewFlags;

ViewPoint gPaintTileOrigin;
int16_t gPaintTileX, gPaintTileY;
int16_t gPaintMapX, gPaintMapY;
void* gPaintCurrentElement;
uint8_t gPaintCurrentKind;
uint8_t gPaintCurrentDetail;
uint16_t gTilePaintFlags;
SupportSegment gSupportSegments[9];
SupportBase gSupportBaseHeight;
bool gSurfacePainted;
uint16_t gTileWaterHeight;
TunnelList gTunnelLists[2];
TunnelEntry gVerticalTunnel;
PaintEntry* gLastTrackPaintEntry;
PaintBoxOffset gPaintBoxOffset;
PaintEntry* gPaintLastEntry;

// There are nine (x, y) pairs, one for each entry of gSupportSegments.
const int8_t SupportSegmentPositions[9][2] = {{4, 4},   {28, 4},  {4, 28},  {28, 28}, {16, 16},
                                              {16, 4},  {4, 16},  {28, 16}, {16, 28}};


// The detail goes back to 0 with each new subject.
void PaintInteractionSet(uint8_t kind, void* subject) {
    gPaintCurrentKind = kind;
    gPaintCurrentDetail = 0;
    gPaintCurrentElement = subject;
}

void PaintTileOriginSet(int16_t x, int16_t y) { gPaintTileOrigin = {x, y}; }

uint64_t gPaintPass = 1;
bool gPaintPassHeld;

void PaintSessionReset() {
    // Unless the pass is held, each reset moves on to the next pass.
    if (!gPaintPassHeld) PaintPassNext();
    PaintArenaReset();
    gPaintLastEntry = nullptr;
    // A track routine's entry lives in this buffer: it must not outlive it.
    gLastTrackPaintEntry = nullptr;
    // Only the list heads are cleared; the records themselves are dropped by the arena reset.
    for (PaintEntry*& head : gPaintQuadrants) head = nullptr;
    gPaintQuadrantLowest = 0xFFFF;
    gPaintQuadrantHighest = 0;
    gPaintTextList = nullptr;
    gPaintSortHead = nullptr;
}

void PaintTileStateReset(int16_t x, int16_t y) {
    // A height of 0xFFFF marks a segment, the base, or the water as not set for this tile.
    for (SupportSegment& s : gSupportSegments) s = {0xFFFF, 0};
    gSupportBaseHeight = {0xFFFF, 0};
    gSurfacePainted = false;
    gTileWaterHeight = 0xFFFF;
    for (TunnelList& list : gTunnelLists) {
        list.count = 0;
        // Each list starts out holding only its end mark.
        list.entries[0] = {0xFF, 0xFF};
    }
    gVerticalTunnel = {0xFF, 0};
    // The tile and map positions start out equal. Painters may change the map position, and
    // TilePaint sets it back after each one.
    gPaintTileX = gPaintMapX = x;
    gPaintTileY = gPaintMapY = y;
}

bool TunnelListAdd(int list, uint8_t height, uint8_t kind) {
    // Only lists 0 and 1 exist.
    if (list < 0 || list > 1) return false;
    TunnelList& l = gTunnelLists[list];
    // A full list keeps its 32 entries and its end mark.
    if (l.count >= TunnelListCapacity) return false;
    l.entries[l.count] = {height, kind};
    // The end mark always follows the newest entry.
    l.entries[l.count + 1] = {0xFF, 0xFF};
    l.count++;
    return true;
}

void PaintStateReset() {
    // The hold is cleared first, so a full reset always moves the pass on.
    gPaintPassHeld = false;
    PaintSessionReset();
    gPaintTarget = {};
    gPaintViewFlags = 0;
    gPaintTileOrigin = {};
    PaintInteractionSet(0, nullptr);
    gTilePaintFlags = 0;
    gPaintBoxOffset = {};
    PaintTileStateReset(0, 0);
}
