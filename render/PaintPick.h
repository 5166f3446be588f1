// What lies under a screen point: the pick over the paint list, and the
// conversions from a screen point to a map position that tools use.
#pragma once
#include <cstdint>
#include "ui/Viewport.h"

struct PickResult {
    uint8_t kind;  // ViewportInteractionKind, 0 nothing
    int16_t mapX, mapY;
    void* element;  // the MapElement, or the Sprite for kind Sprite
    uint8_t detail;  // a wall's rotated edge
};
struct PickState {
    uint16_t mask;  // bit k - 1 set: kind k ignored
    PickResult result;
};
extern PickState gPick;

constexpr int32_t MapPointNone = 0x8000;
struct MapPoint {
    int32_t x, y;  // x MapPointNone: nothing
};
struct MapPointZ {
    int32_t x, y, z;
};
struct TilePart {
    int32_t x, y;  // tile origin; x MapPointNone: nothing
    uint8_t part;  // quarter 0-4 or edge 0-3
    void* element;
};

// The pick in a known viewport, with that viewport's ViewFlags.
PickResult ViewportPickAt(const Viewport& viewport, int32_t screenX, int32_t screenY, uint16_t mask);
// The pick in the viewport of the frontmost window under the point.
PickResult ViewportPickAtScreenPoint(int32_t x, int32_t y, uint16_t mask, const Viewport** picked = nullptr);

// The inverse projection of a view point at height z.
MapPoint ViewInverseProject(int32_t vx, int32_t vy, int32_t z, uint8_t rotation);
MapPointZ ViewPositionToMap(int32_t vx, int32_t vy, uint8_t rotation);

// Each conversion in a known viewport, and through the window under the point.
MapPoint ViewportScreenToMapIn(const Viewport& viewport, int32_t x, int32_t y);
MapPoint ViewportScreenToMap(int32_t x, int32_t y, const Viewport** picked = nullptr);
MapPoint ViewportScreenToMapAtHeightIn(const Viewport& viewport, int32_t x, int32_t y, int32_t z);
MapPoint ViewportScreenToMapAtHeight(int32_t x, int32_t y, int32_t z);
TilePart ViewportScreenToTileQuarterIn(const Viewport& viewport, int32_t x, int32_t y, bool centre);
TilePart ViewportScreenToTileQuarter(int32_t x, int32_t y);
TilePart ViewportScreenToTileQuarterNoCentre(int32_t x, int32_t y);
TilePart ViewportScreenToTileEdgeIn(const Viewport& viewport, int32_t x, int32_t y);
TilePart ViewportScreenToTileEdge(int32_t x, int32_t y);
TilePart ViewportScreenToMapOnPathIn(const Viewport& viewport, int32_t x, int32_t y);
TilePart ViewportScreenToMapOnPath(int32_t x, int32_t y);
TilePart ViewportScreenToMapOnPathOrEntranceIn(const Viewport& viewport, int32_t x, int32_t y);
TilePart ViewportScreenToMapOnPathOrEntrance(int32_t x, int32_t y);
TilePart ViewportScreenToMapOnWaterIn(const Viewport& viewport, int32_t x, int32_t y);
TilePart ViewportScreenToMapOnWater(int32_t x, int32_t y);

// Quarter 0-4 (4 the centre, when asked) and edge 0-3 of offsets in a tile.
uint8_t TileQuarterOf(int32_t dx, int32_t dy, bool centre);
uint8_t TileEdgeOf(int32_t dx, int32_t dy);
