// Small scenery: trees, shrubs and other one-tile objects.
#pragma once
#include <cstdint>

constexpr uint8_t SmallSceneryTypeCount = 137;
inline uint8_t SmallSceneryTypeOf(const uint8_t* data) { return data[0]; }  // element byte 4

// The name used in "in the way" messages.
uint16_t SmallSceneryNameGet(uint8_t type);


struct SmallSceneryRemoveParams {
    int16_t x;
    int16_t y;
    uint8_t baseHeight;
    uint8_t elementByte0;
    uint8_t elementData[4];  // element bytes 4-7
};
int32_t SmallSceneryRemoveCommand(uint16_t flags, SmallSceneryRemoveParams* params);

struct SmallSceneryPlaceParams {
    int16_t x;
    int16_t y;
    uint8_t quarter;
    uint8_t sceneryType;
};
int32_t SmallSceneryPlaceCommand(uint16_t flags, SmallSceneryPlaceParams* params);

struct MapElement;
// Paints one small scenery element (rotated direction, base z).
void SmallSceneryPaint(MapElement& element, uint8_t direction, int32_t z);
#include "engine/MapElement.h"
// Right-click removal in the main view of a picked small scenery element.
void SmallSceneryRemoveAtElement(int32_t x, int32_t y, MapElement& element);
// The type's flags (0x40: watered by handymen).
uint16_t SmallSceneryTypeFlagsGet(uint8_t type);
// The map animation handler of animated small scenery (fountains); true when gone.
bool SmallSceneryAnimate(int32_t x, int32_t y, uint8_t baseHeight);
