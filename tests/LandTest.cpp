// Tests of the land commands: setting, raising, lowering and smoothing
// heights, changing terrain type, ownership checks, and walls in the way.
#include <gtest/gtest.h>
#include "tests/FlatLandFixture.h"
#include <cstring>
#include <functional>
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/MapElementStore.h"
#include "game/GameCommandTable.h"
#include "park/Park.h"
#include "world/Land.h"
#include "world/LandOwnership.h"
#include "world/Surface.h"
#include "world/Wall.h"

namespace {

// Passed as the command flags to make a command change the map; flags of 0 only ask for the cost.
constexpr uint16_t Apply = GameCommandFlagApply;
constexpr int32_t Fail = GameCommandFailure;
// Tile coordinates are multiplied by T to get world x and y, so tile 10 is x 320.
constexpr int32_t T = 32;  // one tile

// Each SetUp calls FlatLandSet with cash 1000000. Table-driven tests call SetUp again before each
// case so one case's changes do not reach the next.
class Land : public ::testing::Test {
protected:
    void SetUp() override { FlatLandSet(1000000); }
    // Dereferences SurfaceFind without a null check, so only on-map tiles may be passed.
    static MapElement& S(int32_t tx, int32_t ty) { return *SurfaceFind(tx * T, ty * T); }
    // The element type goes in the upper bits of typeDirection (shifted left by 2), with the
    // direction bits left at zero.
    static MapElement* Add(int32_t tx, int32_t ty, uint8_t type, uint8_t base, uint8_t clearance, uint8_t quarters) {
        MapElement* e = MapElementInsert(tx * T, ty * T, base, quarters);
        e->typeDirection = (uint8_t)(type << 2);
        e->clearanceHeight = clearance;
        return e;
    }
    // The wall stands at the land's base with a clearance 4 above it, which puts it in the band
    // the height commands clear.
    static MapElement* AddWall(int32_t tx, int32_t ty) {
        MapElement* w = Add(tx, ty, MapElementTypeWall, S(tx, ty).baseHeight, S(tx, ty).baseHeight + 4, 0);
        w->data[2] = 0xF0;  // a wall on edge 0
        w->data[3] = 0xFF;
        return w;
    }
    // Checks the type before the run-end test, so the last element on the tile still counts.
    static bool HasType(int32_t tx, int32_t ty, uint8_t type) {
        for (const MapElement* e = MapGetTileElements(tx * T, ty * T);; ++e) {
            if (MapElementTypeOf(*e) == type) return true;
            if (MapElementRunEnds(e)) return false;
        }
    }
    // Passing flags 0 runs the checks and returns the cost without changing the land.
    static int32_t SetHeight(int32_t x, int32_t y, uint8_t base, uint8_t slope, uint16_t flags = Apply) {
        LandSetHeightParams p{(int16_t)x, (int16_t)y, base, slope};
        return GameCommandExecute(GameCommandLandSetHeight, flags, &p);
    }
    // The centre is the integer midpoint in tiles, times T. For example, Area(30, 30, 31, 30, 4)
    // gives centre (960, 960), x 960..992 and y 960..960. Part 4 is the whole tile, and dir is
    // used only by smoothing.
    static LandAreaParams Area(int32_t tx0, int32_t ty0, int32_t tx1, int32_t ty1, uint8_t part, int8_t dir = 1) {
        return {(int16_t)((tx0 + tx1) / 2 * T), (int16_t)((ty0 + ty1) / 2 * T), (int16_t)(tx0 * T), (int16_t)(tx1 * T),
                (int16_t)(ty0 * T), (int16_t)(ty1 * T), part, dir};
    }
    static void SetParkFlags(uint32_t f) { gGameState.park.flags = f; }
};

// The cases show which check wins. Pause is reported before the forbidden flag even with the quiet
// flag. Height limits are reported before ownership: "too low" and "too high" clear data[3] yet
// get 902 and 903, not 1705. The top base 0x7C takes only a flat slope, and at 0x78 a three-corner
// slope 0x0B passes where the steep 0x1B does not.
TEST_F(Land, SetHeightErrorsInOrder) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        int32_t x, y;
        uint8_t base, slope;
        uint16_t flags;
        uint16_t error;  // 0: succeeds at 200
    };
    const Case cases[] = {
        {"paused, even quiet", [] { gPauseFlags = 1; SetParkFlags(ParkFlagLandscapeForbidden); }, 0x1000, 0, 2, 0,
         Apply | GameCommandFlagQuiet, 2029},
        {"forbidden", [] { SetParkFlags(ParkFlagLandscapeForbidden); }, 0x1000, 0, 2, 0, Apply, 2870},
        {"off the map", [] {}, 0x1000, 64, 2, 0, Apply, 1112},
        {"negative", [] {}, -32, 64, 8, 0, Apply, 1112},
        {"too low", [] { S(10, 10).data[3] = 0; }, 320, 320, 2, 0, Apply, 902},
        {"too high", [] { S(10, 10).data[3] = 0; }, 320, 320, 0x80, 0, Apply, 903},
        {"top with a slope", [] {}, 320, 320, 0x7C, 1, Apply, 903},
        {"steep one below the top", [] {}, 320, 320, 0x78, 0x1B, Apply, 903},
        {"three corners one below the top", [] {}, 320, 320, 0x78, 0x0B, Apply, 0},
        {"flat at the top", [] {}, 320, 320, 0x7C, 0, Apply, 0},
        {"not owned", [] { S(10, 10).data[3] = SurfaceLandForSale | SurfaceRightsOwned; }, 320, 320, 8, 1, Apply,
         1705},
        {"scenery high above", [] { Add(10, 10, MapElementTypeSmallScenery, 100, 110, 1); }, 320, 320, 8, 1, Apply,
         1444},
        {"border tile", [] {}, 0, 320, 12, 0, Apply, 1112},
        {"path on the land", [] { Add(10, 10, MapElementTypePath, 8, 10, 0x0F); }, 320, 320, 8, 1, Apply, 1243},
        {"path on the land, lowered", [] { Add(10, 10, MapElementTypePath, 8, 10, 0x0F); }, 320, 320, 4, 0, Apply,
         0},
        {"ride entrance below the land", [] {
             Add(10, 10, MapElementTypeEntrance, 2, 6, 0);  // no quarters: only the below-the-land test
         }, 320, 320, 4, 0, Apply, 952},
        {"boat hire above its water", [] {
             // Water level 3 on a boat-hire surface, with a ghost track element from 8 to 12. A
             // raised corner at base 8 is refused with 1444, while the flat base 8 in the next
             // case passes.
             S(10, 10).typeDirection |= SurfaceBoatHireFlag;
             S(10, 10).data[1] = 3;
             Add(10, 10, MapElementTypeTrack, 8, 12, 0x0F)->flags |= MapElementFlagGhost;
         }, 320, 320, 8, 1, Apply, 1444},
        {"boat hire below its water", [] {
             S(10, 10).typeDirection |= SurfaceBoatHireFlag;
             S(10, 10).data[1] = 3;
             Add(10, 10, MapElementTypeTrack, 8, 12, 0x0F)->flags |= MapElementFlagGhost;
         }, 320, 320, 8, 0, Apply, 0},
        {"a wall never blocks", [] { AddWall(10, 10); }, 320, 320, 12, 0, Apply, 0},
    };
    // Every case starts from the flat map, so a setup such as a pause or an added element affects
    // only its own case.
    for (const Case& c : cases) {
        SetUp();
        c.setup();
        int32_t cost = SetHeight(c.x, c.y, c.base, c.slope, c.flags);
        if (c.error == 0) {
            EXPECT_EQ(cost, 200) << c.what << " error " << gGameCommandErrorText;
        } else {
            EXPECT_EQ(cost, Fail) << c.what;
            EXPECT_EQ(gGameCommandErrorText, c.error) << c.what;
        }
    }
}

