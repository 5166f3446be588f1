// The mine train coaster's drawing (its rows, routines and images are
// checked with every family's): a row the check refuses, the telling
// routines as traces, and the helices' choice between a trestle and a column.
#include "TrackPaintFixture.h"
#include "rides/TrackPieceData.h"
#include "trackdraw/TrackPaintRows.h"

namespace {

constexpr uint8_t Base = 8;  // z 32, over land at z 16
constexpr uint8_t MineTrainCoaster = 17;
TEST(MineTrainTrackRowsTest, ATopPieceOffTheRowFailsTheCheck) {
    std::vector<TrackPaintRowText> rows(MineTrainCoasterRows, MineTrainCoasterRows + MineTrainCoasterRowCount);
    rows[4].supports = "wooden 6 top 9,11; wooden 7 top 10,13";  // SlopeUp
    char message[128];
    EXPECT_FALSE(
        TrackPaintRowsCheck(rows.data(), (int)rows.size(), MineTrainCoasterPaintTable, message, sizeof message));
    EXPECT_STREQ(message, "SlopeUp: top pieces");
}

class MineTrainTrackDrawTest : public TrackDrawTest {
protected:
    void SetUp() override {
        TrackDrawTest::SetUp();
        gGameState.rides[0].type = MineTrainCoaster;
    }
};

const TrackTraceCase ExpectedRoutines[] = {
    {"Level r0", MineTrainCoaster, 0, 0, 0, false,
     "withbox A00085B0 (0,0) z+0 32x20x1 box (0,6,z+0)\n"
     "wooden type 6 top 0 z+0\n"
     "tunnel A z+0 kind 6\n"
     "block 1FF\n"
     "raise 32\n"},
    {"Level r2 lift", MineTrainCoaster, 0, 2, 0, true,
     "withbox A00085B4 (0,0) z+0 32x20x1 box (0,6,z+0)\n"
     "wooden type 6 top 0 z+0\n"
     "tunnel A z+0 kind 6\n"
     "block 1FF\n"
     "raise 32\n"},
    {"StationFront r0", MineTrainCoaster, 1, 0, 0, false,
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
    {"SteepSlopeUp r1: the top piece hangs under the track", MineTrainCoaster, 5, 1, 0, false,
     "withbox A00085D3 (0,0) z+0 20x32x1 box (6,0,z+0)\n"
     "save\n"
     "wooden type 7 top 22 z+0\n"
     "tunnel B z+56 kind 8\n"
     "block 1FF\n"
     "raise 104\n"},
    {"HelixUpSmallLeft tile 0 r0 over land", MineTrainCoaster, 87, 0, 0, false,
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
};

TEST_F(MineTrainTrackDrawTest, RoutinesComeOutStepByStep) { TracesExpect(ExpectedRoutines); }

TEST_F(MineTrainTrackDrawTest, MirrorsDrawWithTheirTwinsTurned) {
    const TrackMirrorCase mirrors[] = {
        {MineTrainCoaster, 17, 1, 0, 16, 0, 6},    // RightCurve = LeftCurve turned by 3
        {MineTrainCoaster, 89, 2, 0, 88, 2, 7},    // HelixDownSmallLeft = HelixUpSmallRight, tiles reversed
        {MineTrainCoaster, 48, 3, 1, 47, 0, 1},    // LeftCurveSmallSlopeDown = RightCurveSmallSlopeUp turned by 1
        {MineTrainCoaster, 10, 0, 0, 4, 2, 0},     // SlopeDown = SlopeUp turned by 2
    };
    MirrorsExpect(mirrors);
}

// Over open land a helix tile stands on a trestle; above a lower piece of
// the same tile, whose clearance reaches its z, on one column.
TEST_F(MineTrainTrackDrawTest, HelixStandsOnAColumnAboveALowerPiece) {
    struct Case {
        const char* name;
        bool below;
        const char* support;
    };
    const Case cases[] = {
        {"open land", false, "wooden type 11 top 0 z+0\n"},
        {"over a level piece", true, "metal segment 4 type 1 z+0 extra 2\nblock 0D1\n"},
    };
    for (const Case& c : cases) {
        TrackClear();
        if (c.below) TrackPlace(0, 0, Base);  // raises the base to z + 32
        TrackPlace(87, 0, Base + 8, 0);
        std::string trace = TileTrace();
        EXPECT_NE(trace.find(c.support), std::string::npos) << c.name << "\n" << trace;
        EXPECT_EQ(trace.find(c.below ? "wooden type 11" : "metal segment"), std::string::npos) << c.name << "\n" << trace;
    }
}

}  // namespace
