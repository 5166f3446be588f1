// Small scenery, walls and large scenery commands on a flat owned map:
// tables of cases (cost, the element written, refusals), removal of every
// tile of a large object, and the checks of loaded scenery elements.
#include "tests/PathFixture.h"
#include "engine/GameStateValidate.h"
#include "engine/SpriteStore.h"
#include "world/ElementChecks.h"
#include "render/Viewport.h"
#include "world/LargeScenery.h"
#include "world/SceneryWindow.h"
#include "world/SmallScenery.h"
#include "world/Wall.h"
#include "render/FormatArgs.h"
#include "render/StringTable.h"
#include "render/TextFormat.h"
#include <string>

namespace {

constexpr int32_t Fail = GameCommandFailure;
constexpr uint8_t Land = PathFixture::Land;
constexpr uint16_t Apply = GameCommandFlagApply;

// Each helper turns tile coordinates into world coordinates (tile × 32, so tile 10 is 320) and
// returns the command's cost, or Fail on a refusal. The place and remove helpers that take flags
// default to Apply.
class Scenery : public PathFixture {
protected:
    static int32_t PlaceSmall(int tx, int ty, uint8_t quarter, uint8_t type, uint16_t flags = Apply) {
        SmallSceneryPlaceParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), quarter, type};
        return GameCommandExecute(GameCommandSmallSceneryPlace, flags, &p);
    }
    // The element to remove is named by its base height, its typeDirection byte and all four data
    // bytes, copied from e. A caller therefore passes the element as it stood, or a copy of it.
    static int32_t RemoveSmall(int tx, int ty, const MapElement& e, uint16_t flags = Apply) {
        SmallSceneryRemoveParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), e.baseHeight, e.typeDirection,
                                   {e.data[0], e.data[1], e.data[2], e.data[3]}};
        return GameCommandExecute(GameCommandSmallSceneryRemove, flags, &p);
    }
    static int32_t PlaceWall(int tx, int ty, uint8_t edge, uint8_t type, uint8_t colour = 0) {
        WallPlaceParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), edge, type, colour};
        return GameCommandExecute(GameCommandWallPlace, Apply, &p);
    }
    static int32_t RemoveWall(int tx, int ty, uint8_t edge) {
        WallRemoveParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), edge};
        return GameCommandExecute(GameCommandWallRemove, Apply, &p);
    }
    static int32_t PlaceLarge(int tx, int ty, uint8_t type, uint8_t d, uint16_t flags = Apply) {
        // Every large object is placed with the colour pair {3, 7}; the large scenery test reads
        // these back from data[2] and data[3].
        LargeSceneryPlaceParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), type, d, {3, 7}};
        return GameCommandExecute(GameCommandLargeSceneryPlace, flags, &p);
    }
    static int32_t RemoveLarge(int tx, int ty, uint8_t base) {
        LargeSceneryRemoveParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), base};
        return GameCommandExecute(GameCommandLargeSceneryRemove, Apply, &p);
    }
    // Walks the tile's element run by stepping the pointer until MapElementRunEnds marks the last
    // element, so the tile's elements must lie next to each other. Returns the first element of
    // the type, or nullptr.
    static MapElement* FindType(int tx, int ty, uint8_t type) {
        for (MapElement* e = MapGetTileElements(tx * 32, ty * 32); e; ++e) {
            if (MapElementTypeOf(*e) == type) return e;
            if (MapElementRunEnds(e)) break;
        }
        return nullptr;
    }
    static int Count(int tx, int ty, uint8_t type) {
        int n = 0;
        for (MapElement* e = MapGetTileElements(tx * 32, ty * 32); e; ++e) {
            n += MapElementTypeOf(*e) == type;
            if (MapElementRunEnds(e)) break;
        }
        return n;
    }
    // Sums Count over every tile of the MapSize × MapSize map; the large scenery tests use it to
    // show that no tile of an object is left behind.
    static int CountAll(uint8_t type) {
        int n = 0;
        for (int y = 0; y < MapSize; y++)
            for (int x = 0; x < MapSize; x++) n += Count(x, y, type);
        return n;
    }
    // Sets base and clearance both to base before the slope bits. With slope 0 and another base,
    // this makes a level tile raised or lowered against its neighbours.
    static void Slope(int tx, int ty, uint8_t slope, uint8_t base = Land) {
        MapElement* s = Surface(tx, ty);
        s->baseHeight = base;
        s->clearanceHeight = base;
        SurfaceSlopeSet(*s, slope);
    }
};

