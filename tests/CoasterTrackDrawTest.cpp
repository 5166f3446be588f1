// The steel, mine train, suspended and inverted coasters' drawing (their
// rows, routines and images are checked with every family's): a row of each
// that the check refuses, the telling routines as traces, the mirrors, and
// the supports each family chooses by its surroundings.
#include "TrackPaintFixture.h"
#include "render/ImageIds.h"
#include "rides/TrackPieceData.h"
#include "trackdraw/TrackPaintRows.h"

namespace {

// Heights here are in units of 4, so Base 8 is passed to painting as z 32 (Base * 4), and Base + 8
// lies 32 z above it.
constexpr uint8_t Base = 8;  // z 32, over land at z 16
// Ride type numbers stored in gGameState.rides[0].type and named in the trace and mirror cases.
constexpr uint8_t SuspendedCoaster = 2, InvertedCoaster = 3, SteelCoaster = 15, MineTrainCoaster = 17,
                  SteelCorkscrewCoaster = 19;

// A family's rows with every row of one piece given other supports: the
// check refuses them with the message given.
struct RowCase {
    // Shown through SCOPED_TRACE so a failing case can be told apart.
    const char* name;
    // The family's rows; the test copies them and never writes to the shared table.
    const TrackPaintRowText* rows;
    // Held by reference, so the count is read when the test runs rather than copied when RowCases
    // is built.
    const int& count;
    // The paint table that TrackPaintRowsCheck compares the rows against.
    const TrackPaintElementTable& table;
    // Piece type whose every row gets its supports replaced.
    uint8_t piece;
    // Supports text put in place of each matching row's own.
    const char* supports;
    // Exact message the check must write into its buffer.
    const char* message;
};

// Each case changes one piece's supports only, so the message must name that piece and the kind of
// support that no longer matches its routine.
const RowCase RowCases[] = {
    {"steel: a metal column off the row", SteelCoasterRows, SteelCoasterRowCount, SteelCoasterPaintTable, 0,
     "metal 0 seg 5", "Level: metal supports"},
    {"mine train: a top piece off the row", MineTrainCoasterRows, MineTrainCoasterRowCount,
     MineTrainCoasterPaintTable, 4, "wooden 6 top 9,11; wooden 7 top 10,13", "SlopeUp: top pieces"},
    // DiagonalSlopeUpToLevel lists a no-diagonal column at segment 1 only.
    {"suspended: a mixed diagonal row checks each column kind", SuspendedCoasterRows, SuspendedCoasterRowCount,
     SuspendedCoasterPaintTable, 147, "metal 0 seg 0,1,2,3", "DiagonalSlopeUpToLevel: metal support kind"},
};

TEST(CoasterTrackRowsTest, ARowOffItsRoutineFailsTheCheck) {
    for (const RowCase& c : RowCases) {
        SCOPED_TRACE(c.name);
        // A copy, so that rewriting rows leaves the family's table intact for the other tests.
        std::vector<TrackPaintRowText> rows(c.rows, c.rows + c.count);
        int changed = 0;
        for (TrackPaintRowText& row : rows)
            if (row.piece == c.piece) row.supports = c.supports, ++changed;
        // If the piece had no rows, nothing would change and the check would run on untouched
        // rows, so the case stops here instead.
        ASSERT_GT(changed, 0);
        // 128 bytes; the buffer's size is passed with it.
        char message[128];
        // The check must refuse the changed rows and write why into the buffer.
        EXPECT_FALSE(TrackPaintRowsCheck(rows.data(), (int)rows.size(), c.table, message, sizeof message));
        EXPECT_STREQ(message, c.message);
    }
}

// Gives TrackDrawTest's fixture its own suite name for these coasters.
class CoasterTrackDrawTest : public TrackDrawTest {};

// Each case gives ride type, piece, rotation, tile, lift flag and the expected trace, one step a
// line. "suspended Level r0" and its lift twin differ only in the image number of the first line.
// The hanging coasters draw track at z+29 with supports at z+44, while steel draws at z+0.
const TrackTraceCase ExpectedRoutines[] = {
    {"steel Level r0", SteelCoaster, 0, 0, 0, false,
     "withbox A0007DFC (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "metal segment 4 type 0 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"steel Level r2 lift", SteelCoaster, 0, 2, 0, true,
     "withbox A0007E00 (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "metal segment 4 type 0 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"steel StationFront r0", SteelCoaster, 1, 0, 0, false,
     "withbox A0007E02 (0,0) z+0 32x20x1 box (0,6,z+3)\n"
     "parent 200091CC (0,0) z+0 32x32x1\n"
     "metal segment 5 type 0 z+0 extra 0\n"
     "metal segment 8 type 0 z+0 extra 0\n"
     "block 1FF\n"
     "tunnel A z+0 kind 6\n"
     "parent 200091A4 (0,0) z+5 32x8x1\n"
     "parent 200091AC (0,24) z+5 32x8x1\n"
     "parent 2000919A (0,31) z+7 32x1x7\n"
     "raise 32\n"},
    {"corkscrew StationMiddle r1", SteelCorkscrewCoaster, 3, 1, 0, false,
     "withbox A0008017 (0,0) z+0 20x32x1 box (6,0,z+3)\n"
     "parent 200091CB (0,0) z+0 32x32x1\n"
     "metal segment 6 type 0 z+0 extra 0\n"
     "metal segment 7 type 0 z+0 extra 0\n"
     "block 1FF\n"
     "tunnel B z+0 kind 6\n"
     "parent 20009195 (0,0) z+9 8x32x1\n"
     "parent 20009193 (24,0) z+9 8x32x1\n"
     "parent 2000919B (31,0) z+11 1x32x7\n"
     "raise 32\n"},
    {"steel OnRidePhotoSection r0", SteelCoaster, 114, 0, 0, false,
     "tunnel A z+0 kind 0\n"
     "parent 200091D0 (0,0) z+0 32x32x1\n"
     "metal segment 5 type 0 z+0 extra 0\n"
     "metal segment 8 type 0 z+0 extra 0\n"
     "block 1FF\n"
     "withbox A0007DFC (0,0) z+0 32x20x0 box (0,6,z+3)\n"
     "parent 000075FD (26,0) z+3 1x1x19\n"
     "parent 000075FD (26,31) z+3 1x1x19\n"
     "parent 000075F7 (6,0) z+3 1x1x19\n"
     "raise 48\n"},
    {"steel HalfLoopUp tile 0 r0", SteelCoaster, 56, 0, 0, false,
     "parent A00075CD (0,6) z+0 32x20x3\n"
     "metal segment 4 type 0 z+0 extra 8\n"
     "block 0D0\n"
     "tunnel A z-8 kind 1\n"
     "raise 56\n"},
    {"steel HalfLoopUp tile 3 r0", SteelCoaster, 56, 0, 3, false,
     "parent A00075D0 (0,0) z+32 32x16x3\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 48\n"},
    {"steel HelixUpSmallLeft tile 0 r0", SteelCoaster, 87, 0, 0, false,
     "withbox A0007E95 (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "withbox A0007E9C (0,0) z+0 32x1x26 box (0,27,z+0)\n"
     "metal segment 4 type 0 z+0 extra 2\n"
     "block 0F1\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"steel DiagonalLevel tile 1 r0 lift", SteelCoaster, 141, 0, 1, true,
     "withbox A0007F90 (-16,-16) z+0 32x32x3 box (-16,-16,z+0)\n"
     "block 071\n"
     "raise 32\n"},
    {"steel DiagonalLevel tile 3 r0", SteelCoaster, 141, 0, 3, false,
     "metal segment 1 type 0 z+0 extra 0\n"
     "block 0B2\n"
     "raise 32\n"},
    {"steel VerticalLoopLeft tile 2 r0", SteelCoaster, 40, 0, 2, false,
     "withbox A0007F4E (0,0) z+0 3x16x119 box (16,0,z+0)\n"
     "keep\n"
     "metal segment 1 type 6 z-8 extra 0\n"
     "restore\n"
     "child A0007F5C (0,0) z+0 3x16x119 box (16,0,z+0)\n"
     "block 0B2\n"
     "raise 168\n"},
    {"corkscrew VerticalLoopLeft tile 2 r0", SteelCorkscrewCoaster, 40, 0, 2, false,
     "withbox A0008162 (0,0) z+0 3x16x119 box (16,0,z+0)\n"
     "block 0B2\n"
     "raise 168\n"},
    {"mine train Level r0", MineTrainCoaster, 0, 0, 0, false,
     "withbox A00085B0 (0,0) z+0 32x20x1 box (0,6,z+0)\n"
     "wooden type 6 top 0 z+0\n"
     "tunnel A z+0 kind 6\n"
     "block 1FF\n"
     "raise 32\n"},
    {"mine train Level r2 lift", MineTrainCoaster, 0, 2, 0, true,
     "withbox A00085B4 (0,0) z+0 32x20x1 box (0,6,z+0)\n"
     "wooden type 6 top 0 z+0\n"
     "tunnel A z+0 kind 6\n"
     "block 1FF\n"
     "raise 32\n"},
    {"mine train StationFront r0", MineTrainCoaster, 1, 0, 0, false,
     "withbox 200091CC (0,0) z-2 32x28x1 box (0,2,z+0)\n"
     "child A00085B8 (0,0) z+0 32x20x1 box (0,0,z+0)\n"
     "metal segment 5 type 3 z+0 extra 0\n"
     "metal segment 8 type 3 z+0 extra 0\n"
     "block 1FF\n"
     "tunnel A z+0 kind 6\n"
     "parent 200091A4 (0,0) z+5 32x8x1\n"
     "parent 200091AC (0,24) z+5 32x8x1\n"
     "parent 2000919A (0,31) z+7 32x1x7\n"
     "raise 32\n"},
    {"mine train SteepSlopeUp r1: the top piece hangs under the track", MineTrainCoaster, 5, 1, 0, false,
     "withbox A00085D3 (0,0) z+0 20x32x1 box (6,0,z+0)\n"
     "save\n"
     "wooden type 7 top 22 z+0\n"
     "tunnel B z+56 kind 8\n"
     "block 1FF\n"
     "raise 104\n"},
    {"mine train HelixUpSmallLeft tile 0 r0 over land", MineTrainCoaster, 87, 0, 0, false,
     "withbox A00086A9 (0,0) z+0 32x20x1 box (0,6,z+0)\n"
     "withbox A00086B0 (0,0) z+0 32x1x26 box (0,27,z+0)\n"
     "wooden type 11 top 0 z+0\n"
     "block 0F1\n"
     "segment 1 z+0\n"
     "segment 2 z+0\n"
     "segment 3 z+0\n"
     "segment 8 z+0\n"
     "tunnel A z+0 kind 6\n"
     "raise 32\n"},
    {"suspended Level r0", SuspendedCoaster, 0, 0, 0, false,
     "withbox A0007695 (0,0) z+29 32x20x3 box (0,6,z+29)\n"
     "block 0D0\n"
     "metal segment 4 type 0 z+44 extra 0\n"
     "tunnel A z+0 kind 3\n"
     "raise 48\n"},
    {"suspended Level r0 lift", SuspendedCoaster, 0, 0, 0, true,
     "withbox A0007697 (0,0) z+29 32x20x3 box (0,6,z+29)\n"
     "block 0D0\n"
     "metal segment 4 type 0 z+44 extra 0\n"
     "tunnel A z+0 kind 3\n"
     "raise 48\n"},
    {"suspended StationFront r0", SuspendedCoaster, 1, 0, 0, false,
     "withbox 200091CE (0,0) z+0 32x28x1 box (0,2,z+0)\n"
     "withbox A0007697 (0,0) z+29 32x20x3 box (0,6,z+29)\n"
     "child 200091B8 (0,6) z+29 32x20x3 box (0,6,z+29)\n"
     "metal segment 5 type 0 z+0 extra 0\n"
     "metal segment 8 type 0 z+0 extra 0\n"
     "block 1FF\n"
     "tunnel A z+0 kind 9\n"
     "parent 200091A4 (0,0) z+6 32x8x1\n"
     "parent 200091AC (0,24) z+6 32x8x1\n"
     "parent 200091B0 (0,31) z+8 32x1x7\n"
     "raise 48\n"},
    {"suspended SlopeUp r1", SuspendedCoaster, 4, 1, 0, false,
     "withbox A00076A2 (0,0) z+29 20x32x3 box (6,0,z+29)\n"
     "metal segment 6 type 0 z+44 extra 0\n"
     "metal segment 7 type 0 z+44 extra 0\n"
     "block 130\n"
     "tunnel B z+8 kind 5\n"
     "raise 72\n"},
    {"inverted Level r0", InvertedCoaster, 0, 0, 0, false,
     "withbox A000779F (0,0) z+29 32x20x3 box (0,6,z+29)\n"
     "block 0D0\n"
     "metal segment 4 type 3 z+44 extra 0\n"
     "tunnel A z+0 kind 3\n"
     "raise 48\n"},
    {"inverted StationMiddle r1", InvertedCoaster, 3, 1, 0, false,
     "withbox 200091CF (0,0) z+0 28x32x1 box (2,0,z+0)\n"
     "withbox A00077A2 (0,0) z+29 20x32x3 box (6,0,z+29)\n"
     "child 200091B7 (6,0) z+29 20x32x3 box (6,0,z+29)\n"
     "metal segment 6 type 3 z+0 extra 0\n"
     "metal segment 7 type 3 z+0 extra 0\n"
     "block 1FF\n"
     "tunnel B z+0 kind 9\n"
     "parent 20009195 (0,0) z+6 8x32x1\n"
     "parent 20009193 (24,0) z+6 8x32x1\n"
     "parent 200091B1 (31,0) z+8 1x32x7\n"
     "raise 48\n"},
    {"inverted InLineTwistLeftUp tile 1 r0", InvertedCoaster, 52, 0, 1, false,
     "parent A00078CA (0,6) z+29 32x20x3\n"
     "block 1DC\n"
     "raise 48\n"},
    {"suspended DiagonalSlopeUpToLevel tile 3 r0", SuspendedCoaster, 147, 0, 3, false,
     "metalnodiagonal segment 1 type 0 z+44 extra 8\n"
     "block 0B2\n"
     "raise 72\n"},
};

// Every case in ExpectedRoutines goes through the fixture's trace comparison.
TEST_F(CoasterTrackDrawTest, RoutinesComeOutStepByStep) { TracesExpect(ExpectedRoutines); }

TEST_F(CoasterTrackDrawTest, MirrorsDrawWithTheirTwinsTurned) {
    // Fields are ride, piece, rotation, tile, then the twin's piece, rotation and tile. For
    // example {InvertedCoaster, 54, 2, 2, 52, 0, 0} takes tile 2 of piece 54 at rotation 2 to tile
    // 0 of piece 52 at rotation 0, the last of the reversed order 2,1,0.
    const TrackMirrorCase mirrors[] = {
        {SteelCoaster, 57, 1, 0, 56, 1, 3},    // HalfLoopDown = HalfLoopUp turned by 0, tiles reversed
        {SteelCoaster, 89, 2, 0, 88, 2, 7},    // HelixDownSmallLeft = HelixUpSmallRight
        {SteelCoaster, 61, 0, 1, 58, 3, 1},    // HalfCorkscrewRightDown = HalfCorkscrewLeftUp turned by 3
        {SteelCoaster, 97, 3, 0, 96, 0, 0},    // LeftCurveSmallSteepSlopeDown = RightCurveSmallSteepSlopeUp turned by 1
        {MineTrainCoaster, 17, 1, 0, 16, 0, 6},    // RightCurve = LeftCurve turned by 3
        {MineTrainCoaster, 89, 2, 0, 88, 2, 7},    // HelixDownSmallLeft = HelixUpSmallRight, tiles reversed
        {MineTrainCoaster, 48, 3, 1, 47, 0, 1},    // LeftCurveSmallSlopeDown = RightCurveSmallSlopeUp turned by 1
        {MineTrainCoaster, 10, 0, 0, 4, 2, 0},     // SlopeDown = SlopeUp turned by 2
        {InvertedCoaster, 54, 2, 0, 52, 0, 2},   // InLineTwistLeftDown = InLineTwistLeftUp turned by 2, tiles 2,1,0
        {InvertedCoaster, 54, 2, 2, 52, 0, 0},
        {SuspendedCoaster, 108, 0, 1, 107, 1, 4},  // HelixDownLeft = HelixUpRight turned by 1
        {SuspendedCoaster, 17, 1, 0, 16, 0, 6},    // RightCurve tile 0 = LeftCurve tile 6
        {InvertedCoaster, 57, 3, 1, 56, 3, 2},     // HalfLoopDown = HalfLoopUp, tiles reversed
    };
    // All mirror cases go to the fixture's comparison together.
    MirrorsExpect(mirrors);
}

// The suspended and inverted coasters' level track stands on one column beside the rail.
TEST_F(CoasterTrackDrawTest, LevelColumnStandsBesideTheRail) {
    // Both hanging families, each in all four rotations.
    for (uint8_t rideType : {SuspendedCoaster, InvertedCoaster})
        for (uint8_t r = 0; r < 4; ++r) {
            // Starts each pass on an empty tile so the previous rotation's piece leaves no support
            // behind.
            TrackClear();
            gGameState.rides[0].type = rideType;
            // Piece 0, level track, at rotation r and height Base.
            MapElement* e = TrackPlace(0, r, Base);
            PaintSessionReset();
            // Tile state for the fixture's test tile TX,TY, given in z units (tile * 32).
            PaintTileStateReset(TX * 32, TY * 32);
            gSurfacePainted = true;
            // Every segment starts at 16, below the 76 a column reaches, so any segment at 76
            // afterwards was raised by this paint.
            for (SupportSegment& s : gSupportSegments) s = {16, 0};
            TrackTestPaint(*e, r, Base * 4);
            int columns = 0;
            // Base * 4 + 44 = 32 + 44 = 76, the top of the metal column the traces show at z+44.
            for (int s = 0; s < 9; ++s) columns += gSupportSegments[s].height == Base * 4 + 44;
            // Segment 4 is blocked to 0xFFFF rather than counted. The single column found at 76
            // therefore stands on another segment, beside the rail.
            EXPECT_EQ(gSupportSegments[4].height, 0xFFFF) << int(rideType) << " r" << int(r);
            EXPECT_EQ(columns, 1) << int(rideType) << " r" << int(r);
        }
}

// Over open land a mine train's helix tile stands on a trestle; above a lower
// piece of the same tile, whose clearance reaches its z, on one column.
TEST_F(CoasterTrackDrawTest, HelixStandsOnAColumnAboveALowerPiece) {
    // Ride 0 is the mine train, so piece 87 draws as its small helix.
    gGameState.rides[0].type = MineTrainCoaster;
    // One setting of the tile below, with a support trace line that must appear.
    struct Case {
        const char* name;
        bool below;
        const char* support;
    };
    // The second case expects two adjacent lines: a metal column at the middle segment followed by
    // its block.
    const Case cases[] = {
        {"open land", false, "wooden type 11 top 0 z+0\n"},
        {"over a level piece", true, "metal segment 4 type 1 z+0 extra 2\nblock 0D1\n"},
    };
    for (const Case& c : cases) {
        TrackClear();
        // Level track at Base, 32 z under the helix placed next.
        if (c.below) TrackPlace(0, 0, Base);  // raises the base to z + 32
        // Helix tile 0 at Base + 8, z 64, rotation 0.
        TrackPlace(87, 0, Base + 8, 0);
        std::string trace = TileTrace();
        // The expected support must appear in the tile's trace.
        EXPECT_NE(trace.find(c.support), std::string::npos) << c.name << "\n" << trace;
        // The other support kind must be absent, so each case rules out the wrong choice as well
        // as finding the right one.
        EXPECT_EQ(trace.find(c.below ? "wooden type 11" : "metal segment"), std::string::npos) << c.name << "\n" << trace;
    }
}

// A steel loop's side loses its far image when its column fails.
TEST_F(CoasterTrackDrawTest, LoopSideLosesItsFarImageWhenTheColumnFails) {
    // Piece 40 on the steel coaster is the left vertical loop, whose tile 2 draws a column between
    // keep and restore and then a child image.
    gGameState.rides[0].type = SteelCoaster;
    for (bool blocked : {false, true}) {
        TrackClear();
        // Tile 2 of the loop at height 40, painted at z 160 (40 * 4).
        MapElement* e = TrackPlace(40, 0, 40, 2);  // high enough for the column to need a neighbour
        PaintSessionReset();
        PaintTileStateReset(TX * 32, TY * 32);
        gSurfacePainted = true;
        // Blocked sets every segment to 0xFFFF so the column cannot stand; otherwise every segment
        // is 16 and it can.
        for (SupportSegment& s : gSupportSegments) s = {(uint16_t)(blocked ? 0xFFFF : 16), 0};
        // Cleared so the trace holds this paint's lines only.
        gTrackTrace.clear();
        TrackTestPaint(*e, 0, 160);
        std::string trace;
        // Lines joined with newlines so one find covers the whole trace.
        for (const std::string& line : gTrackTrace) trace += line + "\n";
        // The child image, the loop side's far image, must appear exactly when the segments are
        // not blocked.
        EXPECT_EQ(trace.find("child A0007F5C") != std::string::npos, !blocked) << trace;
    }
}

}  // namespace