TEST_F(Land, SetHeightAppliesAndPays) {
    MapElement& s = S(20, 20);
    SurfaceEdgeStyleSet(s, EdgeBrick);
    // The low bits of data[1] hold the water level (3, which is height 12) and the terrain starts
    // at bit 5.
    s.data[1] = 3 | TerrainSand << 5;  // water at height 12
    AddWall(20, 20);

    // Query only: nothing changes, nothing paid.
    EXPECT_EQ(SetHeight(640, 640, 12, 0, 0), 200);
    EXPECT_EQ(S(20, 20).baseHeight, 8);
    EXPECT_TRUE(HasType(20, 20, MapElementTypeWall));
    EXPECT_EQ(gGameState.park.cash, 1000000);

    // Base 12 with slope 0x0B reaches the water at 12, so the water level drops to 0. The wall at
    // the old height is removed, and terrain and edge style stay.
    EXPECT_EQ(SetHeight(640, 640, 12, 0x0B), 200);
    const MapElement& after = S(20, 20);
    EXPECT_EQ(after.baseHeight, 12);
    EXPECT_EQ(after.clearanceHeight, 12);
    EXPECT_EQ(SurfaceSlopeGet(after), 0x0B);
    EXPECT_EQ(SurfaceEdgeStyleGet(after), EdgeBrick);
    EXPECT_EQ(SurfaceWaterLevelGet(after), 0) << "the land reached the water";
    EXPECT_EQ(SurfaceTerrainGet(after), TerrainSand);
    EXPECT_FALSE(HasType(20, 20, MapElementTypeWall)) << "the wall at the old land height goes";
    EXPECT_EQ(gGameState.park.cash, 1000000 - 200);
    // The charge is also booked as a negative amount in the landscaping column of the expenditure
    // table.
    EXPECT_EQ(gGameState.park.expenditureTable[0][3], -200);  // landscaping

    // Water above the new base stays.
    S(21, 20).data[1] = 4;
    EXPECT_EQ(SetHeight(672, 640, 12, 0), 200);
    EXPECT_EQ(SurfaceWaterLevelGet(S(21, 20)), 4);
}

