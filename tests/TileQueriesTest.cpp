// Tests of the tile queries: land height by slope, finding elements at a
// point, the map border, ghosts, land and water results, selections.
#include <gtest/gtest.h>
#include <cstring>
#include "render/MapSelection.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "tests/ScreenFixture.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "ui/ViewportWindow.h"
#include <algorithm>
#include "world/MapInit.h"

namespace {

class TileQueries : public ::testing::Test {
protected:
    void SetUp() override {
        // Zeroing the whole game state before MapInit keeps heights, flags and elements set by an
        // earlier test out of this one.
        std::memset(&gGameState, 0, sizeof gGameState);
        MapInit();
        // Cleared so that each check of gGameCommandErrorText below sees only what the call just
        // before it set.
        gGameCommandErrorText = StringIdNone;
    }
    // Gives the first element of the tile's run, which these tests use as the surface on a freshly
    // built map.
    static MapElement& Surface(int32_t x, int32_t y) { return *MapGetTileElements(x, y); }
};

TEST_F(TileQueries, LandHeightBySlope) {
    struct Case {
        uint8_t slope;
        int32_t xo, yo, correction;
    };
    // The expected land height is 48, from base height 12 times 4, plus the correction column. For
    // example, {3, 0, 5, 1} expects 49 and {0x17, 31, 0, 32} expects 80. Only slopes with bit 0x10
    // set (0x17, 0x1B, 0x1D, 0x1E) reach a correction of 32, twice the 16 that single steps reach.
    const Case cases[] = {
        {0, 7, 9, 0},       {3, 0, 5, 1},         {3, 31, 5, 16},      {1, 31, 31, 15},
        {1, 0, 0, 0},       {2, 31, 0, 15},       {4, 0, 0, 15},       {5, 31, 31, 15},
        {5, 0, 0, 15},      {6, 5, 0, 15},        {7, 0, 31, 0},       {7, 31, 0, 16},
        {0x17, 31, 0, 32},  {8, 0, 31, 15},       {9, 3, 31, 16},      {10, 31, 0, 15},
        {10, 0, 31, 15},    {11, 31, 31, 16},     {0x1B, 31, 31, 32},  {12, 0, 3, 15},
        {13, 31, 0, 0},     {0x1D, 0, 31, 32},    {14, 0, 0, 16},      {0x1E, 0, 0, 32},
        {15, 10, 10, 0},
    };
    // The point 64 * 32 is the corner of tile 64 in world units of 32 per tile, so offsets xo and
    // yo stay within 0 to 31 of that tile.
    MapElement& s = Surface(64 * 32, 64 * 32);
    s.baseHeight = 12;
    for (const Case& c : cases) {
        // The slope sits in data[0]. Each case overwrites it on the same surface element, so no
        // case depends on the one before.
        s.data[0] = c.slope;
        MapLandHeight h = MapGetLandHeight(64 * 32 + c.xo, 64 * 32 + c.yo);
        EXPECT_EQ(h.land, 48 + c.correction) << "slope " << (int)c.slope << " at " << c.xo << "," << c.yo;
    }
}

TEST_F(TileQueries, LandHeightOffTheMapAndOnFlatLandWithWater) {
    MapLandHeight off = MapGetLandHeight(4096, 0);
    EXPECT_EQ(off.land, 16);
    EXPECT_EQ(off.water, 0);
    EXPECT_EQ(MapGetLandHeight(-1, 100).land, 16);

    MapElement& s = Surface(320, 320);
    s.baseHeight = 4;
    s.data[0] = 0;
    // Water level 3 reads back as 48, 16 per level, while base height 4 reads as land 16, 4 per
    // unit. The loop samples three points on one diagonal of the flat tile, and each must give the
    // same pair.
    s.data[1] = 3;  // water level 3
    for (int32_t o : {0, 13, 31}) {
        MapLandHeight h = MapGetLandHeight(320 + o, 320 + 31 - o);
        EXPECT_EQ(h.land, 16);
        EXPECT_EQ(h.water, 48);
    }
}

TEST_F(TileQueries, FindElementAtPointByQuarterAndHeight) {
    MapElement* e = MapElementInsert(640, 640, 30, 0x01);  // high x, high y quarter
    ASSERT_NE(e, nullptr);
    e->typeDirection = MapElementTypeSmallScenery << 2;
    e->clearanceHeight = 40;
    // Heights passed here are base units times 4: 30 * 4 is the element's bottom, and (20, 20)
    // inside the tile lies in the quarter given by mask 0x01.
    MapElement* found = MapFindElementAtPoint(640 + 20, 640 + 20, 30 * 4);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(MapElementTypeOf(*found), MapElementTypeSmallScenery);
    EXPECT_EQ(MapFindElementAtPoint(640 + 2, 640 + 20, 30 * 4), nullptr);  // other quarter
    // The element spans 30 up to 40, and a point at its clearance height 40 is not inside it, so
    // the top is exclusive.
    EXPECT_EQ(MapFindElementAtPoint(640 + 20, 640 + 20, 40 * 4), nullptr); // at its top
    EXPECT_EQ(MapFindElementAtPoint(5000, 0, 0), nullptr);
}

TEST_F(TileQueries, BorderTilesAreOffTheEdge) {
    for (auto [x, y] : {std::pair{0, 640}, {640, 31}, {4064, 640}, {640, 4064}}) {
        gGameCommandErrorText = StringIdNone;
        EXPECT_FALSE(MapCheckClearance(x, y, 40, 50, 0x0F, 0)) << x << "," << y;
        EXPECT_EQ(gGameCommandErrorText, 1112);
        EXPECT_FALSE(MapCheckEdgeClearance(x, y, 40, 50, 0));
    }
    EXPECT_TRUE(MapCheckClearance(32, 32, 40, 50, 0x0F, 0));
}

TEST_F(TileQueries, GhostNeverBlocksButTheRealThingDoes) {
    uint8_t land = Surface(640, 640).baseHeight;
    // The path is inserted on the land as a ghost over all four quarters. The first two checks
    // pass because ghosts are skipped.
    MapElement* e = MapElementInsert(640, 640, land, 0x0F | MapElementFlagGhost);
    ASSERT_NE(e, nullptr);
    e->typeDirection = MapElementTypePath << 2;
    e->clearanceHeight = land + 8;
    EXPECT_TRUE(MapCheckClearance(640, 640, land, land + 4, 0x0F, 0));
    EXPECT_TRUE(MapCheckEdgeClearance(640, 640, land, land + 4, 0));

    e->flags &= ~MapElementFlagGhost;
    e->data[2] = 0x01;  // connected across edge 0
    // Once the path is real, the same box over quarter 0x01 is refused with 1243. The edge check
    // blocks only edge 0, the edge set in data[2].
    EXPECT_FALSE(MapCheckClearance(640, 640, land, land + 4, 0x01, 0));
    EXPECT_EQ(gGameCommandErrorText, 1243);
    EXPECT_FALSE(MapCheckEdgeClearance(640, 640, land, land + 4, 0));
    EXPECT_TRUE(MapCheckEdgeClearance(640, 640, land, land + 4, 1));
    // A box starting at land + 8, the path's clearance height, touches only its top and counts as
    // clear.
    EXPECT_TRUE(MapCheckClearance(640, 640, land + 8, land + 12, 0x0F, 0));  // above it
}

TEST_F(TileQueries, LandAndWaterResults) {
    MapElement& s = Surface(640, 640);
    s.baseHeight = 20;
    s.data[0] = 0x01;  // corner 0 raised
    s.data[1] = 0;     // dry: a new map's low land is under water
    // With corner 0 raised, a box from 20 to 30 over quarter 0x01 cuts into land and gets 951.
    // Passing 0x01 as the last argument exempts that quarter and lets it through.
    EXPECT_FALSE(MapCheckClearance(640, 640, 20, 30, 0x01, 0));
    EXPECT_EQ(gGameCommandErrorText, 951);
    EXPECT_TRUE(MapCheckClearance(640, 640, 20, 30, 0x01, 0x01));  // exempt: may cut in
    EXPECT_TRUE(MapCheckClearance(640, 640, 20, 30, 0x02, 0));
    EXPECT_EQ(gMapClearanceResult, MapClearanceAboveGround);
    // A box from 10 to 20 lies wholly below base height 20 and is reported underground.
    EXPECT_TRUE(MapCheckClearance(640, 640, 10, 20, 0x0F, 0));
    EXPECT_EQ(gMapClearanceResult, MapClearanceUnderground);

    s.data[0] = 0;
    s.data[1] = 7;  // water at height 28
    // Water level 7 is height 28, so a box whose top is 28 fits and is flagged underwater. A top
    // of 32 rises past the water and is refused with 1113.
    EXPECT_TRUE(MapCheckClearance(640, 640, 20, 28, 0x0F, 0));
    EXPECT_EQ(gMapClearanceResult, MapClearanceAboveGround | MapClearanceUnderWater);
    EXPECT_FALSE(MapCheckClearance(640, 640, 20, 32, 0x0F, 0));
    EXPECT_EQ(gGameCommandErrorText, 1113);
}

// The selection redraws the columns of its tiles and of its area, inclusive,
// and nothing else: the tile list ends at its marker or, full, at its
// capacity, not at what follows it in memory.
TEST_F(TileQueries, SelectionRedrawsItsTilesAndArea) {
    ScreenFixture screen{640, 480};
    Window* w = TestWindowOpen(11, 0, 0, 0, 640, 480);
    ASSERT_NE(w, nullptr);
    Viewport* v = ViewportCreate(*w, 0, 0, 640, 480, {SpriteIndexNone, 0, 0, 0, 0});
    ASSERT_NE(v, nullptr);
    constexpr int16_t Ax = 320, Bx = 640, Y = 320;
    // a and b are the screen points of the centres (+16) of two tiles 10 tiles apart on one row.
    // The view is placed 100 pixels left of the leftmost and 240 above a, so both fall on screen.
    const ViewPoint a = ViewProject(Ax + 16, Y + 16, 0, 0), b = ViewProject(Bx + 16, Y + 16, 0, 0);
    v->viewX = std::min(a.x, b.x) - 100;
    v->viewY = a.y - 240;
    const auto dirty = [&](const ViewPoint& p) {
        // Maps a screen point to its block in the dirty grid, relative to the view's origin.
        return screen.Dirty((p.x - v->viewX) / gDirtyGridBlockWidth, (p.y - v->viewY) / DirtyGridBlockHeight);
    };
    struct Case {
        const char* what;
        void (*select)();
        bool aDirty, bDirty;
    };
    const Case cases[] = {
        {"a then the end marker, b after it",
         [] {
             gMapSelection.flags = MapSelectionFlagTiles;
             gMapSelection.tiles[0] = {Ax, Y};
             // The {-1, -1} marker ends the list, so b, stored after it, must stay clean.
             gMapSelection.tiles[1] = {-1, -1};
             gMapSelection.tiles[2] = {Bx, Y};
         },
         true, false},
        // The arrow follows the list in memory: read as one more tile it would be b.
        {"a full list of a",
         [] {
             gMapSelection.flags = MapSelectionFlagTiles;
             // Every slot holds a, so the list has no marker and only its capacity ends it.
             for (MapSelectionTile& t : gMapSelection.tiles) t = {Ax, Y};
             gMapSelection.arrowX = Bx;
             gMapSelection.arrowY = Y;
         },
         true, false},
        {"the area of a alone",
         [] {
             gMapSelection.flags = MapSelectionFlagArea;
             gMapSelection.x0 = gMapSelection.x1 = Ax;
             gMapSelection.y0 = gMapSelection.y1 = Y;
         },
         true, false},
        {"the area from a to b",
         [] {
             gMapSelection.flags = MapSelectionFlagArea;
             gMapSelection.x0 = Ax;
             gMapSelection.x1 = Bx;
             gMapSelection.y0 = gMapSelection.y1 = Y;
         },
         true, true},
    };
    for (const Case& c : cases) {
        // Cleared for each case so flags, tiles or area from the case before do not add to the
        // redraw.
        std::memset(&gMapSelection, 0, sizeof gMapSelection);
        c.select();
        // The grid is cleared after select() and before both invalidate calls, so only those calls
        // can mark blocks. Each case sets only one selection flag.
        std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
        MapSelectionInvalidateTiles();
        MapSelectionInvalidateArea();
        EXPECT_EQ(dirty(a), c.aDirty) << c.what;
        EXPECT_EQ(dirty(b), c.bDirty) << c.what;
    }
}

}  // namespace
