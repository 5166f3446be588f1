// Large scenery: objects over several tiles.
#pragma once
#include <cstdint>

constexpr uint16_t LargeSceneryTypeCount = 11;
// How many tiles each type's object covers.
extern const uint8_t LargeSceneryTileCountTable[LargeSceneryTypeCount];
// Element bytes 4-5: the type in bits 0-9, this tile's index in bits 10-15.
inline uint16_t LargeSceneryTypeOf(const uint8_t* data) { return (uint16_t)((data[0] | data[1] << 8) & 0x3FF); }
inline uint8_t LargeSceneryTileIndexOf(const uint8_t* data) { return (uint8_t)(data[1] >> 2); }

// Flags of one tile of a type's tile list (0 for an unknown type or tile).
uint16_t LargeSceneryTileFlagsGet(uint16_t type, uint8_t tileIndex);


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

struct MapElement;
// Paints one large scenery element (rotated direction, base z).
void LargeSceneryPaint(MapElement& element, uint8_t direction, int32_t z);
#include "engine/MapElement.h"
// Right-click removal in the main view of a picked large scenery element.
void LargeSceneryRemoveAtElement(int32_t x, int32_t y, MapElement& element);
