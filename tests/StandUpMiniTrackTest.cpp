// The stand-up and steel mini coasters' drawing (their rows, routines and
// images are checked with every family's): the telling routines as traces,
// and a framed scene of each on generated images compared by hash (a PNG of a differing
// frame is written next to the build; look at it before taking a new hash).
#include <string>
#include "SteelSceneFixture.h"
#include "rides/TrackPieceData.h"
#include "tests/FrameCheck.h"
#include "trackdraw/TrackPaintRows.h"

namespace {

constexpr uint8_t Base = 8;  // z 32, over land at z 16
constexpr uint8_t StandUp = 1, Mini = 4;

const TrackTraceCase ExpectedRoutines[] = {
    {"stand-up Level r0 lift", StandUp, 0, 0, 0, true,
     "withbox A0007529 (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "metal segment 4 type 0 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"stand-up Level r2 lift", StandUp, 0, 2, 0, true,
     "withbox A000756F (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "metal segment 4 type 0 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"stand-up StationFront r0", StandUp, 1, 0, 0, false,
     "withbox A00075C9 (0,0) z+0 32x20x1 box (0,6,z+3)\n"
     "parent 200091CA (0,0) z+0 32x32x1\n"
     "metal segment 5 type 0 z+0 extra 0\n"
     "metal segment 8 type 0 z+0 extra 0\n"
     "block 1FF\n"
     "tunnel A z+0 kind 6\n"
     "parent 200091A4 (0,0) z+9 32x8x1\n"
     "parent 200091AC (0,24) z+9 32x8x1\n"
     "parent 2000919A (0,31) z+11 32x1x7\n"
     "raise 32\n"},
    {"stand-up SlopeUpToSteepSlopeUp r1 lift", StandUp, 7, 1, 0, true,
     "withbox A0007532 (0,0) z+0 20x32x3 box (6,0,z+0)\n"
     "withbox A0007543 (0,0) z+0 1x32x26 box (27,0,z+0)\n"
     "metal segment 4 type 0 z+0 extra 0\n"
     "block 130\n"
     "tunnel B z+24 kind 2\n"
     "raise 72\n"},
    {"stand-up VerticalLoopLeft tile 0 r0", StandUp, 40, 0, 0, false,
     "parent A0007571 (0,0) z+0 32x32x3\n"
     "metal segment 4 type 0 z+0 extra 8\n"
     "block 1FF\n"
     "tunnel A z-8 kind 1\n"
     "raise 56\n"},
    {"mini Level r0 lift", Mini, 0, 0, 0, true,
     "withbox A0007A07 (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "metal segment 4 type 1 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 32\n"},
    {"mini Level r1", Mini, 0, 1, 0, false,
     "withbox A000799E (0,0) z+0 20x32x3 box (6,0,z+0)\n"
     "metal segment 4 type 2 z+0 extra 0\n"
     "block 130\n"
     "tunnel B z+0 kind 0\n"
     "raise 32\n"},
    {"mini LevelToSteepSlopeUp r0 lift", Mini, 62, 0, 0, true,
     "withbox A0007A59 (0,0) z+0 32x20x3 box (0,6,z+0)\n"
     "metal segment 4 type 1 z+0 extra 0\n"
     "block 0D0\n"
     "tunnel A z+0 kind 0\n"
     "raise 64\n"},
    {"mini StationFront r1", Mini, 1, 1, 0, false,
     "withbox 200091CD (0,0) z-2 28x32x1 box (2,0,z+0)\n"
     "child A0007A92 (6,0) z+0 20x32x1 box (6,0,z+0)\n"
     "metal segment 6 type 3 z+0 extra 0\n"
     "metal segment 7 type 3 z+0 extra 0\n"
     "block 1FF\n"
     "tunnel B z+0 kind 6\n"
     "parent 20009195 (0,0) z+5 8x32x1\n"
     "parent 20009193 (24,0) z+5 8x32x1\n"
     "parent 200091AB (31,0) z+7 1x32x7\n"
     "parent 200091A9 (0,31) z+7 8x1x7\n"
     "raise 32\n"},
    {"mini DiagonalLevel tile 3 r1", Mini, 141, 1, 3, false,
     "withbox A0007A96 (-16,-16) z+0 32x32x3 box (-16,-16,z+0)\n"
     "metal segment 0 type 2 z+0 extra 0\n"
     "block 071\n"
     "raise 32\n"},
};

class StandUpMiniDrawTest : public TrackDrawTest {};

TEST_F(StandUpMiniDrawTest, RoutinesComeOutStepByStep) { TracesExpect(ExpectedRoutines); }

}  // namespace

TEST(StandUpMiniFrameTest, ScenesMatchTheirHashes) {
    // A station, a lift up a slope and level track heading -x on both; the
    // stand-up coaster's vertical loop and half corkscrew, the mini coaster's
    // curve and direct level-to-steep piece beside them.
    const std::vector<SteelScenePiece> common = {
        {72, 66, 2, 0, 8, false}, {71, 66, 3, 0, 8, false}, {70, 66, 1, 0, 8, false}, {69, 66, 0, 0, 8, true},
        {68, 66, 6, 0, 8, true},  {67, 66, 4, 0, 10, true}, {66, 66, 9, 0, 14, true}, {65, 66, 0, 0, 16, false},
    };
    std::vector<SteelScenePiece> standUp = common, mini = common;
    standUp.insert(standUp.end(), {{64, 66, 40, 0, 16, false}, {62, 60, 58, 0, 8, false}, {68, 60, 42, 1, 8, false}});
    mini.insert(mini.end(), {{68, 60, 16, 1, 8, false}, {62, 60, 62, 0, 8, true}, {64, 66, 0, 0, 16, false}});
    const int w = 480, h = 420;
    const struct {
        uint8_t rideType;
        const std::vector<SteelScenePiece>* pieces;
        uint64_t expected[2];  // rotations 0, 1
    } cases[] = {
        {StandUp, &standUp, {0x70db198dcd155d0aull, 0x4b37c99cb7250ee0ull}},
        {Mini, &mini, {0xaeef0024a666eed9ull, 0xc3731044b1de734full}},
    };
    for (const auto& c : cases) {
        SteelScene scene(c.rideType, *c.pieces);
        for (uint8_t rotation = 0; rotation < 2; ++rotation) {
            gViewRotation = rotation;
            std::vector<uint8_t> frame = scene.Frame(w, h, 67, 64);
            FrameHashExpect("StandUpMiniFrame" + std::to_string(c.rideType) + "_" + std::to_string(rotation), w, h,
                            frame, scene.FrameWithoutTrack(w, h, 67, 64), c.expected[rotation]);
        }
    }
}
