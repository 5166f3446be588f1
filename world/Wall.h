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

// Byte 4 bits 0-4: the land's slope when the element was made.
inline uint8_t WallSlopeGet(const MapElement& e) { return e.data[0] & 0x1F; }
// Five bits: 3-4 in byte 0 bits 6-7, 0-2 in byte 4 bits 5-7.
inline uint8_t WallColourGet(const MapElement& e) { return (uint8_t)((e.typeDirection >> 6) << 3 | e.data[0] >> 5); }
inline void WallColourSet(MapElement& e, uint8_t colour) {
    e.typeDirection = (uint8_t)((e.typeDirection & 0x3F) | ((colour & 31) >> 3) << 6);
    e.data[0] = (uint8_t)((e.data[0] & 0x1F) | (colour & 7) << 5);
}
// Byte 5: the low two bits of each edge's type (edge e in bits 2e..2e+1).
inline uint8_t WallTypeLowBitsGet(const MapElement& e) { return e.data[1]; }
// Bytes 6-7: the high nibble of each edge's type (edge e in bits 4e..4e+3).
constexpr uint16_t WallNibblesNone = 0xFFFF;
inline uint16_t WallNibblesGet(const MapElement& e) { return (uint16_t)(e.data[2] | e.data[3] << 8); }
inline void WallNibblesSet(MapElement& e, uint16_t nibbles) {
    e.data[2] = (uint8_t)nibbles;
    e.data[3] = (uint8_t)(nibbles >> 8);
}
inline void WallEdgeTypeSet(MapElement& e, uint8_t edge, uint8_t type) {
    const uint16_t n = WallNibblesGet(e);
    WallNibblesSet(e, (uint16_t)((n & ~(0xF << (4 * edge))) | (type >> 2) << (4 * edge)));
    e.data[1] = (uint8_t)((e.data[1] & ~(3 << (2 * edge))) | (type & 3) << (2 * edge));
}
// A new element's four bytes: the land's slope, no colour, no wall on any edge.
inline void WallInit(MapElement& e, uint8_t slope) {
    e.data[0] = slope;
    e.data[1] = 0;
    WallNibblesSet(e, WallNibblesNone);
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
