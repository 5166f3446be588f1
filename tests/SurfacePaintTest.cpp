// Tests of the land surface painter: slopes and edges, tunnels, water, park
// fences, ownership and patrol marks, height marks.
#include "LandPaintFixture.h"
#include "world/SurfacePaint.h"

namespace {

constexpr int TX = 64, TY = 64;
constexpr int16_t X = TX * 32, Y = TY * 32;
constexpr uint8_t S = ViewportInteractionSurface;

// The tile painted with SurfacePaint alone, after the per-tile state and any tunnels are set.
std::vector<LandEntry> PaintDirect(std::initializer_list<std::pair<int, TunnelEntry>> tunnels = {}) {
    PaintSessionReset();
    PaintTileStateReset(X, Y);
    gPaintTileOrigin = {X, Y};
    for (const auto& t : tunnels) TunnelListAdd(t.first, t.second.height, t.second.kind);
    MapElement* land = SurfaceFind(X, Y);
    gPaintCurrentElement = land;
    SurfacePaint(*land, 0, land->baseHeight * 4);
    return LandPaintTest::EntriesSorted(land);
}

std::vector<LandEntry> Sorted(std::vector<LandEntry> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

// Slopes, neighbours and styles: the whole entry list of the tile.
TEST_F(LandPaintTest, EntryListsBySlopeAndNeighbour) {
    struct Case {
        const char* name;
        uint8_t slope, base;
        int nx, ny;  // neighbour tile offset (0, 0 none)
        uint8_t neighbourBase;
        uint8_t styles;  // byte 5 (terrain style << 5)
        uint8_t edge;    // edge style
        uint16_t flags;
        std::vector<LandEntry> expected;
    };
    const Case cases[] = {
        {"flat among equals", 0, 4, 0, 0, 0, 0, 0, 0, {{0x5194, X, Y, 16, 15, S}}},
        {"one lower +a neighbour: one plain piece", 0, 4, 1, 0, 0, 0, 0, 0,
         {{0x5194, X, Y, 16, 15, S}, {0x5044, X + 30, Y, 0, 15, S}}},
        {"one lower +b neighbour: the b-side piece", 0, 4, 0, 1, 0, 0, 0, 0,
         {{0x5194, X, Y, 16, 15, S}, {0x5049, X, Y + 30, 0, 15, S}}},
        {"two steps lower +a with edge style 2", 0, 8, 1, 0, 0, 0, 2, 0,
         {{0x5194, X, Y, 32, 31, S}, {0x50EC, X + 30, Y, 0, 15, S}, {0x50EC, X + 30, Y, 16, 31, S},
          {0x50F1, X, Y + 30, 16, 31, S}}},
        {"corner b0 raised: top pieces on both front sides", 1, 4, 0, 0, 0, 0, 0, 0,
         {{0x5196, X, Y, 16, 15, S}, {0x5046, X + 30, Y, 16, 31, S}, {0x504B, X, Y + 30, 16, 31, S}}},
        {"steep slope 23", 23, 4, 0, 0, 0, 0, 0, 0,
         // b1 stands two steps up: a plain piece and a top piece under it on +a.
         {{0x5194 + 17, X, Y, 16, 15, S}, {0x5044, X + 30, Y, 16, 31, S}, {0x5045, X + 30, Y, 32, 47, S},
          {0x504B, X, Y + 30, 16, 31, S}}},
        {"gridlines on sand", 0, 4, 0, 0, 0, 1 << 5, 0, ViewFlagGridlines, {{0x51E0, X, Y, 16, 15, S}}},
        {"style 5 in rotation 0", 2, 4, 0, 0, 0, 5 << 5, 0, 0, {{0x523F + 1, X, Y, 16, 15, S}, {0x5045, X + 30, Y, 16, 31, S}}},
        {"terrain style 7 has no image", 0, 4, 0, 0, 0, 7 << 5, 0, 0, {}},
        {"edge style 5 draws no face", 0, 4, 1, 0, 0, 0, 5, 0, {{0x5194, X, Y, 16, 15, S}}},
        {"underground: see-through land and a back face", 0, 4, -1, 0, 0, 0, 0, ViewFlagUnderground,
         {{0x5194 | (1u << 30) | (42u << 17), X, Y, 16, 15, S}, {0x5058, X - 2, Y, 0, 15, S}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int ty = TY - 1; ty <= TY + 1; ++ty)
            for (int tx = TX - 1; tx <= TX + 1; ++tx) LandSet(tx, ty, 4, 0);
        MapElement* land = LandSet(TX, TY, c.base, (uint8_t)(c.slope | (c.edge << 5)));
        land->data[1] = c.styles;
        if (c.nx || c.ny) LandSet(TX + c.nx, TY + c.ny, c.neighbourBase, 0);
        gPaintViewFlags = c.flags;
        EXPECT_EQ(Paint(TX, TY), Sorted(c.expected));
    }
}

// A lower -a neighbour: no column, an edge line on the terrain entry.
TEST_F(LandPaintTest, BackSideAttachesTheEdgeLine) {
    LandSet(TX - 1, TY, 0, 0);
    MapElement* land = LandSet(TX, TY, 4, 0);
    EXPECT_EQ(Paint(TX, TY).size(), 1u);
    auto attached = Attached(0x5194, land);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0].first, 0x5063u);
    EXPECT_EQ(attached[0].second, 0);
    // A raised corner on that side lifts the line and picks the rising image.
    LandSet(TX, TY, 4, 8);  // b3 raised: -a runs b2 (1) to b3 (2)
    Paint(TX, TY);
    attached = Attached(0x5194 + 4, land);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0].first, 0x5064u);
    EXPECT_EQ(attached[0].second, 0);
}