// Nested commands check each tile before they change it: a refused tile
// keeps its walls, the accepted one loses them.
TEST_F(Land, RefusedTileKeepsItsWalls) {
    // Tile 31 has scenery from 40 to 44 and is refused, so its land and wall stay. Tile 30 rises 8
    // to 12 and its wall goes. The area still succeeds, charging one tile's 200.
    AddWall(30, 30);
    AddWall(31, 30);
    Add(31, 30, MapElementTypeSmallScenery, 40, 44, 1);
    LandAreaParams p = Area(30, 30, 31, 30, 4);
    EXPECT_EQ(GameCommandExecute(GameCommandLandRaise, Apply, &p), 200);
    EXPECT_EQ(S(30, 30).baseHeight, 12);
    EXPECT_FALSE(HasType(30, 30, MapElementTypeWall));
    EXPECT_EQ(S(31, 30).baseHeight, 8);
    EXPECT_TRUE(HasType(31, 30, MapElementTypeWall));
}

// Parts 0 to 3 are corners and part 4 is the whole tile. Raising corner 0 three times goes 0x00 →
// 0x01 → 0x1B → base 12 with 0x1B. Lowering corner 0 of flat land drops the base to 4 with the
// other three corners raised (0x0E).
TEST_F(Land, CornerRaiseAndLower) {
    struct Case {
        bool raise;
        uint8_t part, base, slope;
        uint8_t newBase, newSlope;
    };
    const Case cases[] = {
        {true, 0, 8, 0x00, 8, 0x01},  {true, 0, 8, 0x01, 8, 0x1B},  {true, 0, 8, 0x1B, 12, 0x1B},
        {true, 1, 8, 0x00, 8, 0x02},  {true, 2, 8, 0x0B, 12, 0x00},
        {true, 3, 8, 0x07, 12, 0x00}, {true, 4, 8, 0x01, 12, 0x00}, {true, 4, 8, 0x17, 12, 0x02},
        {false, 0, 8, 0x00, 4, 0x0E}, {false, 0, 8, 0x01, 8, 0x00}, {false, 2, 8, 0x1E, 8, 0x0E},
        {false, 3, 8, 0x01, 4, 0x07}, {false, 4, 8, 0x17, 8, 0x07}, {false, 4, 8, 0x00, 4, 0x00},
    };
    for (const Case& c : cases) {
        SetUp();
        // The base and slope are written straight into the surface, so each case starts from
        // exactly the listed shape.
        S(40, 40).baseHeight = c.base;
        S(40, 40).data[0] = c.slope;
        LandAreaParams p = Area(40, 40, 40, 40, c.part);
        int32_t cost = GameCommandExecute(c.raise ? GameCommandLandRaise : GameCommandLandLower, Apply, &p);
        const char* op = c.raise ? "raise" : "lower";
        EXPECT_EQ(cost, 200) << op << " part " << (int)c.part << " slope " << (int)c.slope;
        EXPECT_EQ(S(40, 40).baseHeight, c.newBase) << op << " part " << (int)c.part << " slope " << (int)c.slope;
        EXPECT_EQ(SurfaceSlopeGet(S(40, 40)), c.newSlope) << op << " part " << (int)c.part;
    }
}

