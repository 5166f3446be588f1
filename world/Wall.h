// Walls and fences on tile edges: the type table, the place and remove
// commands, the painter and the clearing of walls out of construction's way.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

constexpr uint8_t WallTypeCount = 37;
constexpr uint8_t WallEdgeEmptyNibble = 0x0F;  // bytes 6-7: an edge without a wall
constexpr uint8_t WallTypeNone = 0xFF;
// Element bytes 4-7: the wall type on edge e, or WallTypeNone.
inline uint8_t WallEdgeTypeOf(const uint8_t* data, uint8_t edge) {
    uint8_t high = (uint8_t)(((data[2] | data[3] << 8) >> (4 * edge)) & 0x0F);
    if (high == WallEdgeEmptyNibble) return WallTypeNone;
    return (uint8_t)(high << 2 | ((data[1] >> (2 * edge)) & 3));
}

constexpr uint8_t WallTypeTakesColour = 0x01;
// One type: image base (an ImageId; 0 in no tab), price (Money, unscaled),
// flags and tool cursor.
struct WallType {
    uint32_t image;
    int16_t price;
    uint8_t flags;
    uint8_t cursor;
};
extern const WallType WallTypes[WallTypeCount];
// The wall type on edge 0-3 of a wall element, 0xFF for none.
uint8_t WallTypeOnEdge(const MapElement& element, uint8_t edge);


struct WallPlaceParams {
    int16_t x;
    int16_t y;
    uint8_t edge;
    uint8_t wallType;
    uint8_t colour;
};
int32_t WallPlaceCommand(uint16_t flags, WallPlaceParams* params);

struct WallRemoveParams {
    int16_t x;
    int16_t y;
    uint8_t edge;
};
int32_t WallRemoveCommand(uint16_t flags, WallRemoveParams* params);

struct MapElement;
// Paints one wall element (rotated direction, base z).
void WallPaint(MapElement& element, uint8_t direction, int32_t z);
// Clears the tile's walls out of the way of construction at height z
// (world units): the whole wall element goes when z lies in its band.
void WallRemoveAtHeight(int32_t x, int32_t y, int32_t z);
#include "engine/MapElement.h"
// Right-click removal in the main view of the wall on a picked rotated edge.
void WallRemoveAtElement(int32_t x, int32_t y, MapElement& element, uint8_t rotatedEdge);