TEST_F(LandPaintTest, TunnelTooTallForTheFaceTakesItsSubstitute) {
    LandSet(TX, TY, 8, 0);
    LandSet(TX + 1, TY, 0, 0);
    auto got = PaintDirect({{TunnelListA, {0, 4}}});
    // Kind 4 needs 4 steps, the face has 2: kind 3's halves.
    EXPECT_EQ(got, Sorted({{0x5194, X, Y, 32, 31, S}, {0x5074, X, Y, 0, 47, S}, {0x5075, X, Y + 31, -16, 47, S},
                           {0x5049, X, Y + 30, 16, 31, S}}));
    EXPECT_EQ(gTunnelLists[TunnelListA].count, 0);
}

TEST_F(LandPaintTest, TunnelBelowTheFaceIsDropped) {
    LandSet(TX, TY, 8, 0);
    LandSet(TX + 1, TY, 4, 0);
    auto got = PaintDirect({{TunnelListA, {0, 0}}});
    EXPECT_EQ(got, Sorted({{0x5194, X, Y, 32, 31, S}, {0x5044, X + 30, Y, 16, 31, S}, {0x5049, X, Y + 30, 16, 31, S}}));
    EXPECT_EQ(gTunnelLists[TunnelListA].count, 0);
}

TEST_F(LandPaintTest, TunnelOnSideBAtItsHeight) {
    LandSet(TX, TY, 16, 0);  // 4 steps
    LandSet(TX, TY + 1, 4, 0);  // 1 step
    auto got = PaintDirect({{TunnelListB, {1, 1}}});
    // Kind 1: 3 steps from step 1, box from z 16 up 47; then nothing is left to fill.
    EXPECT_EQ(got, Sorted({{0x5194, X, Y, 64, 63, S}, {0x5068 + 4 + 2, X, Y, 16, 63, S},
                           {0x5068 + 4 + 3, X + 31, Y, 16, 63, S}, {0x5044, X + 30, Y, 16, 31, S},
                           {0x5044, X + 30, Y, 32, 47, S}, {0x5044, X + 30, Y, 48, 63, S}}));
}

TEST_F(LandPaintTest, VerticalTunnelReplacesTheTerrain) {
    PaintSessionReset();
    PaintTileStateReset(X, Y);
    gPaintTileOrigin = {X, Y};
    gVerticalTunnel = {1, 0};
    MapElement* land = SurfaceFind(X, Y);
    gPaintCurrentElement = land;
    SurfacePaint(*land, 0, 16);
    EXPECT_EQ(EntriesSorted(land), Sorted({{0x5040, X - 2, Y + 1, -24, 15, S}, {0x5041, X + 1, Y + 31, 16, 16, S},
                                           {0x5042, X + 31, Y + 1, 16, 16, S}, {0x5043, X + 1, Y - 2, -24, 15, S}}));
}