// Two tiles sit at 4 and two at 8. Raise lifts only the lowest, so two tiles go 4 to 8 and the
// cost is 2 x 200 = 400.
TEST_F(Land, AreaRaiseTakesTheLowestAndLowerTheHighest) {
    S(51, 50).baseHeight = 4;
    S(50, 51).baseHeight = 4;
    LandAreaParams p = Area(50, 50, 51, 51, 4);
    EXPECT_EQ(GameCommandExecute(GameCommandLandRaise, Apply, &p), 400);
    EXPECT_EQ(S(50, 50).baseHeight, 8);
    EXPECT_EQ(S(51, 50).baseHeight, 8);
    EXPECT_EQ(S(50, 51).baseHeight, 8);
    EXPECT_EQ(S(51, 51).baseHeight, 8);

    S(51, 51).data[0] = 0x1B;  // top 16: the highest
    // Only the tile with the highest point is lowered: 0x1B becomes 0x0B at a cost of 200, and the
    // others stay at 8.
    EXPECT_EQ(GameCommandExecute(GameCommandLandLower, Apply, &p), 200);
    EXPECT_EQ(SurfaceSlopeGet(S(51, 51)), 0x0B);
    EXPECT_EQ(S(50, 50).baseHeight, 8);
}

// One unowned tile out of two still lets the area pay 200 for the other. With both unowned the
// area fails with the last refusal, 1705.
TEST_F(Land, AreaFailsOnlyWhenEveryTileFails) {
    S(61, 60).data[3] = 0;
    LandAreaParams p = Area(60, 60, 61, 60, 4);
    EXPECT_EQ(GameCommandExecute(GameCommandLandRaise, Apply, &p), 200);

    SetUp();
    S(60, 60).data[3] = 0;
    S(61, 60).data[3] = 0;
    EXPECT_EQ(GameCommandExecute(GameCommandLandRaise, Apply, &p), Fail);
    EXPECT_EQ(gGameCommandErrorText, 1705);

    SetUp();
    gPauseFlags = PauseFlagPlayer;
    EXPECT_EQ(GameCommandExecute(GameCommandLandLower, Apply | GameCommandFlagQuiet, &p), Fail);
    EXPECT_EQ(gGameCommandErrorText, 2029);

    SetUp();
    // An area wholly off the map fails, as does part 5, which is not a valid part; neither changes
    // the land.
    LandAreaParams off = {0, 0, 0x1000, 0x1040, 0x1000, 0x1040, 4, 1};
    EXPECT_EQ(GameCommandExecute(GameCommandLandRaise, Apply, &off), Fail);
    LandAreaParams badPart = Area(60, 60, 60, 60, 5);
    EXPECT_EQ(GameCommandExecute(GameCommandLandRaise, Apply, &badPart), Fail);
    EXPECT_EQ(S(60, 60).baseHeight, 8);
}

// The tile rises from 8 to 12. Each of the eight neighbours keeps base 8 and has only the corners
// touching the raised tile lifted.
TEST_F(Land, SmoothingOneTilePullsTheFirstRing) {
    LandAreaParams p = Area(64, 64, 64, 64, 4, 1);
    // The query sees the ring level with the untouched tile, so the charge is
    // the tile's own raise, four times over.
    EXPECT_EQ(GameCommandExecute(GameCommandLandSmooth, Apply, &p), 800);
    EXPECT_EQ(S(64, 64).baseHeight, 12);
    struct Ring {
        int32_t tx, ty;
        uint8_t slope;
    };
    // Diagonal neighbours lift one corner bit (for example 0x1); edge neighbours lift two (for
    // example 0x3).
    const Ring ring[] = {{63, 63, 0x1}, {63, 64, 0x3}, {63, 65, 0x2}, {64, 65, 0x6},
                         {65, 65, 0x4}, {65, 64, 0xC}, {65, 63, 0x8}, {64, 63, 0x9}};
    for (const Ring& r : ring) {
        EXPECT_EQ(S(r.tx, r.ty).baseHeight, 8) << r.tx << "," << r.ty;
        EXPECT_EQ(SurfaceSlopeGet(S(r.tx, r.ty)), r.slope) << r.tx << "," << r.ty;
    }
    EXPECT_EQ(SurfaceSlopeGet(S(62, 64)), 0) << "the second ring is within its allowance";
}

