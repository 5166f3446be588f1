// The checks of a loaded park's map elements: a park with one element of
// every kind passes, and each damaged byte that picks a table entry, a
// ride, a station or a height range makes the whole park refused.
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "engine/SpriteStore.h"
#include "rides/Ride.h"
#include "rides/TrackElement.h"
#include "world/Entrance.h"
#include "engine/PathElement.h"

namespace {

// Ride 0 is the only ride ParkBuild gives a type. Ride 7 is left as RidesReset leaves it, and the
// damage cases expect it to be reported as not in use.
constexpr uint8_t Ride0 = 0;
constexpr uint8_t RideFree = 7;

// The tiles that carry something above their surface, in tile order.
enum Tile : int {
    TilePath = 200,
    TileTrack,
    TileStation,
    TileMaze,
    TileSmallScenery,
    TileRideEntrance,
    TileParkEntrance,
    TileWall,
    TileLargeScenery,
};

// Flags default to 0x0F, which is non-zero. ParkBuild reads flags 0 as meaning no element sits
// above the surface.
MapElement Element(uint8_t type, uint8_t base, uint8_t clearance, uint8_t b4, uint8_t b5, uint8_t b6, uint8_t b7)
{
    return MapElement{static_cast<uint8_t>(type << 2), 0x0F, base, clearance, {b4, b5, b6, b7}};
}

// The element each special tile holds over its surface.
MapElement TileElement(int tile)
{
    // Any tile outside the enum gets a default element with flags 0, which marks a surface-only
    // tile.
    switch (tile) {
    case TilePath: return Element(MapElementTypePath, 16, 24, 0x10, 0x03, 0x05, 0xFF);
    case TileTrack: return Element(MapElementTypeTrack, 16, 20, TrackLevel, 0x00, 0, Ride0);
    case TileStation: return Element(MapElementTypeTrack, 16, 20, TrackStationFront, 0x30, 0, Ride0);
    case TileMaze: return Element(MapElementTypeTrack, 16, 20, TrackMazeTile, 0xFF, 0xFF, Ride0);
    case TileSmallScenery: {  // a chess piece: one quarter, the one its quarter bits give
        MapElement e = Element(MapElementTypeSmallScenery, 14, 30, 136, 40, 0, 0);
        // The flags change to 0x04 but stay non-zero, so the tile still counts as carrying an
        // element.
        e.flags = 0x04;
        return e;
    }
    case TileRideEntrance: return Element(MapElementTypeEntrance, 16, 36, EntranceKindRideEntrance, 0x30, 0, Ride0);
    case TileParkEntrance: return Element(MapElementTypeEntrance, 16, 40, EntranceKindPark, 0x02, 0, 0);
    case TileWall: return Element(MapElementTypeWall, 14, 18, 0x1B, 0x00, 0xF9, 0xFF);  // edge 0: type 36
    // Tile index 35 sits in bits 2 and up of byte 5, the layout the element byte tests check.
    case TileLargeScenery: return Element(MapElementTypeLargeScenery, 14, 30, 0x08, 35 << 2, 1, 2);
    default: return MapElement{};
    }
}

// This is the reference park. Each test copies it and damages only the copy.
GameState sPark;

// Every tile a flat surface at base 14, some with one more element; one
// ride in use; every sprite free.
void ParkBuild()
{
    // gGameState is cleared and its rides set up before the copy, so sPark starts with the same
    // rides and sprites. Only sPark's element pool is rebuilt below.
    std::memset(&gGameState, 0, sizeof gGameState);
    SpritesReset();
    RidesReset();
    gGameState.rides[Ride0].type = RideTypeWoodenCoaster;
    for (uint16_t& start : gGameState.rides[Ride0].stationStarts) start = RideTileNone;  // not built yet
    std::memcpy(&sPark, &gGameState, sizeof sPark);
    // Marking every slot free first leaves the unused tail of the pool free after the packed
    // tiles.
    for (MapElement& e : sPark.elementPool) e.typeDirection = MapElementFree;
    int slot = 0;
    // Tiles are packed in order with no gaps. The surface comes first and is marked last. When a
    // second element follows, the surface loses that flag and the extra element takes it.
    for (int tile = 0; tile < MapTileCount; ++tile) {
        sPark.elementPool[slot++] = MapElement{0, MapElementFlagLast, 14, 14, {0x00, 0x00, 0x01, 0x30}};
        MapElement extra = TileElement(tile);
        if (extra.flags == 0) continue;
        sPark.elementPool[slot - 1].flags = 0;
        extra.flags |= MapElementFlagLast;
        sPark.elementPool[slot++] = extra;
    }
}

// The slot of a tile's first element in the packed pool.
MapElement& Slot(GameState& s, int tile, int index)
{
    int slot = 0;
    for (int t = 0; t < tile; ++t) slot += TileElement(t).flags ? 2 : 1;
    return s.elementPool[slot + index];
}

struct ElementChecks : ::testing::Test {
    void SetUp() override { ParkBuild(); }
};

TEST_F(ElementChecks, AParkWithEveryKindOfElementPasses)
{
    // The untouched reference park must be accepted.
    EXPECT_TRUE(GameStateValidate(sPark));
    // The highest values each byte may take.
    static GameState edge;
    std::memcpy(&edge, &sPark, sizeof edge);
    Slot(edge, 0, 0) = MapElement{0, MapElementFlagLast, 0x7C, 0x84, {0x1E | 0x60, 0xFF, 0xFF, 0xFF}};
    Slot(edge, TilePath, 1).baseHeight = 0xF0;
    Slot(edge, TilePath, 1).clearanceHeight = 0xFC;
    Slot(edge, TilePath, 1).data[0] = 0x5F;
    Slot(edge, TilePath, 1).data[1] = 0x3D;
    Slot(edge, TileTrack, 1).data[0] = TrackElementTypeCount - 1;
    Slot(edge, TileTrack, 1).data[1] = 3;
    edge.rides[Ride0].type = RideTypeCount - 1;
    EXPECT_TRUE(GameStateValidate(edge));
}

TEST_F(ElementChecks, EachDamagedByteRefusesThePark)
{
    struct Case {
        const char* name;
        int tile;
        int index;  // 0 the surface, 1 the element above it
        std::function<void(MapElement&)> damage;
        const char* reason;  // what the refusal on standard error says
    };
    // Each case damages one element of one tile. The expected reason only has to appear somewhere
    // in the refusal text.
    const std::vector<Case> cases = {
        {"surface below the lowest land", 0, 0, [](MapElement& e) { e.baseHeight = 2; }, "surface at height 2"},
        {"surface above the highest land", 0, 0, [](MapElement& e) { e.baseHeight = 0x80; }, "surface at height 128"},
        {"steep slope with two corners up", 0, 0, [](MapElement& e) { e.data[0] = 0x13; }, "surface of slope"},
        {"edge style beyond the four", 0, 0, [](MapElement& e) { e.data[0] = 4 << 5; }, "surface of edge style 4"},
        {"second surface on a tile", TilePath, 1, [](MapElement& e) { e.typeDirection = 0, e.data[0] = e.data[1] = 0; }, "has 2 surfaces"},
        {"tile without surface", TilePath, 0, [](MapElement& e) { e = TileElement(TilePath); }, "has 0 surfaces"},
        {"unknown element type", TilePath, 1, [](MapElement& e) { e.typeDirection = 7 << 2; }, "unknown type 7"},
        {"path type beyond the table", TilePath, 1, [](MapElement& e) { e.data[0] = 6 << 4; }, "path of type 6"},
        {"path addition beyond the table", TilePath, 1, [](MapElement& e) { e.data[1] = 14; }, "path addition 14"},
        {"queue station beyond four", TilePath, 1, [](MapElement& e) { e.data[1] = 4 << 4; }, "queue of station 4"},
        {"path too high", TilePath, 1, [](MapElement& e) { e.baseHeight = 0xF4, e.clearanceHeight = 0xFC; }, "path at height 244"},
        {"path top below its base", TilePath, 1, [](MapElement& e) { e.clearanceHeight = 8; }, "path at height"},
        {"track piece 172", TileTrack, 1, [](MapElement& e) { e.data[0] = TrackElementTypeCount; }, "track piece of unknown type 172"},
        {"track of a free ride", TileTrack, 1, [](MapElement& e) { e.data[3] = RideFree; }, "of ride 7, which is not in use"},
        {"track of ride 255", TileTrack, 1, [](MapElement& e) { e.data[3] = 0xFF; }, "of ride 255, which is not in use"},
        {"track tile beyond its piece", TileTrack, 1, [](MapElement& e) { e.data[1] = 1; }, ": tile 1 of its 1"},
        {"station index beyond four", TileStation, 1, [](MapElement& e) { e.data[1] = 4 << 4; }, "of station 4"},
        {"maze of a free ride", TileMaze, 1, [](MapElement& e) { e.data[3] = RideFree; }, "track piece 101 of ride 7, which is not in use"},
        {"small scenery type 137", TileSmallScenery, 1, [](MapElement& e) { e.data[0] = 137; }, "small scenery of type 137"},
        {"entrance kind 3", TileRideEntrance, 1, [](MapElement& e) { e.data[0] = 3; }, "entrance of unknown kind 3"},
        {"ride entrance of a free ride", TileRideEntrance, 1, [](MapElement& e) { e.data[3] = RideFree; }, "ride entrance of ride 7, which is not in use"},
        {"ride exit station beyond four", TileRideEntrance, 1, [](MapElement& e) { e.data[0] = 1, e.data[1] = 4 << 4; }, "ride exit of station 4"},
        {"park entrance part 3", TileParkEntrance, 1, [](MapElement& e) { e.data[1] = 3; }, "park entrance part 3"},
        {"wall type 37 on an edge", TileWall, 1, [](MapElement& e) { e.data[1] = 0x01, e.data[2] = 0xF9; }, "wall of type"},
        {"wall on its last edge beyond the table", TileWall, 1, [](MapElement& e) { e.data[3] = 0xEF; }, "wall of type"},
        {"wall with an impossible slope", TileWall, 1, [](MapElement& e) { e.data[0] = 0x11; }, "wall of slope 17"},
        {"large scenery type 11", TileLargeScenery, 1, [](MapElement& e) { e.data[0] = 11, e.data[1] = 0; }, "large scenery of type 11"},
        {"large scenery tile beyond its type", TileLargeScenery, 1, [](MapElement& e) { e.data[1] = 36 << 2; }, "large scenery 8: tile 36 of its 36"},
    };
    static GameState damaged;
    for (const Case& c : cases) {
        // Copying afresh for each case keeps one case's damage out of the next.
        std::memcpy(&damaged, &sPark, sizeof damaged);
        c.damage(Slot(damaged, c.tile, c.index));
        EXPECT_FALSE(GameStateValidate(damaged)) << c.name;
        // The refusal text read after the failed check must contain the case's reason. It must
        // also start with "element pool: tile ", which rfind at position 0 tests as a prefix.
        const std::string refusal = GameStateRefusal();
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << c.name << ": " << refusal;
        EXPECT_EQ(refusal.rfind("element pool: tile ", 0), 0u) << c.name << ": " << refusal;
    }
    // A ride whose type no table knows makes its track unusable too.
    std::memcpy(&damaged, &sPark, sizeof damaged);
    // No element is damaged here, and ride 0 gets the first type number past the table.
    damaged.rides[Ride0].type = RideTypeCount;
    EXPECT_FALSE(GameStateValidate(damaged));
}

}  // namespace