TEST_F(LandPaintTest, WaterShapeAndLevel) {
    struct Case {
        uint8_t slope, level;
        uint16_t flags;
        uint32_t image;
        int16_t z;
    };
    const Case cases[] = {
        {7, 2, 0, 0x5E6E, 32},   // 16 above a partly raised tile: the shape for its corners
        {13, 2, 0, 0x5E6D, 32},
        {7, 3, 0, 0x5E6C, 48},   // 32 above: flat
        {0, 2, ViewFlagUnderwater, (1u << 29) | (1u << 30) | (27u << 17) | 0x5E67, 32},
    };
    for (const Case& c : cases) {
        MapElement* land = LandSet(TX, TY, 4, c.slope, c.level);
        gPaintViewFlags = c.flags;
        std::vector<LandEntry> water;
        for (const LandEntry& e : Paint(TX, TY))
            if (e.kind == ViewportInteractionWater && (e.image & 0x1FFFF) >= 0x5E67 && (e.image & 0x1FFFF) < 0x5E71)
                water.push_back(e);
        ASSERT_EQ(water.size(), 1u);
        EXPECT_EQ(water[0], (LandEntry{c.image, X, Y, c.z, (int16_t)(c.z - 1), ViewportInteractionWater}));
        EXPECT_EQ(gTileWaterHeight, c.z);
        (void)land;
    }
}

TEST_F(LandPaintTest, WaterFacesTowardsDrierNeighbours) {
    // Water at 48 over flat land at 16, neighbours dry at 16: a two-step face on each side.
    LandSet(TX, TY, 4, 0, 3);
    std::vector<LandEntry> faces;
    for (const LandEntry& e : Paint(TX, TY))
        if (e.kind == ViewportInteractionWater && e.image != 0x5E6C) faces.push_back(e);
    EXPECT_EQ(faces, Sorted({{0x5044, X + 30, Y, 16, 31, 4}, {0x5044, X + 30, Y, 32, 47, 4},
                             {0x5049, X, Y + 30, 16, 31, 4}, {0x5049, X, Y + 30, 32, 47, 4},
                             {0x5053, X, Y - 2, 16, 31, 4}, {0x5053, X, Y - 2, 32, 47, 4},
                             {0x504E, X - 2, Y, 16, 31, 4}, {0x504E, X - 2, Y, 32, 47, 4}}));
    // A neighbour at the same water level gets no face.
    LandSet(TX + 1, TY, 4, 0, 3);
    int plusA = 0;
    for (const LandEntry& e : Paint(TX, TY))
        if (e.kind == ViewportInteractionWater && e.boxX == X + 30) ++plusA;
    EXPECT_EQ(plusA, 0);
}

TEST_F(LandPaintTest, ParkFenceRaisedAndUnderWater) {
    const uint8_t P = ViewportInteractionPark;
    MapElement* land = LandSet(TX, TY, 4, 3);  // b0 and b1 raised
    land->data[3] = 0x02;                      // fence on side 1 (b0, b1)
    auto fences = [&]() {
        std::vector<LandEntry> out;
        for (const LandEntry& e : Paint(TX, TY))
            if (e.kind == P) out.push_back(e);
        return out;
    };
    EXPECT_EQ(fences(), (std::vector<LandEntry>{{0x9239, X + 31, Y + 1, 33, 42, P}}));
    land->data[1] = 3;  // water at 48 covers it
    EXPECT_TRUE(fences().empty());
    gPaintViewFlags = ViewFlagUnderwater;
    EXPECT_EQ(fences().size(), 1u);
    // One raised corner picks the rising image, at the base.
    LandSet(TX, TY, 4, 1)->data[3] = 0x02;
    gPaintViewFlags = 0;
    EXPECT_EQ(fences(), (std::vector<LandEntry>{{0x923D, X + 31, Y + 1, 17, 26, P}}));
}

