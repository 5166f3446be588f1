// What lies under a point of a view: the pick over the paint list, and the
// conversions from a screen point to a map position that tools use.
#pragma once
#include <cstdint>
#include "render/Viewport.h"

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

// The inverse projection of a view point at height z.
MapPoint ViewInverseProject(int32_t vx, int32_t vy, int32_t z, uint8_t rotation);
MapPointZ ViewPositionToMap(int32_t vx, int32_t vy, uint8_t rotation);

// Each conversion in a known viewport.
MapPoint ViewportScreenToMapIn(const Viewport& viewport, int32_t x, int32_t y);
MapPoint ViewportScreenToMapAtHeightIn(const Viewport& viewport, int32_t x, int32_t y, int32_t z);
TilePart ViewportScreenToTileQuarterIn(const Viewport& viewport, int32_t x, int32_t y, bool centre);
TilePart ViewportScreenToTileEdgeIn(const Viewport& viewport, int32_t x, int32_t y);
TilePart ViewportScreenToMapOnPathIn(const Viewport& viewport, int32_t x, int32_t y);
TilePart ViewportScreenToMapOnWaterIn(const Viewport& viewport, int32_t x, int32_t y);
// The footpath tools': a path, else water at its surface, else land.
TilePart ViewportScreenToMapOnPathOrWaterIn(const Viewport& viewport, int32_t x, int32_t y);

// Quarter 0-4 (4 the centre, when asked) and edge 0-3 of offsets in a tile.
uint8_t TileQuarterOf(int32_t dx, int32_t dy, bool centre);
uint8_t TileEdgeOf(int32_t dx, int32_t dy);
