// The telling routines of the smaller coasters and the tower rides as traces
// on a one-tile world, one table of named cases across the ride types, and
// the tests their routines make: the tower's cap and fences, the reverse
// whoa belly's floor, the vertical pieces' empty second tile.
#include "TrackPaintFixture.h"
#include "render/ImageIds.h"
#include "rides/RideTables.h"

namespace {

constexpr uint8_t Base = 8;  // z 32, over land at z 16

// The fixture adds this family's image ranges on top of what TrackDrawTest sets up, so the traces
// below can name each image these routines draw.
class TrackFamilyRoutinesTest : public TrackDrawTest {
protected:
    // The base SetUp has to run first, because the ranges here are added to the `images` store it
    // prepares.
    void SetUp() override {
        TrackDrawTest::SetUp();
        // The new families' ranges, as 1 x 1 images, so that every add is kept.
        auto range = [&](uint32_t first, uint32_t last) {
            // Both ends are inclusive. A range whose first id equals its last still adds exactly
            // one image.
            for (uint32_t i = first; i <= last; ++i) images.Add(i, 1, 1, 0, 0, 0, {1});
        };
        range(ImageSuspendedSingleRailTrackFirst, ImageCarRideTrackLast);
        range(ImageWhoaBellyTowerFirst, ImageBobsledTrackLast);
        range(ImageObservationTowerFirst, ImageObservationTowerLast);
        range(ImageReverseWhoaBellyTrackFirst, ImageReverseWhoaBellyTrackLast);
        range(ImageVerticalCoasterTrackFirst, ImageVerticalCoasterTrackLast);
        range(ImageRodentCurveSlopeFirst, ImageRodentCurveSlopeLast);
        // If loading fails, SetUp stops here, so no test runs against a store that lacks these
        // ranges.
        ASSERT_TRUE(images.Load());
    }
};

// Each row gives a case name, ride type, piece, rotation, tile, lift flag and the expected trace,
// one draw call per line in call order. Every row ends in a `raise` line. A tile that draws
// nothing still raises: the rodent's LeftCurveSmallSlopeUp tile 1 traces only "raise 56", while
// its tiles 0 and 3 raise 72.
const TrackTraceCase ExpectedRoutines[] = {
    {"rodent Level r0", RideTypeWoodenCrazyRodentCoaster, 0, 0, 0, false,
     "parent 20007B55 (0,6) z+0 32x20x1\n"
     "wooden type 0 top 0 z+0\n"
     "block 0D0\n"
     "segment 0 z+0\n"
     "segment 1 z+0\n"
     "segment 2 z+0\n"
     "segment 3 z+0\n"
     "segment 5 z+0\n"
     "segment 8 z+0\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"rodent StationFront r0", RideTypeWoodenCrazyRodentCoaster, 1, 0, 0, false,
     "withbox 200091CC (0,0) z-2 32x28x1 box (0,2,z+0)\n"
     "child 20007B55 (0,0) z+0 32x20x1 box (0,0,z+0)\n"
     "wooden type 0 top 0 z+0\n"
     "block 1FF\n"
     "tunnel A z+0 kind 6\n"
     "parent 200091A4 (0,0) z+5 32x8x1\n"
     "parent 200091AC (0,24) z+5 32x8x1\n"
     "parent 2000919A (0,31) z+7 32x1x7\n"
     "raise 32\n"},
    {"rodent LeftCurveSmallSlopeUp r0 tile 0", RideTypeWoodenCrazyRodentCoaster, 46, 0, 0, false,
     "parent 200075B4 (0,6) z+0 32x20x1\n"
     "metal segment 4 type 0 z+0 extra 8\n"
     "block 0D1\n"
     "tunnel A z-8 kind 1\n"
     "raise 72\n"},
    {"rodent LeftCurveSmallSlopeUp r0 tile 1", RideTypeWoodenCrazyRodentCoaster, 46, 0, 1, false,
     "raise 56\n"},
    {"rodent LeftCurveSmallSlopeUp r0 tile 3", RideTypeWoodenCrazyRodentCoaster, 46, 0, 3, false,
     "parent 200075B3 (6,0) z+0 20x32x1\n"
     "metal segment 4 type 0 z+0 extra 8\n"
     "block 138\n"
     "raise 72\n"},
    {"rodent SteepSlopeUp r1", RideTypeWoodenCrazyRodentCoaster, 5, 1, 0, false,
     "withbox 20007B64 (0,0) z+0 20x32x1 box (6,0,z+0)\n"
     "save\n"
     "wooden type 1 top 22 z+0\n"
     "tunnel B z+56 kind 2\n"
     "block 1FF\n"
     "raise 104\n"},
    {"single rail Level r0 lift", RideTypeSingleRailCoaster, 0, 0, 0, true,
     "parent A0007BB9 (0,6) z+0 32x20x3\n"
     "metal segment 4 type 4 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"single rail Level r1", RideTypeSingleRailCoaster, 0, 1, 0, false,
     "parent A0007BB8 (6,0) z+0 20x32x3\n"
     "metal segment 4 type 5 z+0 extra 0\n"
     "block 130\n"
     "tunnel B z+0 kind 0\n"
     "raise 32\n"},
    {"single rail LeftCurve r0 tile 0", RideTypeSingleRailCoaster, 16, 0, 0, false,
     "parent A0007BF8 (0,6) z+0 32x20x3\n"
     "metal segment 4 type 4 z+0 extra 1\n"
     "block 0D1\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"car ride Level r0", RideTypeCarRide, 0, 0, 0, false,
     "parent 20007C03 (0,6) z+0 32x20x1\n"
     "metal segment 4 type 3 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"car ride StationFront r0", RideTypeCarRide, 1, 0, 0, false,
     "withbox 200091CC (0,0) z-2 32x28x1 box (0,2,z+0)\n"
     "child 20007C03 (0,6) z+0 32x20x1 box (0,6,z+0)\n"
     "metal segment 5 type 3 z+0 extra 0\n"
     "metal segment 8 type 3 z+0 extra 0\n"
     "block 1FF\n"
     "tunnel A z+0 kind 6\n"
     "parent 200091A4 (0,0) z+5 32x8x1\n"
     "parent 200091AC (0,24) z+5 32x8x1\n"
     "parent 2000919A (0,31) z+7 32x1x7\n"
     "raise 32\n"},
    {"bobsled Level r0 lift", RideTypeBobsledCoaster, 0, 0, 0, true,
     "withbox A0007C42 (0,0) z+0 32x20x2 box (0,6,z+0)\n"
     "withbox A0007C44 (0,0) z+0 32x1x26 box (0,27,z+0)\n"
     "metal segment 4 type 0 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"bobsled StationFront r0", RideTypeBobsledCoaster, 1, 0, 0, false,
     "withbox A0007C46 (0,0) z+0 32x20x1 box (0,6,z+3)\n"
     "parent 200091CC (0,0) z+0 32x32x1\n"
     "metal segment 5 type 0 z+0 extra 0\n"
     "metal segment 8 type 0 z+0 extra 0\n"
     "block 1FF\n"
     "tunnel A z+0 kind 6\n"
     "parent 200091A4 (0,0) z+5 32x8x1\n"
     "parent 200091AC (0,24) z+5 32x8x1\n"
     "parent 2000919A (0,31) z+7 32x1x7\n"
     "raise 32\n"},
    {"bobsled HelixUpSmallLeft r0 tile 0", RideTypeBobsledCoaster, 87, 0, 0, false,
     "withbox A0007D6D (0,0) z+0 32x20x2 box (0,6,z+0)\n"
     "withbox A0007D79 (0,0) z+0 32x20x0 box (0,6,z+27)\n"
     "metal segment 4 type 0 z+0 extra 2\n"
     "block 0F1\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"suspended single rail Level r0", RideTypeSuspendedSingleRailCoaster, 0, 0, 0, false,
     "parent A0007AFD (0,6) z+24 32x20x1\n"
     "block 0D0\n"
     "metal segment 4 type 1 z+30 extra 0\n"
     "tunnel A z+0 kind 0\n"
     "raise 48\n"},
    {"suspended single rail StationFront r0", RideTypeSuspendedSingleRailCoaster, 1, 0, 0, false,
     "withbox 200091CE (0,0) z+0 32x28x1 box (0,2,z+0)\n"
     "parent A0007B2F (0,6) z+24 32x20x1\n"
     "child 200091BA (0,6) z+24 32x20x3 box (0,6,z+24)\n"
     "metal segment 5 type 3 z+0 extra 0\n"
     "metal segment 8 type 3 z+0 extra 0\n"
     "block 1FF\n"
     "tunnel A z+0 kind 6\n"
     "parent 200091A4 (0,0) z+6 32x8x1\n"
     "parent 200091AC (0,24) z+6 32x8x1\n"
     "parent 200091B0 (0,31) z+8 32x1x7\n"
     "raise 32\n"},
    {"whoa belly TowerBase centre", RideTypeWhoaBelly, 66, 0, 0, false,
     "wooden type 0 top 0 z+0\n"
     "withbox 20007C24 (0,0) z+0 32x32x1 box (0,0,z+0)\n"
     "withbox A0007C21 (0,0) z+0 2x2x27 box (8,8,z+3)\n"
     "withbox A0007C22 (0,0) z+32 2x2x30 box (8,8,z+32)\n"
     "withbox A0007C22 (0,0) z+64 2x2x30 box (8,8,z+64)\n"
     "vtunnel z+96\n"
     "block 1FF\n"
     "raise 32\n"},
    {"whoa belly TowerBase corner", RideTypeWhoaBelly, 66, 0, 1, false,
     "wooden type 0 top 0 z+0\n"
     "withbox 20007C24 (0,0) z+0 32x32x1 box (0,0,z+0)\n"
     "child 20007C28 (0,0) z+2 32x1x7 box (0,2,z+2)\n"
     "child 20007C25 (0,0) z+2 1x32x7 box (2,0,z+2)\n"
     "block 067\n"
     "segment 3 z+2\n"
     "segment 4 z+2\n"
     "segment 7 z+2\n"
     "segment 8 z+2\n"
     "raise 32\n"},
    {"whoa belly TowerVerticalSection", RideTypeWhoaBelly, 67, 0, 0, false,
     "withbox A0007C22 (0,0) z+0 2x2x30 box (8,8,z+0)\n"
     "child A0007C23 (0,0) z+0 2x2x30 box (8,8,z+0)\n"
     "block 1FF\n"
     "vtunnel z+32\n"
     "raise 32\n"},
    {"reverse whoa belly StationFront r0", RideTypeReverseWhoaBellyCoaster, 1, 0, 0, false,
     "withbox 200091CC (0,0) z-2 32x28x1 box (0,2,z+0)\n"
     "child A0009082 (0,0) z+0 32x20x1 box (0,0,z+0)\n"
     "wooden type 0 top 0 z+0\n"
     "block 1FF\n"
     "tunnel A z+0 kind 6\n"
     "parent 200091C6 (0,0) z+5 32x8x1\n"
     "parent 200091C4 (0,24) z+5 32x8x1\n"
     "parent 2000919A (0,31) z+7 32x1x7\n"
     "raise 32\n"},
    {"reverse whoa belly SlopeUpToVertical r0 tile 0", RideTypeReverseWhoaBellyCoaster, 124, 0, 0, false,
     "withbox 200090A6 (0,0) z+0 32x20x1 box (0,6,z+0)\n"
     "child A000908E (0,0) z+0 32x20x1 box (0,6,z+0)\n"
     "wooden type 0 top 0 z+0\n"
     "tunnel A z+0 kind 6\n"
     "block 1FF\n"
     "raise 48\n"},
    {"reverse whoa belly SlopeUpToVertical r0 tile 5", RideTypeReverseWhoaBellyCoaster, 124, 0, 5, false,
     "wooden type 0 top 0 z+0\n"
     "block 1FF\n"
     "withbox 20005889 (0,0) z+0 26x26x126 box (3,3,z+0)\n"
     "child 200090AC (0,0) z+0 26x26x126 box (3,3,z+0)\n"
     "raise 240\n"},
    {"reverse whoa belly SlopeUpToVertical r0 tile 6", RideTypeReverseWhoaBellyCoaster, 124, 0, 6, false,
     "withbox 200090AB (0,0) z+0 2x20x126 box (0,6,z+100)\n"
     "child A0009093 (0,0) z+0 2x20x126 box (0,6,z+100)\n"
     "vtunnel z+240\n"
     "wooden type 0 top 0 z+0\n"
     "block 1FF\n"
     "raise 240\n"},
    {"reverse whoa belly VerticalTrack r0 tile 0", RideTypeReverseWhoaBellyCoaster, 125, 0, 0, false,
     "withbox 2000908A (0,0) z+0 26x26x79 box (3,3,z+0)\n"
     "block 1FF\n"
     "raise 80\n"},
    {"reverse whoa belly VerticalTrack r0 tile 1", RideTypeReverseWhoaBellyCoaster, 125, 0, 1, false,
     "withbox A0009086 (0,0) z+0 2x20x79 box (0,6,z+0)\n"
     "vtunnel z+80\n"
     "block 1FF\n"
     "raise 80\n"},
    {"vertical Level r0 lift", RideTypeVerticalCoaster, 0, 0, 0, true,
     "withbox A000838E (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "metal segment 4 type 3 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 6\n"
     "raise 32\n"},
    {"vertical Level r2 lift", RideTypeVerticalCoaster, 0, 2, 0, true,
     "withbox A0008390 (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "metal segment 4 type 3 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 6\n"
     "raise 32\n"},
    {"vertical VerticalRise r0", RideTypeVerticalCoaster, 126, 0, 0, false,
     "withbox A00083B6 (0,0) z+0 2x20x31 box (4,6,z+8)\n"
     "vtunnel z+32\n"
     "block 0D0\n"
     "raise 32\n"},
    {"vertical SteepSlopeUpToVerticalRise r0", RideTypeVerticalCoaster, 128, 0, 0, false,
     "withbox A00083AE (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "vtunnel z+56\n"
     "block 0D0\n"
     "tunnel A z-8 kind 7\n"
     "raise 56\n"},
    {"vertical HoldingBrakeForDrop r0", RideTypeVerticalCoaster, 132, 0, 0, false,
     "withbox A000838A (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "withbox A000838D (0,0) z+0 32x1x26 box (0,27,z+0)\n"
     "metal segment 4 type 3 z+0 extra 16\n"
     "block 0D0\n"
     "tunnel A z+24 kind 6\n"
     "raise 72\n"},
};

// `TracesExpect` runs every row of the table, so adding a case needs only a new row.
TEST_F(TrackFamilyRoutinesTest, RoutinesComeOutStepByStep) { TracesExpect(ExpectedRoutines); }

// Pieces drawn with a twin's routines turned: the same trace.
TEST_F(TrackFamilyRoutinesTest, MirrorsDrawWithTheirTwinsTurned) {
    // Each row reads ride type, piece, rotation and tile, then the twin's piece, rotation and tile
    // that must give the same trace. For RightCurveVerySmall, rotation 1 turned by 3 wraps to the
    // twin's rotation 0. For VerticalDrop, rotation 1 turned by 2 gives the twin's 3. For the
    // helix, the tiles are reversed, so tile 0 matches the twin's tile 7.
    const TrackMirrorCase mirrors[] = {
        // HelixDownSmallLeft = HelixUpSmallRight, tiles reversed
        {RideTypeBobsledCoaster, 89, 2, 0, 88, 2, 7},
        // RightCurveVerySmall = LeftCurveVerySmall turned by 3
        {RideTypeCarRide, 51, 1, 0, 50, 0, 0},
        // SteepSlopeDownToLevel = LevelToSteepSlopeUp turned by 2
        {RideTypeWoodenCrazyRodentCoaster, 65, 0, 0, 62, 2, 0},
        // VerticalDrop = VerticalRise turned by 2
        {RideTypeVerticalCoaster, 127, 1, 0, 126, 3, 0},
        // the stations share one routine
        {RideTypeReverseWhoaBellyCoaster, 3, 2, 0, 1, 2, 0},
        // RightCurve = LeftCurve turned by 3
        {RideTypeSuspendedSingleRailCoaster, 17, 1, 0, 16, 0, 6},
    };
    // Every pair is compared in turn, and each side is drawn on a cleared world.
    MirrorsExpect(mirrors);
}

// The stations of the single rail and the suspended single rail coasters
// show the level piece's lift image, whatever their own lift bit.
TEST_F(TrackFamilyRoutinesTest, StationTrackIsTheLevelLiftImage) {
    // The expected id is searched for as a substring of the trace. The match is by image id alone,
    // not by position or box.
    const struct {
        uint8_t rideType;
        const char* liftImage;
    } cases[] = {{RideTypeSingleRailCoaster, "A0007BB9"}, {RideTypeSuspendedSingleRailCoaster, "A0007B2F"}};
    for (const auto& c : cases) {
        // Every case switches ride 0's type before placing anything, so the previous case's type
        // never carries over.
        gGameState.rides[0].type = c.rideType;
        TrackClear();
        // The level piece with its lift flag set shows which id counts as the lift image for this
        // ride type.
        TrackPlace(0, 0, Base, 0, 0, true);
        EXPECT_NE(TileTrace().find(c.liftImage), std::string::npos) << int(c.rideType);
        for (bool lift : {false, true}) {
            TrackClear();
            // The station is tried both without and with the lift bit, and both traces must
            // contain the level lift image.
            TrackPlace(1, 0, Base, 0, 0, lift);
            EXPECT_NE(TileTrace().find(c.liftImage), std::string::npos) << int(c.rideType) << " lift " << lift;
        }
    }
    // The rodent's level piece has no lift image.
    gGameState.rides[0].type = RideTypeWoodenCrazyRodentCoaster;
    // For the rodent, the level piece is drawn without the lift flag and then with it. The two
    // traces must match exactly.
    TrackClear();
    TrackPlace(0, 0, Base);
    std::string plain = TileTrace();
    TrackClear();
    TrackPlace(0, 0, Base, 0, 0, true);
    EXPECT_EQ(TileTrace(), plain);
}

// The rodent's level track leaves the segments beside its rail at its height
// for the columns of other pieces, and blocks those under it.
TEST_F(TrackFamilyRoutinesTest, RodentLevelLeavesTheSegmentsBesideItsRail) {
    // The segment heights are only read after a draw, so the ride type and the placement come
    // first.
    gGameState.rides[0].type = RideTypeWoodenCrazyRodentCoaster;
    TrackClear();
    TrackPlace(0, 0, Base);
    // The trace itself is thrown away. Calling it runs the drawing that fills `gSupportSegments`.
    TileTrace();
    // Nine segments are checked, covering 0 through 8.
    for (int segment = 0; segment < 9; ++segment) {
        // Segments 4, 6 and 7 are the ones under the rail. All the others are beside it.
        bool under = segment == 4 || segment == 6 || segment == 7;
        // A blocked segment holds 0xFFFF. A free one holds the track's height, Base * 4, which is
        // 32.
        EXPECT_EQ(gSupportSegments[segment].height, under ? 0xFFFF : Base * 4) << segment;
    }
}

// A tower of sections shows its cap only on the topmost; an element of any
// kind starting right on a section's top takes the cap away too.
TEST_F(TrackFamilyRoutinesTest, TowerCapOnlyOnTheTopmostSection) {
    // Both halves of this test place WhoaBelly tower sections (piece 67) on ride 0.
    gGameState.rides[0].type = RideTypeWhoaBelly;
    // `caps` counts how often the cap image appears in a trace. It restarts the search one past
    // each hit, so it counts every occurrence.
    auto caps = [](const std::string& trace) {
        int n = 0;
        // The count covers the whole trace, so one stacked tile with a cap on each section would
        // give more than 1.
        for (size_t at = trace.find("A0007C23"); at != std::string::npos; at = trace.find("A0007C23", at + 1)) n++;
        return n;
    };
    TrackClear();
    // The loop stacks three sections at heights 32, 36 and 40.
    for (uint8_t k = 0; k < 3; ++k) {
        // A section placed at 32 ends where the next one, at 36, begins.
        TrackPlace(67, 0, (uint8_t)(32 + 4 * k));  // each starts at the one below's top
        // The second tile sits 2 above its section's base, inside the section. The single-cap
        // count below shows that it adds no cap of its own.
        TrackPlace(67, 0, (uint8_t)(34 + 4 * k), 1);  // its second tile, inside it, draws nothing
    }
    // All six placements share one tile, so one trace holds the whole stack.
    std::string trace = TileTrace();
    EXPECT_EQ(caps(trace), 1);
    // The last cap comes after the last shaft image. The cap therefore belongs to the section
    // drawn last, not to a lower one.
    EXPECT_GT(trace.rfind("A0007C23"), trace.rfind("withbox A0007C22"));

    TrackClear();
    TrackPlace(67, 0, 32);
    EXPECT_EQ(caps(TileTrace()), 1);
    // The element is put at height 36, the top of the single section placed at 32. That is exactly
    // the case where the cap must go.
    MapElement* path = MapElementInsert(TX * 32, TY * 32, 36, 0x0F);
    ASSERT_NE(path, nullptr);
    // The type is shifted left by two, which leaves the low two bits zero.
    path->typeDirection = (uint8_t)(MapElementTypePath << 2);
    // A clearance of 40 gives the inserted element some height above its base of 36.
    path->clearanceHeight = 40;
    // With the path element starting on the section's top, the same section now draws no cap.
    EXPECT_EQ(caps(TileTrace()), 0);
    // The element is removed so that no later draw of this tile sees it.
    MapElementRemove(path);
}

// The station's entrance beyond a far edge of the base takes that tile's
// far fence away; beyond a near edge the near fence stays.
TEST_F(TrackFamilyRoutinesTest, TowerFenceMakesWayForTheEntranceOnFarEdgesOnly) {
    // `ride` refers to the same entry whose type was just set. Writing its station entrance
    // changes what the next trace draws.
    gGameState.rides[0].type = RideTypeWhoaBelly;
    Ride& ride = gGameState.rides[0];
    const struct {
        const char* name;
        // Tile 1 and tile 7 of piece 66 are the two corners whose fences this test checks.
        uint8_t tile;  // in direction 0: 1 the far corner, 7 the near corner
        int dx, dy;    // where the entrance lies from the tile
        const char* fence;
        bool shown;
    } cases[] = {
        {"far corner, entrance beyond -b", 1, 0, -1, "20007C28", false},
        {"far corner, entrance beyond -b keeps -a", 1, 0, -1, "20007C25", true},
        {"far corner, entrance beyond -a", 1, -1, 0, "20007C25", false},
        {"near corner, entrance beyond +b", 7, 0, 1, "20007C26", true},
        {"near corner, entrance beyond +a", 7, 1, 0, "20007C27", true},
    };
    // Each case draws once with the entrance set and once without it. Only the first draw may drop
    // the fence.
    for (const auto& c : cases) {
        TrackClear();
        // Only one base tile is placed, so the trace shows that tile's fences alone.
        TrackPlace(66, 0, Base, c.tile);
        // The entrance is packed with x in the low byte and y in the high byte. An offset of dx -1
        // names the tile just before this one along x.
        ride.stationEntrances[0] = (uint16_t)((TX + c.dx) | (TY + c.dy) << 8);
        EXPECT_EQ(TileTrace().find(c.fence) != std::string::npos, c.shown) << c.name;
        // 0xFFFF clears the entrance. The next draw must show the fence again, which proves that
        // the entrance was what removed it.
        ride.stationEntrances[0] = 0xFFFF;
        // This second draw runs on the same placement. No TrackClear happens in between.
        EXPECT_NE(TileTrace().find(c.fence), std::string::npos) << c.name << ", no entrance";
    }
}

// Under the reverse whoa belly's vertical part the tower stands on a floor
// when its supports drew (above the land), alone on the ground.
TEST_F(TrackFamilyRoutinesTest, RiseTowerStandsOnAFloorOnlyAboveTheLand) {
    // Only tile 5 of SlopeUpToVertical (piece 124) is placed. The table above shows that tile's
    // floor and tower images.
    gGameState.rides[0].type = RideTypeReverseWhoaBellyCoaster;
    const struct {
        uint8_t base;
        bool floor;
    } cases[] = {{Base, true}, {4, false}};  // over land at z 16, and on it
    for (const auto& c : cases) {
        TrackClear();
        // Tile 5 is the tile that carries the tower.
        TrackPlace(124, 0, c.base, 5);
        std::string trace = TileTrace();
        // The floor image must appear only in the case above the land. The full trace is printed
        // when this fails.
        EXPECT_EQ(trace.find("20005889") != std::string::npos, c.floor) << int(c.base) << "\n" << trace;
        // The tower image itself must be drawn in both cases, with or without the floor.
        EXPECT_NE(trace.find("200090AC"), std::string::npos) << int(c.base);
    }
}

// The second tile of a vertical piece draws nothing and changes nothing.
TEST_F(TrackFamilyRoutinesTest, VerticalPiecesDrawOnTheirFirstTileOnly) {
    // The vertical coaster routines are drawn for four piece ids.
    gGameState.rides[0].type = RideTypeVerticalCoaster;
    // Pieces 126, 127, 128 and 131 are checked. The table covers 126 and 128 on tile 0.
    for (uint8_t piece : {126, 127, 128, 131}) {
        TrackClear();
        // Tile 1 is the second tile, placed alone on a cleared world.
        TrackPlace(piece, 0, Base, 1);
        // An empty trace means not even a `raise` line was emitted. The table's tile rows
        // otherwise always end in one.
        EXPECT_EQ(TileTrace(), "") << int(piece);
        TrackClear();
        TrackPlace(piece, 0, Base, 0);
        // The first tile of the same piece must draw something. This shows the empty trace comes
        // from the tile, not from the piece drawing nothing.
        EXPECT_NE(TileTrace(), "") << int(piece);
    }
}

}  // namespace
