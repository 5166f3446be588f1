// The steel, mine train, suspended and inverted coasters' pieces on
// generated images, framed in rotations 0, 1 and 3 and compared by hash
// (tests/HashRecord.h): one scene a row.
#include <gtest/gtest.h>
#include "tests/FrameCheck.h"
#include <string>
#include <vector>
#include "SteelSceneFixture.h"

namespace {

// A station and a lift heading -x, a vertical loop beyond, a small
// helix and a half corkscrew beside them.
const std::vector<SteelScenePiece> SteelPieces = {
    {72, 66, 2, 0, 8, false}, {71, 66, 3, 0, 8, false}, {70, 66, 1, 0, 8, false}, {69, 66, 0, 0, 8, true},
    {68, 66, 6, 0, 8, true},  {67, 66, 4, 0, 10, true}, {66, 66, 9, 0, 14, true}, {65, 66, 0, 0, 16, false},
    {64, 66, 40, 0, 16, false}, {68, 60, 87, 1, 8, false}, {62, 60, 58, 0, 8, false},
};

// A station and a lift hill heading -x into a small curve; a small helix, a steep climb, a curve to the diagonal and diagonal slopes up and
// down beside them.
const std::vector<SteelScenePiece> MineTrainPieces = {
    {72, 66, 2, 0, 8, false}, {71, 66, 3, 0, 8, false},  {70, 66, 1, 0, 8, false},
    {69, 66, 0, 0, 8, true},  {68, 66, 6, 0, 8, true},   {67, 66, 4, 0, 10, true},
    {66, 66, 9, 0, 14, true}, {65, 66, 0, 0, 16, false}, {64, 66, 42, 0, 16, false},
    {68, 60, 87, 1, 8, false}, {74, 60, 5, 1, 8, false}, {60, 60, 133, 0, 8, false},
    {60, 66, 142, 0, 8, false}, {60, 70, 148, 2, 8, false},
};

// A station and a lift heading -x, a curve beyond; the suspended coaster
// adds an S-bend, the inverted coaster an in-line twist and a half loop.
const std::vector<SteelScenePiece> HangingPieces = {
    {72, 66, 2, 0, 8, false}, {71, 66, 3, 0, 8, false}, {70, 66, 1, 0, 8, false}, {69, 66, 0, 0, 8, true},
    {68, 66, 6, 0, 8, true},  {67, 66, 4, 0, 10, true}, {66, 66, 9, 0, 14, true}, {65, 66, 0, 0, 16, false},
    {64, 66, 16, 0, 16, false},
};
std::vector<SteelScenePiece> With(std::vector<SteelScenePiece> pieces, std::initializer_list<SteelScenePiece> more) {
    pieces.insert(pieces.end(), more);
    return pieces;
}
const std::vector<SteelScenePiece> SuspendedPieces = With(HangingPieces, {{70, 60, 38, 0, 8, false}});
const std::vector<SteelScenePiece> InvertedPieces =
    With(HangingPieces, {{70, 60, 52, 0, 8, false}, {62, 58, 56, 2, 8, false}});

struct FrameCase {
    const char* name;  // the hash's name: this, then the rotation
    uint8_t rideType;
    const std::vector<SteelScenePiece>* pieces;
    int width, height;
    // Hanging rides clear more above their elements and are framed lower.
    uint8_t mainColour, additionalColour, clearance;
    int cx, cy, cz;
    uint64_t expected[3];  // rotations 0, 1, 3
};

const FrameCase Cases[] = {
    {"SteelFrame15_", 15, &SteelPieces, 480, 420, 1, 18, 6, 65, 63, 100,
     {0x2fa0d89361517d4full, 0xb2d1ebefc1a0b5a1ull, 0xa486bfdc9058402aull}},
    {"SteelFrame19_", 19, &SteelPieces, 480, 420, 1, 18, 6, 65, 63, 100,
     {0x157a442f35a51fdbull, 0x0e5065599438faa7ull, 0x3570fe0e0afaa342ull}},
    {"MineTrainFrame_", 17, &MineTrainPieces, 560, 440, 1, 18, 6, 65, 64, 100,
     {0x0cb0b0fa93bb367dull, 0x3959d37c5874cb1cull, 0x245371f78a59e160ull}},
    {"HangingFrame2_", 2, &SuspendedPieces, 480, 420, 7, 14, 12, 68, 63, 40,
     {0x14496e7fdc1c23ceull, 0x8148c2bf3d93c7b1ull, 0xb6deb3e006c87c20ull}},
    {"HangingFrame3_", 3, &InvertedPieces, 480, 420, 7, 14, 12, 68, 63, 40,
     {0x4c8a9d8e55808d81ull, 0x85d8b52731a0315bull, 0x6d1eb3886a2a24e1ull}},
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class CoasterTrackFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CoasterTrackFrameTest, PiecesMatchTheirHashes) {
    const FrameCase& c = GetParam();
    const uint8_t rotations[3] = {0, 1, 3};
    SteelScene scene(c.rideType, *c.pieces, c.mainColour, c.additionalColour, c.clearance);
    for (int i = 0; i < 3; ++i) {
        gViewRotation = rotations[i];
        std::vector<uint8_t> frame = scene.Frame(c.width, c.height, c.cx, c.cy, c.cz);
        FrameHashExpect(c.name + std::to_string(rotations[i]), c.width, c.height, frame,
                        scene.FrameWithoutTrack(c.width, c.height, c.cx, c.cy, c.cz), c.expected[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Coasters, CoasterTrackFrameTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.size() - 1);  // without the trailing underscore
                         });

}  // namespace