// One row of the placement table: the tile's slope and water level, pause and ownership, then the
// expected cost or Fail with its text. For a success it also gives the quarter bits expected in
// the element's low flag nibble and its clearance height.
struct SmallCase {
    const char* name;
    uint8_t type, quarter;
    uint8_t slope, water;  // of the tile
    bool paused, unowned;
    int32_t cost;
    uint16_t error;
    uint8_t quarters, clearance;  // of the element placed
};

// As the table has it, a full-tile object fills all four quarter bits (0x0F), quarter 1 becomes
// 0x08 and quarter 2 becomes 0x01. Only the tree on a slope leaves its clearance unchecked.
const SmallCase SmallCases[] = {
    {"full-tile tree", 0, 0, 0, 0, false, false, 260, 0, 0x0F, Land + 33},
    {"quarter shrub in quarter 1", 60, 1, 0, 0, false, false, 50, 0, 0x08, Land + 4},
    {"quarter shrub in quarter 2", 60, 2, 0, 0, false, false, 50, 0, 0x01, Land + 4},
    {"flower bed", 57, 3, 0, 0, false, false, 120, 0, 0x0F, Land + 2},
    {"fountain", 43, 0, 0, 0, false, false, 550, 0, 0x0F, Land + 20},
    {"level land tree on a slope", 1, 0, 0x01, 0, false, false, Fail, StringLevelLandRequired, 0, 0},
    {"slope-tolerant tree on a slope", 0, 0, 0x01, 0, false, false, 260, 0, 0x0F, 0},
    {"under water", 0, 0, 0, 3, false, false, Fail, StringPathCantBuildUnderwater, 0, 0},
    {"paused", 0, 0, 0, 0, true, false, Fail, StringIdConstructionPaused, 0, 0},
    {"land not owned", 0, 0, 0, 0, false, true, Fail, StringLandNotOwned, 0, 0},
    {"type outside the table", 137, 0, 0, 0, false, false, Fail, StringIdNone, 0, 0},
};

}  // namespace

TEST_F(Scenery, SmallSceneryPlaceCases) {
    for (const SmallCase& c : SmallCases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again for each case, so an element, water level, ownership change or pause
        // from the case before does not carry over. gPauseFlags is set explicitly in every case.
        SetUp();
        Slope(10, 10, c.slope);
        SurfaceWaterLevelSet(*Surface(10, 10), c.water);
        if (c.unowned) SurfaceOwnershipSet(*Surface(10, 10), 0);
        gPauseFlags = c.paused ? 1 : 0;
        const Money before = gGameState.park.cash;
        EXPECT_EQ(PlaceSmall(10, 10, c.quarter, c.type), c.cost);
        // A refusal must leave its own text and no small scenery on the tile, and it is not
        // charged against cash.
        if (c.cost == Fail) {
            EXPECT_EQ(gGameCommandErrorText, c.error);
            EXPECT_EQ(Count(10, 10, MapElementTypeSmallScenery), 0);
            continue;
        }
        // A success is charged exactly its cost: the tree at 260 lowers cash by 260.
        EXPECT_EQ(gGameState.park.cash, before - c.cost);
        const MapElement* e = FindType(10, 10, MapElementTypeSmallScenery);
        ASSERT_NE(e, nullptr);
        // The low four bits of flags hold the quarters the object occupies.
        EXPECT_EQ(e->flags & 0x0F, c.quarters);
        if (c.clearance) {
            EXPECT_EQ(e->clearanceHeight, c.clearance);  // 0: the slope decides
        }
        EXPECT_EQ(e->data[0], c.type);
        EXPECT_EQ(e->data[1], 0);  // age
        // The written element must also pass the same element check that a loaded park goes
        // through.
        EXPECT_TRUE(SmallSceneryElementValid(*e, gGameState));
    }
}

