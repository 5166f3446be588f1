// Small scenery: trees, shrubs, gardens, statues, fountains and themed
// objects, one element per object on a quarter of a tile or the whole tile.
#pragma once
#include <cstdint>

constexpr uint8_t SmallSceneryTypeCount = 137;
inline uint8_t SmallSceneryTypeOf(const uint8_t* data) { return data[0]; }  // element byte 4

// Type flags.
constexpr uint16_t SmallSceneryFullTile = 0x01;
constexpr uint16_t SmallScenerySolid = 0x02;       // blocks support columns under it
constexpr uint16_t SmallSceneryNeedsLevel = 0x04;
constexpr uint16_t SmallSceneryKeepsRotation = 0x08;  // the window's rotation, else a random one
constexpr uint16_t SmallSceneryAnimated = 0x10;
constexpr uint16_t SmallSceneryAges = 0x20;
constexpr uint16_t SmallSceneryWatered = 0x40;
constexpr uint16_t SmallSceneryPreviewOverlay = 0x80;  // the window's preview adds image + 4

// One type: flags, height (z units), category name, image base, and the
// prices in tenths of Money (cost = price x 10; a negative removal refunds).
struct SmallSceneryType {
    uint16_t flags;
    uint8_t height;
    uint16_t categoryName;
    uint16_t image;
    int16_t buildPrice;
    int16_t removalPrice;
    uint8_t cursor;
};
extern const SmallSceneryType SmallSceneryTypes[SmallSceneryTypeCount];

// The name used in "in the way" messages (0 for a type outside the table).
uint16_t SmallSceneryNameGet(uint8_t type);
// The type's flags (0 for a type outside the table).
uint16_t SmallSceneryTypeFlagsGet(uint8_t type);
// Centre of position quarter q (0-3) within its tile.
struct SmallSceneryQuarterCentre {
    int8_t x, y;
};
extern const SmallSceneryQuarterCentre SmallSceneryQuarterCentres[4];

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
// Bytes 4-5: the type and the age (0 when placed, counted up to 255 by the
// tile updater); bytes 6-7 unused.
inline uint8_t SmallSceneryTypeOf(const MapElement& e) { return e.data[0]; }
// Byte 0 bits 6-7: the quarter a quarter-tile object stands in (0 for a full tile).
inline uint8_t SmallSceneryQuarterOf(const MapElement& e) { return e.typeDirection >> 6; }
inline uint8_t SmallSceneryAgeGet(const MapElement& e) { return e.data[1]; }
inline void SmallSceneryAgeSet(MapElement& e, uint8_t age) { e.data[1] = age; }
// A new object's four bytes: its type, age 0.
inline void SmallSceneryInit(MapElement& e, uint8_t type) {
    e.data[0] = type;
    e.data[1] = 0;
    e.data[2] = 0;
    e.data[3] = 0;
}
// Bytes 4-7, by which the remove command finds the element.
inline void SmallSceneryBytesGet(const MapElement& e, uint8_t bytes[4]) {
    for (int i = 0; i < 4; ++i) bytes[i] = e.data[i];
}
inline bool SmallSceneryBytesAre(const MapElement& e, const uint8_t bytes[4]) {
    return e.data[0] == bytes[0] && e.data[1] == bytes[1] && e.data[2] == bytes[2] && e.data[3] == bytes[3];
}
// The same object whatever its age.
inline bool SmallScenerySameButAge(const MapElement& a, const MapElement& b) {
    return a.typeDirection == b.typeDirection && a.baseHeight == b.baseHeight && a.data[0] == b.data[0] &&
           a.data[2] == b.data[2] && a.data[3] == b.data[3];
}
// Right-click removal in the main view of a picked small scenery element.
void SmallSceneryRemoveAtElement(int32_t x, int32_t y, MapElement& element);
// The quarters an element of the type in position quarter q occupies.
uint8_t SmallSceneryQuartersOf(uint8_t type, uint8_t quarter);
// The map animation handler of animated small scenery (fountains); true when gone.
bool SmallSceneryAnimate(int32_t x, int32_t y, uint8_t baseHeight);
