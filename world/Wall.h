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

// Removes the tile's walls when z (world units) lies in their height band:
// they are cleared out of the way of other construction.
void WallRemoveAtHeight(int32_t x, int32_t y, int32_t z);