TEST_F(LandPaintTest, OwnershipMarks) {
    MapElement* land = LandSet(TX, TY, 4, 0);
    land->data[3] = SurfaceLandOwned | SurfaceRightsOwned;
    gPaintViewFlags = ViewFlagLandOwnershipMarks | ViewFlagConstructionRightsMarks;
    Paint(TX, TY);
    auto attached = Attached(0x5194, land);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0].first, ImageLandOwned);

    land->data[3] = SurfaceRightsOwned;
    Paint(TX, TY);
    attached = Attached(0x5194, land);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0].first, ImageLandRightsOwned);

    // Land for sale: a sign over the centre, and later overlays still hang on the terrain.
    land->data[3] = SurfaceLandForSale;
    gMapSelection.flags = MapSelectionFlagArea;
    gMapSelection.x0 = gMapSelection.x1 = X;
    gMapSelection.y0 = gMapSelection.y1 = Y;
    gMapSelection.part = 4;
    auto got = Paint(TX, TY);
    EXPECT_NE(std::find(got.begin(), got.end(), LandEntry{ImageForSaleSign, X + 16, Y + 16, 19, 19, S}), got.end());
    attached = Attached(0x5194, land);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0].first, (1u << 29) | (32u << 17) | ImageSelectionTile);
}

TEST_F(LandPaintTest, SupportStateFromTheSlope) {
    LandSet(TX, TY, 4, 1);
    Paint(TX, TY);
    EXPECT_TRUE(gSurfacePainted);
    EXPECT_EQ(gSupportBaseHeight.height, 16);
    EXPECT_EQ(gSupportBaseHeight.slope, 1);
    EXPECT_EQ(gSupportSegments[3].height, 28);
    EXPECT_EQ(gSupportSegments[3].slope, 0x1B);
    EXPECT_EQ(gSupportSegments[1].height, 16);
    EXPECT_EQ(gSupportSegments[1].slope, 0x01);
    // In rotation 1 the same land shows slope 2.
    gViewRotation = 1;
    Paint(TX, TY);
    EXPECT_EQ(gSupportBaseHeight.slope, 2);
    EXPECT_EQ(gSupportSegments[1].height, 28);
}

TEST_F(LandPaintTest, HeightMarkAtZoomZeroOnly) {
    LandSet(TX, TY, 8, 0);
    gPaintViewFlags = ViewFlagLandHeightMarks;
    auto got = Paint(TX, TY);
    uint32_t mark = (1u << 29) | (12u << 17) | (ImageLandHeightMark + (35 >> 4));
    EXPECT_NE(std::find(got.begin(), got.end(), LandEntry{mark, X + 16, Y + 16, 35, 35, S}), got.end());
    TargetSet(-8000, -4000, 16000, 8000, 1);
    got = Paint(TX, TY);
    for (const LandEntry& e : got) EXPECT_NE(e.image, mark);
}

TEST_F(LandPaintTest, PatrolAreaOfAStaffType) {
    MapElement* land = LandSet(TX, TY, 4, 0);
    // Block (16, 16) of the mechanics' union map (map 116 + 1).
    int bit = (X >> 7) + 32 * (Y >> 7);
    gGameState.staffPatrolMaps[117][bit >> 3] |= (uint8_t)(1 << (bit & 7));
    gStaffPatrolHighlight = 0x8000 + 1;
    Paint(TX, TY);
    auto attached = Attached(0x5194, land);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0].first, (1u << 29) | (6u << 17) | ImageLandPatrol);
    // Another type's map is empty; an out-of-range type shows nothing.
    for (uint16_t display : {uint16_t(0x8000 + 2), uint16_t(0x8000 + 9)}) {
        gStaffPatrolHighlight = display;
        Paint(TX, TY);
        EXPECT_TRUE(Attached(0x5194, land).empty());
    }
}

TEST_F(LandPaintTest, WaterLevelSelectionFollowsTheWater) {
    struct Case {
        uint8_t slope, level;
        uint32_t shapeOffset;
        int16_t z;
    };
    const Case cases[] = {
        {0x17, 2, 1, 32},  // steep, water 16 above: corners 7 inverted (8) and turned by two: slope 2
        {1, 3, 0, 48},     // water well above: flat at the water
        {1, 0, 2, 16},     // no water: the land's own slope
    };
    for (const Case& c : cases) {
        LandSet(TX, TY, 4, c.slope, c.level);
        gMapSelection.flags = MapSelectionFlagArea;
        gMapSelection.x0 = gMapSelection.x1 = X;
        gMapSelection.y0 = gMapSelection.y1 = Y;
        gMapSelection.part = 5;
        auto got = Paint(TX, TY);
        uint32_t image = (1u << 29) | (33u << 17) | (ImageSelectionTile + c.shapeOffset);
        EXPECT_NE(std::find(got.begin(), got.end(), LandEntry{image, X, Y, c.z, (int16_t)(c.z + 1), S}), got.end())
            << "slope " << (int)c.slope;
    }
}
