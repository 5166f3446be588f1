// Viewport painting: the projection, the paint list with its primitives, and
// the per-tile state that element and sprite painters share.
#pragma once
#include <cstdint>
#include "render/DrawTarget.h"
#include "render/ImageIds.h"
#include "engine/MapElement.h"
#include "render/Viewport.h"

enum ViewportInteractionKind : uint8_t {
    ViewportInteractionNone = 0,
    ViewportInteractionSurface = 1,
    ViewportInteractionSprite = 2,
    ViewportInteractionRide = 3,
    ViewportInteractionWater = 4,
    ViewportInteractionScenery = 5,
    ViewportInteractionFootpath = 6,
    ViewportInteractionFootpathItem = 7,
    ViewportInteractionPark = 8,
    ViewportInteractionWall = 9,
    ViewportInteractionLargeScenery = 10,
    ViewportInteractionHeightMark = 11,
};

// A frame vector (a, b) as a world vector in a rotation.
inline ViewPoint ViewFrameRotate(int32_t a, int32_t b, uint8_t rotation) {
    switch (rotation & 3) {
    case 0: return {a, b};
    case 1: return {-b, a};
    case 2: return {-a, -b};
    default: return {b, -a};
    }
}

struct AttachedPaintEntry {
    uint32_t image;
    int16_t x, y;  // view offsets from the owning entry's screen position
    AttachedPaintEntry* next;
};

struct PaintEntry {
    uint32_t image;
    int16_t boxX, boxY;
    int16_t boxZ, boxZEnd;
    int16_t boxXEnd, boxYEnd;
    int16_t screenX, screenY;
    uint16_t quadrant;
    uint8_t sortMarks;
    uint8_t kind;  // ViewportInteractionKind
    int16_t mapX, mapY;
    uint8_t detail;  // what part of the element: a wall's rotated edge
    AttachedPaintEntry* attached;  // newest first
    PaintEntry* child;             // drawn right after this entry
    PaintEntry* next;              // quadrant list, later the sorted chain
    void* element;                 // the MapElement or Sprite painted
};

struct PaintTextEntry {
    uint16_t text;  // StringId
    PaintTextEntry* next;
    int16_t screenX, screenY;
    uint8_t args[14];  // 12 argument bytes and two zero bytes
    const int8_t* yOffsets;  // one per glyph
    uint8_t yOffsetCount;    // entries left in the table from yOffsets on
};

// The paint buffer's budget and the bytes each record takes from it.
constexpr uint32_t PaintBufferSize = 191936;
constexpr uint32_t PaintEntrySize = 48;
constexpr uint32_t AttachedPaintEntrySize = 12;
constexpr uint32_t PaintTextEntrySize = 30;
extern uint32_t gPaintBufferUsed;

constexpr int PaintQuadrantCount = 256;
extern PaintEntry* gPaintQuadrants[PaintQuadrantCount];
extern uint16_t gPaintQuadrantLowest;   // 0xFFFF none used
extern uint16_t gPaintQuadrantHighest;
extern PaintTextEntry* gPaintTextList;  // in order of adding
// Head of the sorted chain after PaintListSort (its next is the first entry).
extern PaintEntry* gPaintSortHead;

// The view target being painted (a column, or the 1 x 1 pick target) and
// the ViewFlags in effect.
extern DrawTarget gPaintTarget;
extern uint16_t gPaintViewFlags;

struct PaintRect {
    int16_t left, top, right, bottom;  // view units
};


inline uint16_t PaintTargetZoom() { return gPaintTarget.zoom; }
inline PaintRect PaintTargetRect() {
    const DrawTarget& t = gPaintTarget;
    return PaintRect{t.x, t.y, (int16_t)(t.x + t.width), (int16_t)(t.y + t.height)};
}

// Per-tile state.
struct SupportSegment {
    uint16_t height;  // 0xFFFF blocked
    uint8_t slope;    // 0x20 set by a track piece or support, else the land's slope
};
struct SupportBase {
    uint16_t height;
    uint8_t slope;
};
struct TunnelEntry {
    uint8_t height;  // steps of 16 z
    uint8_t kind;    // TunnelKind 0-11
};
constexpr int TunnelListCapacity = 32;
struct TunnelList {
    uint8_t count;
    TunnelEntry entries[TunnelListCapacity + 1];  // the last one for the end mark
};
constexpr int TunnelListA = 0;
constexpr int TunnelListB = 1;

