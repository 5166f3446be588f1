// Large scenery: objects over several tiles, one element per tile that
// knows the object's type and which of the type's tiles it is.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

constexpr uint16_t LargeSceneryTypeCount = 11;
// How many tiles each type's object covers.
extern const uint8_t LargeSceneryTileCountTable[LargeSceneryTypeCount];
// Element bytes 4-5: the type in bits 0-9, this tile's index in bits 10-15.
inline uint16_t LargeSceneryTypeOf(const uint8_t* data) { return (uint16_t)((data[0] | data[1] << 8) & 0x3FF); }
inline uint8_t LargeSceneryTileIndexOf(const uint8_t* data) { return (uint8_t)(data[1] >> 2); }

// One tile of a type's tile list: offset from the origin tile and height
// above the object's height (world units), height, flags.
struct LargeSceneryTile {
    int16_t dx, dy, dz;
    uint8_t height;
    uint16_t flags;
};
constexpr uint16_t LargeSceneryTileNeedsLevel = 0x0010;
constexpr uint16_t LargeSceneryTileSupportsUntouched = 0x0020;
constexpr uint16_t LargeSceneryTileSupportsOnTop = 0x0040;

// One type: prices in tenths of Money, image base, tool cursor, colour
// flags (bit 0 primary chosen, bit 1 secondary) and the tile list.
struct LargeSceneryType {
    int16_t buildPrice;
    int16_t removalPrice;
    uint16_t image;
    uint8_t cursor;
    uint8_t colourFlags;
    const LargeSceneryTile* tiles;
    uint8_t tileCount;
};
extern const LargeSceneryType LargeSceneryTypes[LargeSceneryTypeCount];


// Flags of one tile of a type's tile list (0 for an unknown type or tile).
uint16_t LargeSceneryTileFlagsGet(uint16_t type, uint8_t tileIndex);
// A tile offset turned by direction d.
void LargeSceneryOffsetRotate(int32_t& dx, int32_t& dy, uint8_t direction);
inline uint16_t LargeSceneryTypeOf(const MapElement& e) { return LargeSceneryTypeOf(e.data); }
inline uint8_t LargeSceneryTileOf(const MapElement& e) { return LargeSceneryTileIndexOf(e.data); }
// Bytes 6 and 7, bits 0-4.
inline uint8_t LargeSceneryPrimaryColourGet(const MapElement& e) { return e.data[2] & 31; }
inline uint8_t LargeScenerySecondaryColourGet(const MapElement& e) { return e.data[3] & 31; }
// A new tile's four bytes: the type, this tile's index in the type's list and
// the colours as given.
inline void LargeSceneryInit(MapElement& e, uint16_t type, uint8_t tileIndex, uint8_t primary, uint8_t secondary) {
    const uint16_t word = (uint16_t)(type | tileIndex << 10);
    e.data[0] = (uint8_t)word;
    e.data[1] = (uint8_t)(word >> 8);
    e.data[2] = primary;
    e.data[3] = secondary;
}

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

// The quarters tile i of the type occupies when the object faces direction d
// (0 for an unknown type or tile).
uint8_t LargeSceneryTileQuarters(uint16_t type, uint8_t tileIndex, uint8_t direction);
// Paints one large scenery element (rotated direction, base z).
void LargeSceneryPaint(MapElement& element, uint8_t direction, int32_t z);
// Right-click removal in the main view of a picked large scenery element.
void LargeSceneryRemoveAtElement(int32_t x, int32_t y, MapElement& element);
