// The element accessors against the byte layouts of each element type: the
// writers put each field in its bits, the readers take it from there.
#include <gtest/gtest.h>
#include <functional>
#include "engine/EntranceElement.h"
#include "engine/PathElement.h"
#include "engine/TrackElementBytes.h"
#include "world/LargeScenery.h"
#include "world/SmallScenery.h"
#include "world/Wall.h"

namespace {

// The type goes into bits 2 and up of the first byte, the element is marked last on its tile, both
// heights are 4, and b4 to b7 become data[0] to data[3].
MapElement Element(uint8_t type, uint8_t b4, uint8_t b5, uint8_t b6, uint8_t b7) {
    return MapElement{static_cast<uint8_t>(type << 2), MapElementFlagLast, 4, 4, {b4, b5, b6, b7}};
}

// A writer case starts from start and runs write. After that, the first byte must equal byte0 and
// data[0..3] must equal bytes.
struct WriteCase {
    const char* name;
    MapElement start;
    std::function<void(MapElement&)> write;
    uint8_t byte0;
    uint8_t bytes[4];
};

TEST(ElementBytes, WritersPutEachFieldInItsBits) {
    const uint8_t path = MapElementTypePath << 2, wall = MapElementTypeWall << 2;
    const WriteCase cases[] = {
        {"a new queue sloped up to +x with addition 3", Element(1, 9, 9, 9, 9),
         [](MapElement& e) { PathInit(e, FootpathTypeQueue, 0x06, 3); }, path, {0x06, 0x03, 0x00, 0xFF}},
        {"an edge and a corner join the connection byte", Element(1, 0x10, 0, 0x01, 0xFF),
         [](MapElement& e) {
             // Byte 6 starts at 0x01. Edge 3 adds 0x08 and corner 1 adds 0x20, giving 0x29, so
             // edges fill the low nibble and corners the high one.
             PathEdgeAdd(e, 3);
             PathCornerAdd(e, 1);
         },
         path, {0x10, 0, 0x29, 0xFF}},
        {"edges and corners count round from 3 to 0", Element(1, 0x10, 0, 0xFF, 0xFF),
         [](MapElement& e) {
             // Indices wrap modulo 4. Removing edge 5 clears edge 1 (0x02) and corner 6 clears
             // corner 2 (0x40), turning 0xFF into 0xBD.
             PathEdgeRemove(e, 5);
             PathCornerRemove(e, 6);
         },
         path, {0x10, 0, 0xBD, 0xFF}},
        {"a ride exit of station 3 of ride 7", Element(4, 9, 9, 9, 9),
         [](MapElement& e) { EntranceInit(e, EntranceKindRideExit, 0, 3, 7); }, MapElementTypeEntrance << 2,
         {1, 0x30, 0, 7}},
        {"the station is the whole high nibble", Element(4, 0, 0xF2, 0, 7),
         [](MapElement& e) { EntranceStationSet(e, 1); }, MapElementTypeEntrance << 2, {0, 0x12, 0, 7}},
        {"a new tree aged to 60", Element(3, 9, 9, 9, 9),
         [](MapElement& e) {
             // The type lands in byte 4 and the age in byte 5, and the other two bytes end up
             // zero.
             SmallSceneryInit(e, 42);
             SmallSceneryAgeSet(e, 60);
         },
         MapElementTypeSmallScenery << 2, {42, 60, 0, 0}},
        {"tile 35 of the pyramid", Element(6, 9, 9, 9, 9),
         [](MapElement& e) { LargeSceneryInit(e, 8, 35, 31, 2); }, MapElementTypeLargeScenery << 2,
         {0x08, 0x8C, 31, 2}},
        {"a new wall element has no wall", Element(5, 9, 9, 9, 9), [](MapElement& e) { WallInit(e, 0x1B); }, wall,
         {0x1B, 0, 0xFF, 0xFF}},
        {"walls 24 and 25 on edges 2 and 1, colour 19", Element(5, 0x1B, 0, 0xFF, 0xFF),
         [](MapElement& e) {
             // After these calls, byte 4 goes from 0x1B to 0x7B and bit 7 of byte 0 is set. Colour
             // 19 is split: 3 goes into the top three bits of byte 4 and 16 into that bit, while
             // the low five bits of byte 4 keep the slope 0x1B. The readers below read both back.
             WallEdgeTypeSet(e, 2, 24);
             WallEdgeTypeSet(e, 1, 25);
             WallColourSet(e, 19);
         },
         static_cast<uint8_t>(wall | 0x80), {0x7B, 0x04, 0x6F, 0xF6}},
    };
    // Each case writes to its own copy, so the table stays untouched.
    for (const WriteCase& c : cases) {
        MapElement e = c.start;
        c.write(e);
        EXPECT_EQ(e.typeDirection, c.byte0) << c.name;
        // Bytes are reported as 4 to 7, the numbering that Element's parameters and the expected
        // layouts use.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(e.data[i], c.bytes[i]) << c.name << ", byte " << 4 + i;
    }
}

// A reader case: read applied to e must return expected.
struct ReadCase {
    const char* name;
    MapElement e;
    std::function<int(const MapElement&)> read;
    int expected;
};

TEST(ElementBytes, ReadersTakeEachFieldFromItsBits) {
    MapElement colouredWall = Element(5, 0x7B, 0x04, 0x6F, 0xF6);
    // Bit 7 of the first byte is the part of colour 19 that the writer case put there, so this
    // element matches the written wall byte for byte.
    colouredWall.typeDirection |= 0x80;
    // The three PathIsPlainFlatQueue cases differ only in byte 4: 0x00 reads as 1, while 0x08 and
    // 0x10 read as 0. For large scenery, byte 5 0x8C shifted right 2 gives tile 35, and bytes 6
    // and 7 (0xFF, 0xE2) give their low five bits, 31 and 2. Track byte 5 0xB5 holds tile 5,
    // station 3 and a set signal at once.
    const ReadCase cases[] = {
        {"a flat queue without a banner", Element(1, 0x00, 0, 0, 0xFF), PathIsPlainFlatQueue, 1},
        {"a flat queue with a banner", Element(1, 0x08, 0, 0, 0xFF), PathIsPlainFlatQueue, 0},
        {"a flat tarmac path", Element(1, 0x10, 0, 0, 0xFF), PathIsPlainFlatQueue, 0},
        {"the connection byte whole", Element(1, 0x10, 0, 0x29, 0xFF), PathEdgesAndCorners, 0x29},
        {"the wall's colour", colouredWall, WallColourGet, 19},
        {"the wall's slope copy", colouredWall, WallSlopeGet, 0x1B},
        {"the wall on edge 1", colouredWall, [](const MapElement& e) { return WallTypeOnEdge(e, 1); }, 25},
        {"the wall on edge 2", colouredWall, [](const MapElement& e) { return WallTypeOnEdge(e, 2); }, 24},
        {"no wall on edge 0", colouredWall, [](const MapElement& e) { return WallTypeOnEdge(e, 0); }, WallTypeNone},
        {"a tree's type", Element(3, 42, 60, 0, 0), [](const MapElement& e) { return SmallSceneryTypeOf(e); }, 42},
        {"a tree's age", Element(3, 42, 60, 0, 0), SmallSceneryAgeGet, 60},
        {"a pyramid tile's type", Element(6, 0x08, 0x8C, 0xFF, 0xE2),
         [](const MapElement& e) { return LargeSceneryTypeOf(e); }, 8},
        {"a pyramid tile's index", Element(6, 0x08, 0x8C, 0xFF, 0xE2), LargeSceneryTileOf, 35},
        {"the primary colour's five bits", Element(6, 0x08, 0x8C, 0xFF, 0xE2), LargeSceneryPrimaryColourGet, 31},
        {"the secondary colour's five bits", Element(6, 0x08, 0x8C, 0xFF, 0xE2), LargeScenerySecondaryColourGet,
         2},
        {"a ride exit's station", Element(4, 1, 0x30, 0, 7), EntranceStationGet, 3},
        {"a park entrance's side part", Element(4, 2, 0x02, 0, 0), EntrancePartGet, 2},
        {"a track piece's tile", Element(2, 1, 0xB5, 0, 9), TrackElementTileIndexGet, 5},
        {"a track piece's station", Element(2, 1, 0xB5, 0, 9), TrackElementStationGet, 3},
        {"a green signal", Element(2, 1, 0xB5, 0, 9), TrackElementSignalGreen, 1},
        {"a track piece's ride", Element(2, 1, 0xB5, 0, 9), TrackElementRideGet, 9},
    };
    // Lambdas adapt readers that need an extra argument, such as an edge, to the one-argument form
    // the table stores.
    for (const ReadCase& c : cases) EXPECT_EQ(c.read(c.e), c.expected) << c.name;
}

}  // namespace