TEST_F(Scenery, ClearanceBetweenObjectsOnOneTile) {
    // One tree fills the whole tile, so a second tree is refused as in the way. The four quarter
    // shrubs of type 60 then fill the four quarters of the next tile at 50 each, and type 61 in
    // quarter 2 finds its quarter taken.
    ASSERT_EQ(PlaceSmall(10, 10, 0, 0), 260);
    EXPECT_EQ(PlaceSmall(10, 10, 0, 0), Fail);  // the same tree again is in the way
    EXPECT_EQ(gGameCommandErrorText, StringInTheWay);
    for (uint8_t q = 0; q < 4; q++) EXPECT_EQ(PlaceSmall(11, 10, q, 60), 50) << int(q);
    EXPECT_EQ(Count(11, 10, MapElementTypeSmallScenery), 4);
    EXPECT_EQ(PlaceSmall(11, 10, 2, 61), Fail);  // the quarter is taken
}

// The refusal names what stands in the way by its category, for every type.
TEST_F(Scenery, AnObjectInTheWayIsNamed) {
    // The refusal text is built from a type's name, so every type must have a non-empty one.
    for (uint8_t type = 0; type < SmallSceneryTypeCount; type++)
        EXPECT_STRNE(StringTableGet(SmallSceneryNameGet(type)), "") << int(type);
    const struct {
        uint8_t type;
        const char* message;
    } cases[] = {{0, "Tree in the way"}, {60, "Shrub in the way"}, {117, "House in the way"},
                 {120, "Chess Piece in the way"}};
    int tx = 10;
    for (const auto& c : cases) {
        // Each case uses its own tile, with tx counting up from 10: the object is placed first,
        // then a tree on the same quarter is refused.
        ASSERT_NE(PlaceSmall(tx, 12, 0, c.type), Fail) << int(c.type);
        ASSERT_EQ(PlaceSmall(tx, 12, 0, 0), Fail);
        ASSERT_EQ(gGameCommandErrorText, StringInTheWay);
        char text[64];
        // The refusal's text is expanded with the format arguments it left in gFormatArgs. The
        // expected string is the category name followed by " in the way", after the same two fixed
        // leading bytes.
        TextFormat(gGameCommandErrorText, gFormatArgs, sizeof gFormatArgs, text, sizeof text);
        EXPECT_EQ(std::string(text), std::string("\x0b\x90") + c.message) << int(c.type);
        tx++;
    }
}

TEST_F(Scenery, RotationFromTheWindowOrAtRandom) {
    gSceneryWindow.rotation = 3;
    gViewRotation = 1;
    // With the window's rotation at 3 and the view turned to 1, the statue is stored with
    // direction 2.
    ASSERT_EQ(PlaceSmall(10, 10, 0, 51), 120);  // a statue keeps the window's rotation
    EXPECT_EQ(Find(10, 10, MapElementTypeSmallScenery, Land)->typeDirection & 3, 2);
    const uint32_t seed = gGameState.randomState[0];
    ASSERT_EQ(PlaceSmall(11, 10, 0, 0), 260);  // a tree draws its rotation
    // A tree draws its direction from the game's random state, so placing one must move
    // randomState[0].
    EXPECT_NE(seed, gGameState.randomState[0]);
    // The view rotation is put back so that later cases start from rotation 0.
    gViewRotation = 0;
}