// Each case is a square of side tiles at base 100. The ring at distance rings from the square is
// sloped, and the one just beyond is flat on both sides. For example, side 5 reaches 6 rings while
// side 17 reaches none.
TEST_F(Land, SmoothingReachesOutByTheAreaSize) {
    struct Case {
        int32_t side;  // tiles
        int rings;
    };
    const Case cases[] = {{1, 8}, {5, 6}, {16, 1}, {17, 0}};
    for (const Case& c : cases) {
        SetUp();
        const int32_t t0 = 40, t1 = t0 + c.side - 1;
        for (int32_t ty = t0; ty <= t1; ++ty)
            for (int32_t tx = t0; tx <= t1; ++tx) S(tx, ty).baseHeight = 100;
        LandAreaParams p = Area(t0, t0, t1, t1, 4, 1);
        EXPECT_NE(GameCommandExecute(GameCommandLandSmooth, Apply, &p), Fail);
        // mid is a row through the square: for side 5, 40 + 2 = 42.
        const int32_t mid = t0 + c.side / 2;
        if (c.rings > 0) {
            EXPECT_NE(SurfaceSlopeGet(S(t0 - c.rings, mid)), 0) << "side " << c.side;
        }
        EXPECT_EQ(SurfaceSlopeGet(S(t0 - c.rings - 1, mid)), 0) << "side " << c.side;
        EXPECT_EQ(SurfaceSlopeGet(S(t1 + c.rings + 1, mid)), 0) << "side " << c.side;
    }
}

// Tiles 0, 1, 126 and 127 in both directions must not fail, because the rings are kept on the map.
TEST_F(Land, SmoothingAtTheMapEdgesStaysOnTheMap) {
    for (int32_t t : {0, 1, 126, 127}) {
        SetUp();
        for (int8_t dir : {1, -1}) {
            LandAreaParams p = Area(t, t, t, t, 4, dir);
            EXPECT_NE(GameCommandExecute(GameCommandLandSmooth, Apply, &p), Fail);
        }
    }
    // x0 and y0 are larger than x1 and y1; the reversed range costs 0 rather than failing.
    LandAreaParams upsideDown = {320, 320, 640, 320, 640, 320, 4, 1};
    EXPECT_EQ(GameCommandExecute(GameCommandLandSmooth, Apply, &upsideDown), 0);
}

TEST_F(Land, ChangeTypeChargesOwnedTilesOnly) {
    // Of the 3 x 3 tiles, the y = 72 row is unowned, leaving 6 charged. Tile (70, 70) is already
    // sand, so the cost is 5 x 100 for sand plus 6 x 100 for edges, 1100.
    for (int32_t tx = 70; tx <= 72; ++tx) S(tx, 72).data[3] = 0;  // last row not owned
    S(70, 70).data[1] = TerrainSand << 5;                         // already sand
    LandChangeTypeParams p{70 * T, 70 * T, 72 * T, 72 * T, TerrainSand, EdgeWooden};
    // 6 owned tiles: 5 need sand at 100, 6 need the edge at 100.
    EXPECT_EQ(GameCommandExecute(GameCommandLandChangeType, 0, &p), 1100);
    EXPECT_EQ(SurfaceTerrainGet(S(71, 70)), TerrainGrass) << "query changes nothing";
    EXPECT_EQ(GameCommandExecute(GameCommandLandChangeType, Apply, &p), 1100);
    EXPECT_EQ(SurfaceTerrainGet(S(71, 71)), TerrainSand);
    EXPECT_EQ(SurfaceEdgeStyleGet(S(71, 71)), EdgeWooden);
    EXPECT_EQ(SurfaceTerrainGet(S(71, 72)), TerrainGrass);
    EXPECT_EQ(SurfaceEdgeStyleGet(S(71, 72)), EdgeRock);

    // Back to grass: new grass, 300 a tile; edges kept with 0xFF.
    S(70, 70).data[2] = 0x2D;
    LandChangeTypeParams grass{70 * T, 70 * T, 70 * T, 70 * T, TerrainGrass, 0xFF};
    EXPECT_EQ(GameCommandExecute(GameCommandLandChangeType, Apply, &grass), 300);
    EXPECT_EQ(SurfaceGrassGet(S(70, 70)), 1);
    EXPECT_EQ(SurfaceEdgeStyleGet(S(70, 70)), EdgeWooden);

    // Paused or forbidden: nothing, at no cost; styles that do not exist: nothing.
    LandChangeTypeParams rock{71 * T, 71 * T, 71 * T, 71 * T, TerrainGreyRocky, 9};
    gPauseFlags = PauseFlagPlayer;
    EXPECT_EQ(GameCommandExecute(GameCommandLandChangeType, Apply, &rock), 0);
    gPauseFlags = 0;
    SetParkFlags(ParkFlagLandscapeForbidden);
    EXPECT_EQ(GameCommandExecute(GameCommandLandChangeType, Apply, &rock), 0);
    EXPECT_EQ(SurfaceTerrainGet(S(71, 71)), TerrainSand);
    SetParkFlags(0);
    EXPECT_EQ(GameCommandExecute(GameCommandLandChangeType, Apply, &rock), 120);
    EXPECT_EQ(SurfaceEdgeStyleGet(S(71, 71)), EdgeWooden);

    // 0xFF for both terrain and edge changes nothing anywhere, so even the whole coordinate range
    // costs 0.
    LandChangeTypeParams huge{-32768, -32768, 32767, 32767, 0xFF, 0xFF};
    EXPECT_EQ(GameCommandExecute(GameCommandLandChangeType, Apply, &huge), 0);
}

