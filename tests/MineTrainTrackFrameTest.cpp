// A mine train on generated images, framed in a few rotations and compared
// by hash (tests/HashRecord.h).
#include <gtest/gtest.h>
#include "tests/FrameCheck.h"
#include <string>
#include <vector>
#include "SteelSceneFixture.h"

namespace {

// A station and a lift hill heading -x into a small curve; a small helix, a steep climb, a curve to the diagonal and diagonal slopes up and
// down beside them.
const std::vector<SteelScenePiece> MineTrainPieces = {
    {72, 66, 2, 0, 8, false}, {71, 66, 3, 0, 8, false},  {70, 66, 1, 0, 8, false},
    {69, 66, 0, 0, 8, true},  {68, 66, 6, 0, 8, true},   {67, 66, 4, 0, 10, true},
    {66, 66, 9, 0, 14, true}, {65, 66, 0, 0, 16, false}, {64, 66, 42, 0, 16, false},
    {68, 60, 87, 1, 8, false}, {74, 60, 5, 1, 8, false}, {60, 60, 133, 0, 8, false},
    {60, 66, 142, 0, 8, false}, {60, 70, 148, 2, 8, false},
};

}  // namespace

TEST(MineTrainTrackFrameTest, PiecesMatchTheirHashes) {
    const int w = 560, h = 440;
    const uint8_t rotations[3] = {0, 1, 3};
    const uint64_t expected[3] = {0xa7a9c6b54dad38dbull, 0x39303fb53592aa30ull, 0xce9797cc21652c4dull};
    SteelScene scene(17, MineTrainPieces);
    for (int i = 0; i < 3; ++i) {
        gViewRotation = rotations[i];
        std::vector<uint8_t> frame = scene.Frame(w, h, 65, 64);
        FrameHashExpect("MineTrainFrame_" + std::to_string(rotations[i]), w, h, frame,
                        scene.FrameWithoutTrack(w, h, 65, 64), expected[i]);
    }
}