// Removal prices by type: a tree costs 150 to remove, while a statue gives 100 back as a negative
// cost. The park flag refuses only the tall tree; the low shrub is still removed for 50.
TEST_F(Scenery, SmallSceneryRemoveCosts) {
    struct Case {
        const char* name;
        uint8_t type;
        bool tallForbidden;
        int32_t cost;
        uint16_t error;
    } cases[] = {
        {"tree costs", 0, false, 150, 0},
        {"statue refunds", 51, false, -100, 0},
        {"tall tree forbidden", 0, true, Fail, StringForbiddenByLocalAuthority},
        {"low shrub allowed", 60, true, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_NE(PlaceSmall(10, 10, 0, c.type), Fail);
        gGameState.park.flags = c.tallForbidden ? ParkFlagTallSceneryRemovalForbidden : 0;
        // A copy is taken because the removal reads its identifying fields from it, and the
        // element on the map may be gone afterwards.
        const MapElement e = *Find(10, 10, MapElementTypeSmallScenery, Land);
        EXPECT_EQ(RemoveSmall(10, 10, e), c.cost);
        if (c.cost == Fail) {
            EXPECT_EQ(gGameCommandErrorText, c.error);
        }
        // A refused removal leaves the one placed element; every other case clears the tile.
        EXPECT_EQ(Count(10, 10, MapElementTypeSmallScenery), c.cost == Fail ? 1 : 0);
    }
    // An element that is not there: refused without a text, nothing searched past the tile.
    gGameState.park.flags = 0;
    MapElement ghost{};
    // The type goes into typeDirection shifted up by two bits. Tile 20,20 holds no scenery, so
    // nothing matches and no text is set.
    ghost.typeDirection = MapElementTypeSmallScenery << 2;
    ghost.baseHeight = Land;
    EXPECT_EQ(RemoveSmall(20, 20, ghost), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringIdNone);
}

TEST_F(Scenery, RightClickRemovalFindsAnAgedObject) {
    ASSERT_NE(PlaceSmall(10, 10, 0, 0), Fail);
    MapElement* e = Find(10, 10, MapElementTypeSmallScenery, Land);
    ASSERT_NE(e, nullptr);
    // The age is raised after placing; removal through the element must still find it with that
    // age.
    SmallSceneryAgeSet(*e, 40);
    SmallSceneryRemoveAtElement(10 * 32, 10 * 32, *e);
    EXPECT_EQ(Count(10, 10, MapElementTypeSmallScenery), 0);
}

// Costs in turn: the fence 40, the same fence again 0, the brick wall 50, for 90 in all out of
// cash. Removal returns 0 whether or not the edge had a wall.
TEST_F(Scenery, WallPlaceReplaceAndRemove) {
    const Money before = gGameState.park.cash;
    ASSERT_EQ(PlaceWall(10, 10, 2, 0), 40);  // a mesh fence on the +x edge
    MapElement* w = Find(10, 10, MapElementTypeWall, Land);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->clearanceHeight, Land + 4);
    EXPECT_EQ(WallTypeOnEdge(*w, 2), 0);
    // An edge with no wall reads 0xFF.
    EXPECT_EQ(WallTypeOnEdge(*w, 0), 0xFF);
    EXPECT_EQ(PlaceWall(10, 10, 2, 0), 0);    // the same wall again is free
    EXPECT_EQ(PlaceWall(10, 10, 2, 24), 50);  // a brick wall replaces it at its own price
    EXPECT_EQ(WallTypeOnEdge(*Find(10, 10, MapElementTypeWall, Land), 2), 24);
    EXPECT_EQ(gGameState.park.cash, before - 90);
    ASSERT_EQ(PlaceWall(10, 10, 1, 4), 50);
    EXPECT_EQ(Count(10, 10, MapElementTypeWall), 1);  // one element holds every edge
    EXPECT_EQ(RemoveWall(10, 10, 3), 0);              // no wall there: nothing done
    EXPECT_EQ(RemoveWall(10, 10, 2), 0);
    EXPECT_EQ(Count(10, 10, MapElementTypeWall), 1);
    EXPECT_EQ(RemoveWall(10, 10, 1), 0);
    EXPECT_EQ(Count(10, 10, MapElementTypeWall), 0);  // the last wall takes the element with it
}

