// Tests of the support painters: wooden and metal columns by base, water and
// slope, their refusals, and invisible supports.
#include "LandPaintFixture.h"
#include "render/Supports.h"

namespace {

// World coordinates of the tile under test; every expected entry's box position is given relative
// to them.
constexpr int16_t X = 2048, Y = 2048;
// Only its address is used: it becomes the current paint element, so Drawn can pick out this
// test's entries.
int gSupportSubject;

// A tile whose land was painted flat at z 16 (segments at 16 with the land's flags).
void TileReady(uint16_t baseZ = 16, uint8_t slope = 0) {
    // Resets the session, then sets the base and all support segments to baseZ and slope, so the
    // supports see land already painted there.
    PaintSessionReset();
    PaintTileStateReset(X, Y);
    gPaintTileOrigin = {X, Y};
    gSurfacePainted = true;
    gSupportBaseHeight = {baseZ, slope};
    for (SupportSegment& s : gSupportSegments) s = {baseZ, slope};
    gPaintCurrentElement = &gSupportSubject;
    gPaintCurrentKind = ViewportInteractionRide;
}

// The entries attributed to gSupportSubject, sorted by the fixture so that Sorted expectations can
// be written in any order.
std::vector<LandEntry> Drawn() { return LandPaintTest::EntriesSorted(&gSupportSubject); }

// Takes its argument by value and sorts that copy, so the expected lists stay as written.
std::vector<LandEntry> Sorted(std::vector<LandEntry> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The interaction kind that every support entry here carries, because TileReady sets ride as the
// current kind.
constexpr uint8_t R = ViewportInteractionRide;

}  // namespace

// Water 0xFFFF lies above every column top here, so no block is split; water 48 cuts the 32-to-64
// block into two pieces, 32..44 and 48..55.
TEST_F(LandPaintTest, WoodenColumnsByBaseWaterAndSlope) {
    struct Case {
        const char* name;
        uint8_t slope;
        uint16_t water;
        int32_t z;
        bool lowFoot;
        std::vector<LandEntry> expected;
    };
    const Case cases[] = {
        {"flat: a 16 block, then a 32 block ending at the piece", 0, 0xFFFF, 64, false,
         {{0x5887, X, Y, 16, 28, R}, {0x5886, X, Y, 32, 55, R}}},
        {"a 32 block would end at the water surface", 0, 48, 64, false,
         {{0x5887, X, Y, 16, 28, R}, {0x5887, X, Y, 32, 44, R}, {0x5887, X, Y, 48, 55, R}}},
        {"one raised corner: a sloped foot", 1, 0xFFFF, 64, false,
         {{0x58D9, X, Y, 18, 29, R}, {0x5886, X, Y, 32, 55, R}}},
        {"low foot variant", 1, 0xFFFF, 64, true, {{0x58D9, X, Y, 18, 21, R}, {0x5886, X, Y, 32, 55, R}}},
        {"steep: two foot blocks", 23, 0xFFFF, 64, false,
         {{0x58D9 + 14, X, Y, 18, 29, R}, {0x58D9 + 18, X, Y, 34, 45, R}, {0x5887, X, Y, 48, 55, R}}},
        {"raised by a track piece: flat foot under the base", 0x20, 0xFFFF, 48, false,
         {{0x5888, X, Y, 14, 14, R}, {0x5887, X, Y, 16, 28, R}, {0x5887, X, Y, 32, 39, R}}},
        {"low foot: no flat foot without a step", 0x20, 0xFFFF, 16, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileReady(16, c.slope);
        gTileWaterHeight = c.water;
        // The low-foot variant shortens the sloped foot, so its box ends at 21 instead of 29.
        SupportResult r = c.lowFoot ? SupportsPaintWoodenLowFoot(0, c.z, 0, 0) : SupportsPaintWooden(0, c.z, 0, 0);
        EXPECT_FALSE(r.failed);
        // drawn must be false exactly when nothing is expected; the last case is then a quiet
        // success, not a failure.
        EXPECT_EQ(r.drawn, !c.expected.empty());
        EXPECT_EQ(Drawn(), Sorted(c.expected));
    }
}

TEST_F(LandPaintTest, WoodenFailsBelowTheBaseOrTooCloseForTheFoot) {
    TileReady(16, 0);
    // z 8 is below the base at 16.
    EXPECT_TRUE(SupportsPaintWooden(0, 8, 0, 0).failed);
    TileReady(16, 23);
    EXPECT_TRUE(SupportsPaintWooden(0, 32, 0, 0).failed);
    // The base is rounded up to 16 first: 20 counts as 32.
    TileReady(20, 0);
    // The image base 0x20260000 is ORed into the drawn image id. With the base rounded to 32, z 48
    // leaves one block from 32 to 39.
    SupportResult r = SupportsPaintWooden(1, 48, 0, 0x20260000);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(Drawn(), (std::vector<LandEntry>{{0x20260000 | 0x5885, X, Y, 32, 39, R}}));
    // Out-of-table types draw nothing.
    TileReady();
    // WoodenSupportTypeCount is the first type past the table.
    EXPECT_TRUE(SupportsPaintWooden(WoodenSupportTypeCount, 64, 0, 0).failed);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(LandPaintTest, WoodenTopPieceHangsUnderTheTrack) {
    TileReady();
    gPaintBoxOffset = {0, 0, 48};
    PaintEntry* track = PaintAddImageAsParentWithBox(0x5040, 0, 0, 48, 32, 32, 2);
    ASSERT_NE(track, nullptr);
    // With a last track entry set, the top piece is attached as that entry's child instead of
    // being sorted on its own.
    gLastTrackPaintEntry = track;
    SupportsPaintWooden(0, 48, 14, 0);
    ASSERT_NE(track->child, nullptr);
    // Special 14 picks image 0x5893 + 13, with its box shifted 10 along x and ending 44 above z.
    EXPECT_EQ(track->child->image, 0x5893u + 13);
    EXPECT_EQ(track->child->boxX, X + 10);
    EXPECT_EQ(track->child->boxZEnd, 48 + 44);
    // A piece that does not hang is sorted like any other.
    TileReady();
    gLastTrackPaintEntry = nullptr;
    SupportsPaintWooden(0, 48, 1, 0);
    auto got = Drawn();
    EXPECT_NE(std::find(got.begin(), got.end(), LandEntry{0x5893, X, Y, 48, 56, R}), got.end());
    // Types without top pieces skip it.
    TileReady();
    SupportsPaintWooden(2, 48, 1, 0);
    // Only two entries, so no top piece is added for type 2.
    EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(LandPaintTest, MetalColumnPiecesPlateAndBlocking) {
    TileReady();
    // Returns false on success; true means failure, as the later checks show. The column runs from
    // 16 to 112: a plate at 16..21, a short piece up to the 16 grid at 22..31, then whole pieces,
    // with the one at 80 banded.
    EXPECT_FALSE(SupportsPaintMetal(4, 0, 112, 0, 0));
    const uint32_t C = 0x57F5;
    EXPECT_EQ(Drawn(), Sorted({{0x5806, X + 16, Y + 16, 16, 21, R}, {C + 9, X + 16, Y + 16, 22, 31, R},
                               {C + 15, X + 16, Y + 16, 32, 47, R}, {C + 15, X + 16, Y + 16, 48, 63, R},
                               {C + 15, X + 16, Y + 16, 64, 79, R}, {C + 16, X + 16, Y + 16, 80, 95, R},
                               {C + 15, X + 16, Y + 16, 96, 111, R}}));
    // Segment 4 is now marked as taken: height 0xFFFF, slope 0x20.
    EXPECT_EQ(gSupportSegments[4].height, 0xFFFF);
    EXPECT_EQ(gSupportSegments[4].slope, 0x20);

    // Segment 4 is taken: the column moves to 5 with a crossbeam of kind 3 at z - drop.
    PaintSessionReset();
    EXPECT_FALSE(SupportsPaintMetal(4, 0, 112, 0, 0));
    auto got = Drawn();
    EXPECT_NE(std::find(got.begin(), got.end(), LandEntry{0x5875, X + 15, Y + 1, 106, 107, R}), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), LandEntry{0x5806, X + 16, Y + 4, 16, 21, R}), got.end());
    EXPECT_EQ(gSupportSegments[5].height, 112);
    EXPECT_EQ(gSupportSegments[5].slope, 0x20);
}

TEST_F(LandPaintTest, MetalColumnLengthsAndBands) {
    // From a multiple of 16 up 96: six full pieces, the fifth banded.
    TileReady();
    // A segment height of 32 is already on the 16 grid, so no plate or short piece is drawn.
    gSupportSegments[0] = {32, 0x20};
    SupportsPaintMetal(0, 0, 128, 0, 0);
    std::vector<uint32_t> images;
    for (const LandEntry& e : Drawn()) images.push_back(e.image);
    std::sort(images.begin(), images.end());
    // 128 - 32 = 96 gives six 16-unit pieces.
    EXPECT_EQ(images, (std::vector<uint32_t>{0x57F5 + 15, 0x57F5 + 15, 0x57F5 + 15, 0x57F5 + 15, 0x57F5 + 15, 0x57F5 + 16}));
    // 70 units: four full pieces and one of 6.
    TileReady();
    gSupportSegments[0] = {32, 0x20};
    SupportsPaintMetal(0, 0, 102, 0, 0);
    // 102 - 32 = 70 gives four whole pieces and a 6-unit piece. Its image is 0x57F5 + 5, so the
    // image offset is the length minus one.
    EXPECT_EQ(Drawn(), Sorted({{0x57F5 + 15, X + 4, Y + 4, 32, 47, R}, {0x57F5 + 15, X + 4, Y + 4, 48, 63, R},
                               {0x57F5 + 15, X + 4, Y + 4, 64, 79, R}, {0x57F5 + 15, X + 4, Y + 4, 80, 95, R},
                               {0x57F5 + 5, X + 4, Y + 4, 96, 101, R}}));
    // Extra height above the top: plain pieces, boxed at the top.
    TileReady();
    gSupportSegments[0] = {96, 0x20};
    SupportsPaintMetal(0, 10, 96, 20, 0);
    // The 20 units of extra height become a 16 piece (+15) and a 4 piece (+3), both boxed flat at
    // 96.
    EXPECT_EQ(Drawn(), Sorted({{0x57A0 + 15, X + 4, Y + 4, 96, 96, R}, {0x57A0 + 3, X + 4, Y + 4, 96, 96, R}}));
}

TEST_F(LandPaintTest, MetalNoDiagonalRefusesTheLongBeam) {
    for (bool noDiagonal : {false, true}) {
        TileReady();
        // Segments 0, 4, 5 and 6 are taken, so only the long diagonal beam to segment 1 is left.
        for (int s : {0, 4, 5, 6}) gSupportSegments[s] = {0xFFFF, 0x20};
        bool failed = noDiagonal ? SupportsPaintMetalNoDiagonal(0, 0, 112, 0, 0) : SupportsPaintMetal(0, 0, 112, 0, 0);
        EXPECT_EQ(failed, noDiagonal);
        if (noDiagonal) {
            EXPECT_TRUE(Drawn().empty());
        } else {
            auto got = Drawn();
            // Kind 6 from segment 0 at (4, 4): offset (-2, -1), 32 x 3.
            EXPECT_NE(std::find(got.begin(), got.end(), LandEntry{0x5876, X + 2, Y + 3, 106, 107, R}), got.end());
            EXPECT_EQ(gSupportSegments[1].height, 112);
        }
    }
    // Every neighbour taken: failure, nothing drawn.
    TileReady();
    // Every segment is taken, so no neighbour is left for a beam.
    for (SupportSegment& s : gSupportSegments) s = {0xFFFF, 0x20};
    EXPECT_TRUE(SupportsPaintMetal(3, 1, 64, 0, 0));
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(LandPaintTest, InvisibleSupportsAndUnpaintedLandDrawNothing) {
    TileReady();
    gPaintViewFlags = ViewFlagInvisibleSupports;
    // Invisible supports draw nothing, yet the call does not report failure, and segment 4 keeps
    // its height of 16.
    EXPECT_FALSE(SupportsPaintMetal(4, 0, 64, 0, 0));
    EXPECT_FALSE(SupportsPaintWooden(0, 64, 0, 0).drawn);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(gSupportSegments[4].height, 16);
    gPaintViewFlags = 0;
    // With land marked as not painted, the metal column also draws nothing without reporting
    // failure.
    gSurfacePainted = false;
    EXPECT_FALSE(SupportsPaintMetal(4, 0, 64, 0, 0));
    EXPECT_TRUE(Drawn().empty());
}
