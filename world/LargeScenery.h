// Large scenery elements and their commands.
#pragma once
#include <cstdint>

struct LargeSceneryPlaceParams {
    int16_t x;
    int16_t y;
    uint8_t sceneryType;
    uint8_t direction;
    uint8_t colours[2];
};
int32_t LargeSceneryPlaceCommand(uint16_t flags, LargeSceneryPlaceParams* params);

struct LargeSceneryRemoveParams {
    int16_t x;
    int16_t y;
    uint8_t baseHeight;
};
int32_t LargeSceneryRemoveCommand(uint16_t flags, LargeSceneryRemoveParams* params);