struct PaintBoxOffset {
    int16_t a, b;  // frame, tile-relative
    int16_t z;     // absolute
};

extern ViewPoint gPaintTileOrigin;   // world frame origin of the tile (a sprite's position while sprites paint)
extern int16_t gPaintTileX, gPaintTileY;
extern int16_t gPaintMapX, gPaintMapY;  // copied into each entry; restored after each element
extern void* gPaintCurrentElement;
extern uint8_t gPaintCurrentKind;
extern uint8_t gPaintCurrentDetail;  // copied into each entry; PaintInteractionSet clears it
extern uint16_t gTilePaintFlags;
extern SupportSegment gSupportSegments[9];
extern SupportBase gSupportBaseHeight;
extern bool gSurfacePainted;
extern uint16_t gTileWaterHeight;  // 0xFFFF none
extern TunnelList gTunnelLists[2];
extern TunnelEntry gVerticalTunnel;  // height 0xFF none
extern PaintEntry* gLastTrackPaintEntry;
extern PaintBoxOffset gPaintBoxOffset;
extern PaintEntry* gPaintLastEntry;

// Support positions (a, b) in the view frame, by segment 0-8.
extern const int8_t SupportSegmentPositions[9][2];

// Appends an entry with its end mark; refused (false) once the list holds 32.
bool TunnelListAdd(int list, uint8_t height, uint8_t kind);

// Kind and subject (map element or sprite) given to the entries that follow.
void PaintInteractionSet(uint8_t kind, void* subject);
void PaintTileOriginSet(int16_t x, int16_t y);

// Empties the paint list, the text list and the last entries, and starts a
// new paint pass unless one is held.
void PaintSessionReset();
// A paint pass: what painters read of the map stays true within one, so they
// may keep it (tagged with the pass) instead of reading it again. Every
// session is a pass of its own, except while a whole view is painted column
// by column with nothing changing the map in between.
extern uint64_t gPaintPass;
extern bool gPaintPassHeld;
inline void PaintPassNext() { ++gPaintPass; }
// Resets the per-tile state for the tile at (x, y).
void PaintTileStateReset(int16_t x, int16_t y);
// Puts back what painting leaves behind between views (the tile being
// painted, its box offset, the current subject and flags) and empties the
// lists: a game's start, and every test, begins from no painting at all.
void PaintStateReset();

// The add-image primitives. Null when refused (full buffer, image outside the target).
PaintEntry* PaintAddImageAsParent(uint32_t image, int8_t a, int8_t b, int16_t z, int16_t lengthA, int16_t lengthB,
                                  int8_t height);
PaintEntry* PaintAddImageAsParentWithBox(uint32_t image, int8_t a, int8_t b, int16_t z, int16_t lengthA,
                                         int16_t lengthB, int8_t height);
PaintEntry* PaintAddImageAsChild(uint32_t image, int8_t a, int8_t b, int16_t z, int16_t lengthA, int16_t lengthB,
                                 int8_t height);
PaintEntry* PaintAddImageUnlinked(uint32_t image, int8_t a, int8_t b, int16_t z, int16_t lengthA, int16_t lengthB,
                                  int8_t height);
bool PaintAttachImage(uint32_t image, int16_t x, int16_t y);
// A text floating at the tile origin projected at height z.
PaintTextEntry* PaintAddText(uint16_t text, const uint8_t args[12], const int8_t* yOffsets, int16_t z,
                             int16_t extraX, uint8_t yOffsetCount = 0);

// Element painters by MapElementType, filled by the game with each kind's
// owner's painter (a null entry paints nothing): called with the element,
// the rotated direction and the base z, the per-tile state set.
using ElementPainter = void (*)(MapElement& element, uint8_t direction, int32_t z);
extern ElementPainter ElementPaintTable[7];

// The tile walk of the current target, and the steps it is made of.
void ViewportPaintTiles();
void TilePaint(int32_t x, int32_t y);
void TilePaintOffMap(int32_t x, int32_t y);

// Sorting, drawing and the pick of the list.
void PaintListSort();
void PaintListDraw();
void PaintListPick();
void PaintPickTestEntry(const PaintEntry& entry);
void PaintTextDraw();

