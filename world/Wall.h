// Walls and fences and their commands.
#pragma once
#include <cstdint>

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