TEST_F(Land, OwnershipChecks) {
    MapElement& s = S(80, 80);
    // (80, 80) has only construction rights, with land at base 8. The rights allow z 28 and z 52
    // but refuse z 32 to 51. The owned tile at x 2592 passes both checks, and off-map points fail
    // both.
    s.data[3] = SurfaceRightsOwned;
    struct Case {
        int32_t x, y, z;
        bool owned, rights;
    };
    const Case cases[] = {
        {2560, 2560, 28, false, true},  {2560, 2560, 32, false, false}, {2560, 2560, 51, false, false},
        {2560, 2560, 52, false, true},  {2592, 2560, 32, true, true},   {0x1000, 0, 32, false, false},
        {-32, 2560, 32, false, false},
    };
    for (const Case& c : cases) {
        // Reset so the 1705 check shows that this call set the text.
        gGameCommandErrorText = StringIdNone;
        EXPECT_EQ(LandCheckOwned(c.x, c.y), c.owned) << c.x << "," << c.y;
        EXPECT_EQ(LandCheckConstructionRights(c.x, c.y, c.z), c.rights) << c.x << "," << c.y << " z " << c.z;
        if (!c.rights) {
            EXPECT_EQ(gGameCommandErrorText, 1705);
        }
    }

    // Fences stand on unowned land facing the park.
    for (int32_t tx = 88; tx <= 92; ++tx)
        for (int32_t ty = 88; ty <= 92; ++ty) S(tx, ty).data[3] = 0;
    // Only the centre is owned, with its low four bits set. The update clears those bits and gives
    // each side neighbour the one bit facing the centre; for example (89, 90) gets 0x2. Diagonal
    // tiles get nothing.
    S(90, 90).data[3] = SurfaceLandOwned | 0x0F;
    for (int32_t tx = 89; tx <= 91; ++tx)
        for (int32_t ty = 89; ty <= 91; ++ty) ParkFenceUpdate(tx * T, ty * T);
    EXPECT_EQ(S(90, 90).data[3], SurfaceLandOwned);
    EXPECT_EQ(S(89, 90).data[3], 0x2);  // owned on its +x side
    EXPECT_EQ(S(91, 90).data[3], 0x8);
    EXPECT_EQ(S(90, 89).data[3], 0x1);
    EXPECT_EQ(S(90, 91).data[3], 0x4);
    EXPECT_EQ(S(89, 89).data[3], 0x0);
}

TEST_F(Land, GridlineHolds) {
    while (MainViewGridlinesCount() != 0) MainViewGridlinesRelease();
    MainViewGridlinesRelease();  // unpaired: stays at 0
    EXPECT_EQ(MainViewGridlinesCount(), 0);
    MainViewGridlinesAcquire();
    MainViewGridlinesAcquire();
    MainViewGridlinesRelease();
    EXPECT_EQ(MainViewGridlinesCount(), 1);
    MainViewGridlinesRelease();
    EXPECT_EQ(MainViewGridlinesCount(), 0);
}

TEST_F(Land, WallRemovedOnlyInItsBand) {
    MapElement* w = AddWall(95, 95);
    w->data[0] = 0x01;  // the land had a raised corner: band 32..80
    // The band's top is exclusive: a removal at 80 leaves the wall and one at 79 takes it.
    WallRemoveAtHeight(95 * T, 95 * T, 80);
    EXPECT_TRUE(HasType(95, 95, MapElementTypeWall));
    WallRemoveAtHeight(95 * T, 95 * T, 79);
    EXPECT_FALSE(HasType(95, 95, MapElementTypeWall));
    // A negative x is off the map and does nothing.
    WallRemoveAtHeight(-1, 0, 0);  // off the map: nothing
}

}  // namespace