TEST_F(Scenery, WallColourIsTheTilesAndOnlyColouredTypesChangeIt) {
    ASSERT_EQ(PlaceWall(10, 10, 0, 25, 10), 50);  // coloured brick
    ASSERT_EQ(PlaceWall(10, 10, 1, 0, 20), 40);   // a mesh fence keeps the tile's colour
    const MapElement* w = Find(10, 10, MapElementTypeWall, Land);
    // The colour is five bits: the top two bits of typeDirection give its upper part and the top
    // three bits of data[0] its lower. For 10 (binary 01010), that is 01 in typeDirection and 010
    // in data[0].
    auto colour = [&] { return (w->typeDirection >> 6) << 3 | w->data[0] >> 5; };
    EXPECT_EQ(colour(), 10);
    ASSERT_EQ(PlaceWall(10, 10, 2, 13, 19), 40);  // another coloured type recolours the tile
    EXPECT_EQ(colour(), 19);
}

// Each refusal must leave its text and no wall element. A type with no images and a type past the
// table both refuse with no text at all.
TEST_F(Scenery, WallRefusals) {
    struct Case {
        const char* name;
        uint8_t type, edge;
        bool paused, unowned;
        uint8_t water;
        uint16_t error;
    } cases[] = {
        {"paused", 0, 0, true, false, 0, StringIdConstructionPaused},
        {"land not owned", 0, 0, false, true, 0, StringLandNotOwned},
        {"under water", 0, 0, false, false, 3, StringPathCantBuildUnderwater},
        {"type with no images", 11, 0, false, false, 0, StringIdNone},
        {"type outside the table", 40, 0, false, false, 0, StringIdNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        gPauseFlags = c.paused ? 1 : 0;
        if (c.unowned) SurfaceOwnershipSet(*Surface(10, 10), 0);
        SurfaceWaterLevelSet(*Surface(10, 10), c.water);
        EXPECT_EQ(PlaceWall(10, 10, c.edge, c.type), Fail);
        EXPECT_EQ(gGameCommandErrorText, c.error);
        EXPECT_EQ(Count(10, 10, MapElementTypeWall), 0);
    }
    // A path joined across the edge stops a wall there.
    SetUp();
    // Paths on tiles 10,10 and 11,10 join across edge 2 of tile 10,10, which is where the fence is
    // tried.
    ASSERT_NE(PlacePath(10, 10, Land), Fail);
    ASSERT_NE(PlacePath(11, 10, Land), Fail);
    EXPECT_EQ(PlaceWall(10, 10, 2, 0), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringFootpathInTheWay);
}

TEST_F(Scenery, LargeSceneryPlacesEveryTileTurnedWithItsDirection) {
    for (uint8_t d = 0; d < 4; d++) {
        SCOPED_TRACE(int(d));
        SetUp();
        // For each direction the terraced house (type 1) costs nothing to place.
        ASSERT_EQ(PlaceLarge(20, 20, 1, d), 0);  // a terraced house is free to build
        const LargeSceneryType& lt = LargeSceneryTypes[1];
        for (int i = 0; i < lt.tileCount; i++) {
            int32_t dx = lt.tiles[i].dx, dy = lt.tiles[i].dy;
            // The table's tile offsets are in world units, turned by the direction; dividing by 32
            // gives the tile steps from 20,20.
            LargeSceneryOffsetRotate(dx, dy, d);
            const MapElement* e = Find(20 + dx / 32, 20 + dy / 32, MapElementTypeLargeScenery, Land);
            ASSERT_NE(e, nullptr) << i;
            // Each element records its own index in the object's tile table and the object's
            // direction, so removal through any tile can find the rest.
            EXPECT_EQ(LargeSceneryTileOf(*e), i);
            EXPECT_EQ(MapElementDirectionOf(*e), d);
            EXPECT_EQ(e->clearanceHeight, Land + 24);
            // These are the colours PlaceLarge passes, 3 and 7.
            EXPECT_EQ(e->data[2], 3);
            EXPECT_EQ(e->data[3], 7);
            EXPECT_TRUE(LargeSceneryElementValid(*e, gGameState));
        }
        EXPECT_EQ(CountAll(MapElementTypeLargeScenery), lt.tileCount);
        // Removing through any tile removes the whole house, at its removal price.
        int32_t dx = lt.tiles[3].dx, dy = lt.tiles[3].dy;
        LargeSceneryOffsetRotate(dx, dy, d);
        // Removal through the fourth tile (index 3) still takes down all of them, and costs 2500.
        EXPECT_EQ(RemoveLarge(20 + dx / 32, 20 + dy / 32, Land), 2500);
        EXPECT_EQ(CountAll(MapElementTypeLargeScenery), 0);
    }
}

TEST_F(Scenery, LargeSceneryOverUnevenLand) {
    // A colosseum's side tiles need level land; its corners need none, and
    // the whole object stands at the highest land top under it.
    const int sides[8][2] = {{10, 11}, {10, 12}, {11, 13}, {12, 13}, {13, 12}, {13, 11}, {12, 10}, {11, 10}};
    // The eight side tiles of the 4 × 4 colosseum at 10,10 are raised to Land + 2; the four
    // corners stay at Land and the middle tiles hold none of the object, which makes twelve
    // elements in all.
    for (const auto& s : sides) Slope(s[0], s[1], 0, Land + 2);
    ASSERT_EQ(PlaceLarge(10, 10, 0, 0), 2000);
    for (const auto& s : sides) EXPECT_NE(Find(s[0], s[1], MapElementTypeLargeScenery, Land + 2), nullptr);
    EXPECT_NE(Find(10, 10, MapElementTypeLargeScenery, Land + 2), nullptr);  // the low corner too
    EXPECT_EQ(CountAll(MapElementTypeLargeScenery), 12);
    // Removing through a corner gives back 1700, as a negative cost.
    EXPECT_EQ(RemoveLarge(13, 13, Land + 2), -1700);  // through a corner
    EXPECT_EQ(CountAll(MapElementTypeLargeScenery), 0);
    // A pyramid whose middle stands higher: its level outer tiles refuse it.
    Slope(32, 32, 0x01, Land + 2);
    EXPECT_EQ(PlaceLarge(30, 30, 8, 0), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringLevelLandRequired);
    EXPECT_EQ(CountAll(MapElementTypeLargeScenery), 0);
    // On flat land the pyramid's courses stand on each other.
    SetUp();
    // On flat land all 36 elements are placed. Course heights step up towards the middle: Land +
    // 16 at 31,31 and Land + 36 at 32,32.
    ASSERT_EQ(PlaceLarge(30, 30, 8, 0), 3500);
    EXPECT_NE(Find(31, 31, MapElementTypeLargeScenery, Land + 16), nullptr);
    EXPECT_NE(Find(32, 32, MapElementTypeLargeScenery, Land + 36), nullptr);
    EXPECT_EQ(CountAll(MapElementTypeLargeScenery), 36);
    // Removal through the top course gives back 3000.
    EXPECT_EQ(RemoveLarge(32, 32, Land + 36), -3000);
    EXPECT_EQ(CountAll(MapElementTypeLargeScenery), 0);
    // A house needs level land under every tile: one lower tile refuses it, and nothing is left.
    SetUp();
    // Lowering just one tile under house type 3 refuses the whole house, and no tile of it is left
    // placed.
    Slope(41, 40, 0, Land - 2);
    EXPECT_EQ(PlaceLarge(40, 40, 3, 0), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringLevelLandRequired);
    EXPECT_EQ(CountAll(MapElementTypeLargeScenery), 0);
}

TEST_F(Scenery, LargeSceneryRemovalLeavesANeighboursSharedTileAlone) {
    // Two colosseums share a corner tile at the same height on other quarters.
    ASSERT_EQ(PlaceLarge(10, 10, 0, 0), 2000);
    // Corner 13,13 of the first colosseum is also a corner of the second, at the same height, so
    // the tile holds two large elements.
    ASSERT_EQ(PlaceLarge(13, 13, 0, 0), 2000);
    EXPECT_EQ(Count(13, 13, MapElementTypeLargeScenery), 2);
    // Removing the second colosseum through its far corner 16,16 must take only its own element on
    // the shared tile.
    EXPECT_EQ(RemoveLarge(16, 16, Land), -1700);
    // The second is gone whole; the first, whose element comes first on the
    // shared tile, keeps all twelve tiles.
    EXPECT_EQ(CountAll(MapElementTypeLargeScenery), 12);
    const MapElement* shared = Find(13, 13, MapElementTypeLargeScenery, Land);
    ASSERT_NE(shared, nullptr);
    // The shared element that remains is the first object's tile 6, the element that came first on
    // the tile.
    EXPECT_EQ(LargeSceneryTileOf(*shared), 6);
    EXPECT_EQ(RemoveLarge(10, 10, Land), -1700);
    EXPECT_EQ(CountAll(MapElementTypeLargeScenery), 0);
}

TEST_F(Scenery, LargeSceneryRefusals) {
    ASSERT_EQ(PlaceSmall(21, 20, 0, 0), 260);
    // The tree on 21,20 stands on one of the colonnade's tiles, so the colonnade (type 4) at 20,20
    // is refused.
    EXPECT_EQ(PlaceLarge(20, 20, 4, 0), Fail);  // a tree stands on one of the colonnade's tiles
    EXPECT_EQ(gGameCommandErrorText, StringInTheWay);
    EXPECT_EQ(CountAll(MapElementTypeLargeScenery), 0);
    // A type index equal to the type count lies past the table and is refused.
    EXPECT_EQ(PlaceLarge(20, 20, LargeSceneryTypeCount, 0), Fail);
    EXPECT_EQ(PlaceLarge(126, 20, 4, 0), Fail);  // tiles off the map
    gPauseFlags = 1;
    EXPECT_EQ(PlaceLarge(50, 50, 4, 0), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringIdConstructionPaused);
    gPauseFlags = 0;
    // Unowning a single tile, 51,51, under the object is enough to refuse it.
    SurfaceOwnershipSet(*Surface(51, 51), 0);
    EXPECT_EQ(PlaceLarge(50, 50, 4, 0), Fail);
    EXPECT_EQ(gGameCommandErrorText, StringLandNotOwned);
    EXPECT_EQ(CountAll(MapElementTypeLargeScenery), 0);
}

TEST_F(Scenery, LoadedElementsAreChecked) {
    ASSERT_EQ(PlaceSmall(10, 10, 1, 60), 50);
    ASSERT_EQ(PlaceWall(11, 10, 0, 0), 40);
    ASSERT_EQ(PlaceLarge(20, 20, 4, 1), 1200);
    // The pool is defragmented and sprites and rides are reset, so that validation sees the three
    // placed objects on an otherwise valid state.
    ElementPoolDefragment();
    SpritesReset();
    RidesReset();
    EXPECT_TRUE(GameStateValidate(gGameState));
    struct Case {
        const char* name;
        int tx, ty;
        uint8_t type;
        void (*damage)(MapElement&);
    } cases[] = {
        {"small type", 10, 10, MapElementTypeSmallScenery, [](MapElement& e) { e.data[0] = 200; }},
        {"small quarters", 10, 10, MapElementTypeSmallScenery, [](MapElement& e) { e.flags |= 0x01; }},
        {"small heights", 10, 10, MapElementTypeSmallScenery, [](MapElement& e) { e.clearanceHeight = 2; }},
        {"wall type", 11, 10, MapElementTypeWall, [](MapElement& e) { e.data[2] = 0xFE; }},
        {"large type", 20, 20, MapElementTypeLargeScenery, [](MapElement& e) { e.data[0] = 11; }},
        {"large tile index", 20, 20, MapElementTypeLargeScenery, [](MapElement& e) { e.data[1] = 4 << 2; }},
        {"large quarters", 20, 20, MapElementTypeLargeScenery, [](MapElement& e) { e.flags ^= 0x01; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapElement* e = Find(c.tx, c.ty, c.type, Land);
        ASSERT_NE(e, nullptr);
        // Each case damages one field of a valid element and restores it afterwards, so exactly
        // one fault is present at a time and the final check sees the state valid again.
        const MapElement kept = *e;
        c.damage(*e);
        EXPECT_FALSE(GameStateValidate(gGameState));
        *e = kept;
    }
    EXPECT_TRUE(GameStateValidate(gGameState));
}
