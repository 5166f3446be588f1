// The suspended and inverted coasters' drawing (their rows, routines and
// images are checked with every family's): a mixed row the check refuses,
// the telling routines as traces, the level track's column beside the rail,
// and the mirrors.
#include "TrackPaintFixture.h"
#include "render/ImageIds.h"
#include "rides/TrackPieceData.h"
#include "trackdraw/TrackPaintRows.h"

namespace {

// Tests of the suspended and inverted coasters' drawing, each from a different side. The row check
// is fed a copy of the suspended coaster's rows with one piece's supports changed, and must refuse
// it with a message naming that piece. Chosen pieces are drawn and their step-by-step traces
// compared with the expected text. The level piece is drawn in every rotation to find its single
// support column, and mirrored pieces are checked against their twins. Base is the track height in
// height units; drawing heights are Base * 4.
constexpr uint8_t Base = 8;  // z 32, over land at z 16
// The ride type values written into the ride and listed in the trace and mirror cases.
constexpr uint8_t SuspendedCoaster = 2, InvertedCoaster = 3;

TEST(HangingTrackRowsTest, AMixedDiagonalRowChecksEachColumnKind) {
    // DiagonalSlopeUpToLevel lists a no-diagonal column at segment 1 only.
    std::vector<TrackPaintRowText> rows(SuspendedCoasterRows, SuspendedCoasterRows + SuspendedCoasterRowCount);
    // The copy lets one row be changed without touching the shared table.
    for (TrackPaintRowText& row : rows)
        if (row.piece == 147) row.supports = "metal 0 seg 0,1,2,3";
    char message[128];
    // The check must fail and write a message naming both the piece and the support kind it
    // refused.
    EXPECT_FALSE(
        TrackPaintRowsCheck(rows.data(), (int)rows.size(), SuspendedCoasterPaintTable, message, sizeof message));
    EXPECT_STREQ(message, "DiagonalSlopeUpToLevel: metal support kind");
}

class HangingTrackDrawTest : public TrackDrawTest {};

// Each case gives a name, the ride type, the piece, the rotation, the tile, the lift flag and the
// expected trace. The two Level r0 cases differ only in the lift flag and their first image.
const TrackTraceCase ExpectedRoutines[] = {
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

TEST_F(HangingTrackDrawTest, RoutinesComeOutStepByStep) { TracesExpect(ExpectedRoutines); }

TEST_F(HangingTrackDrawTest, LevelColumnStandsBesideTheRail) {
    for (uint8_t rideType : {SuspendedCoaster, InvertedCoaster})
        for (uint8_t r = 0; r < 4; ++r) {
            TrackClear();
            gGameState.rides[0].type = rideType;
            // Piece 0 is the level piece, placed at rotation r and height Base.
            MapElement* e = TrackPlace(0, r, Base);
            PaintSessionReset();
            PaintTileStateReset(TX * 32, TY * 32);
            gSurfacePainted = true;
            // Every segment starts at height 16, so only a segment the draw raises can match the
            // column height below.
            for (SupportSegment& s : gSupportSegments) s = {16, 0};
            TrackTestPaint(*e, r, Base * 4);
            int columns = 0;
            // The column top is 32 + 44 = 76, matching the metal support at z+44 in the level
            // traces.
            for (int s = 0; s < 9; ++s) columns += gSupportSegments[s].height == Base * 4 + 44;
            // The centre segment is marked 0xFFFF, while exactly one segment of the nine holds the
            // column, for both ride types and all four rotations.
            EXPECT_EQ(gSupportSegments[4].height, 0xFFFF) << int(rideType) << " r" << int(r);
            EXPECT_EQ(columns, 1) << int(rideType) << " r" << int(r);
        }
}

TEST_F(HangingTrackDrawTest, MirrorsDrawWithTheirTwinsTurned) {
    const TrackMirrorCase mirrors[] = {
        {InvertedCoaster, 54, 2, 0, 52, 0, 2},   // InLineTwistLeftDown = InLineTwistLeftUp turned by 2, tiles 2,1,0
        {InvertedCoaster, 54, 2, 2, 52, 0, 0},
        {SuspendedCoaster, 108, 0, 1, 107, 1, 4},  // HelixDownLeft = HelixUpRight turned by 1
        {SuspendedCoaster, 17, 1, 0, 16, 0, 6},    // RightCurve tile 0 = LeftCurve tile 6
        {InvertedCoaster, 57, 3, 1, 56, 3, 2},     // HalfLoopDown = HalfLoopUp, tiles reversed
    };
    MirrorsExpect(mirrors);
}

}  // namespace
