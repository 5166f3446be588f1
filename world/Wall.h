// Walls and fences and their commands.
#pragma once
#include <cstdint>

constexpr uint8_t WallTypeCount = 37;
constexpr uint8_t WallEdgeEmptyNibble = 0x0F;  // bytes 6-7: an edge without a wall
constexpr uint8_t WallTypeNone = 0xFF;
// Element bytes 4-7: the wall type on edge e, or WallTypeNone.
inline uint8_t WallEdgeTypeOf(const uint8_t* data, uint8_t edge) {
    uint8_t high = (uint8_t)(((data[2] | data[3] << 8) >> (4 * edge)) & 0x0F);
    if (high == WallEdgeEmptyNibble) return WallTypeNone;
    return (uint8_t)(high << 2 | ((data[1] >> (2 * edge)) & 3));
}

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
// Right-click removal in the main view of a picked wall element.
void WallRemoveAtElement(int32_t x, int32_t y, MapElement& element);
