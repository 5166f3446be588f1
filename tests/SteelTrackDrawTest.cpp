// The steel coasters' drawing (their rows, routines and images are checked
// with every family's): a row the check refuses, the telling routines as
// traces, and the loop's column test.
#include "TrackPaintFixture.h"
#include "rides/TrackPieceData.h"
#include "trackdraw/TrackPaintRows.h"

namespace {

// Each trace case below names its own ride type, so rows for 19 are drawn as the corkscrew coaster
// even inside the steel fixture.
constexpr uint8_t Base = 8;  // z 32, over land at z 16
constexpr uint8_t SteelCoaster = 15, SteelCorkscrewCoaster = 19;

// The table is copied, so damaging row 0's supports text leaves the shared rows intact; the check
// must then refuse the copy and name both the row and the column it objects to.
TEST(SteelTrackRowsTest, AMetalColumnOffTheRowFailsTheCheck) {
    std::vector<TrackPaintRowText> rows(SteelCoasterRows, SteelCoasterRows + SteelCoasterRowCount);
    rows[0].supports = "metal 0 seg 5";
    char message[128];
    EXPECT_FALSE(TrackPaintRowsCheck(rows.data(), (int)rows.size(), SteelCoasterPaintTable, message, sizeof message));
    EXPECT_STREQ(message, "Level: metal supports");
}

// Ride 0 becomes a steel coaster after the base set-up has run, for placements that name no type
// of their own.
class SteelTrackDrawTest : public TrackDrawTest {
protected:
    void SetUp() override {
        TrackDrawTest::SetUp();
        gGameState.rides[0].type = SteelCoaster;
    }
};

// Each case holds a name, ride type, piece, rotation, tile and lift flag, then the expected trace,
// one step per line. For example, "HalfLoopUp tile 3 r0" is piece 56, rotation 0, tile 3. "Level
// r0" and "Level r2 lift" differ only in their first image.
const TrackTraceCase ExpectedRoutines[] = {
    {"Level r0", SteelCoaster, 0, 0, 0, false,
     "withbox A0007DFC (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "metal segment 4 type 0 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"Level r2 lift", SteelCoaster, 0, 2, 0, true,
     "withbox A0007E00 (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "metal segment 4 type 0 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"StationFront r0", SteelCoaster, 1, 0, 0, false,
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
    {"OnRidePhotoSection r0", SteelCoaster, 114, 0, 0, false,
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
    {"HalfLoopUp tile 0 r0", SteelCoaster, 56, 0, 0, false,
     "parent A00075CD (0,6) z+0 32x20x3\n"
     "metal segment 4 type 0 z+0 extra 8\n"
     "block 0D0\n"
     "tunnel A z-8 kind 1\n"
     "raise 56\n"},
    {"HalfLoopUp tile 3 r0", SteelCoaster, 56, 0, 3, false,
     "parent A00075D0 (0,0) z+32 32x16x3\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 48\n"},
    {"HelixUpSmallLeft tile 0 r0", SteelCoaster, 87, 0, 0, false,
     "withbox A0007E95 (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "withbox A0007E9C (0,0) z+0 32x1x26 box (0,27,z+0)\n"
     "metal segment 4 type 0 z+0 extra 2\n"
     "block 0F1\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"DiagonalLevel tile 1 r0 lift", SteelCoaster, 141, 0, 1, true,
     "withbox A0007F90 (-16,-16) z+0 32x32x3 box (-16,-16,z+0)\n"
     "block 071\n"
     "raise 32\n"},
    {"DiagonalLevel tile 3 r0", SteelCoaster, 141, 0, 3, false,
     "metal segment 1 type 0 z+0 extra 0\n"
     "block 0B2\n"
     "raise 32\n"},
    {"VerticalLoopLeft tile 2 r0", SteelCoaster, 40, 0, 2, false,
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
};

// Every case is drawn and its trace compared line by line with the expected text.
TEST_F(SteelTrackDrawTest, RoutinesComeOutStepByStep) { TracesExpect(ExpectedRoutines); }

TEST_F(SteelTrackDrawTest, MirrorsDrawWithTheirTwinsTurned) {
    // Each row pairs a piece, rotation and tile with its twin's piece, rotation and tile. In the
    // last row, rotation 3 turned by 1 wraps to rotation 0, and both pieces stay on tile 0.
    const TrackMirrorCase mirrors[] = {
        {SteelCoaster, 57, 1, 0, 56, 1, 3},    // HalfLoopDown = HalfLoopUp turned by 0, tiles reversed
        {SteelCoaster, 89, 2, 0, 88, 2, 7},    // HelixDownSmallLeft = HelixUpSmallRight
        {SteelCoaster, 61, 0, 1, 58, 3, 1},    // HalfCorkscrewRightDown = HalfCorkscrewLeftUp turned by 3
        {SteelCoaster, 97, 3, 0, 96, 0, 0},    // LeftCurveSmallSteepSlopeDown = RightCurveSmallSteepSlopeUp turned by 1
    };
    MirrorsExpect(mirrors);
}

// Draws the steel vertical loop's tile 2, the case traced above, once with open support segments
// and once with blocked ones.
TEST_F(SteelTrackDrawTest, LoopSideLosesItsFarImageWhenTheColumnFails) {
    for (bool blocked : {false, true}) {
        // The second pass starts from a cleared map, so it never sees the element placed by the
        // first pass.
        TrackClear();
        MapElement* e = TrackPlace(40, 0, 40, 2);  // high enough for the column to need a neighbour
        PaintSessionReset();
        PaintTileStateReset(TX * 32, TY * 32);
        gSurfacePainted = true;
        // Every segment is set to height 16 when open and to 0xFFFF when blocked, so the column's
        // neighbour test has a single outcome on each pass.
        for (SupportSegment& s : gSupportSegments) s = {(uint16_t)(blocked ? 0xFFFF : 16), 0};
        // Only the lines from this paint are collected.
        gTrackTrace.clear();
        TrackTestPaint(*e, 0, 160);
        std::string trace;
        for (const std::string& line : gTrackTrace) trace += line + "\n";
        // The far image, the child A0007F5C that follows "restore" in the traced case, must appear
        // exactly when the segments are open. The trace is printed on failure.
        EXPECT_EQ(trace.find("child A0007F5C") != std::string::npos, !blocked) << trace;
    }
}

}  // namespace
