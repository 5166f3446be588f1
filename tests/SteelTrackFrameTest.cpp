// A few steel coaster pieces on generated images, framed in a few rotations
// and compared by hash (tests/HashRecord.h).
#include <gtest/gtest.h>
#include "tests/FrameCheck.h"
#include <string>
#include "SteelSceneFixture.h"

namespace {

// A station and a lift heading -x, a vertical loop beyond, a small
// helix and a half corkscrew beside them.
const std::vector<SteelScenePiece> SteelPieces = {
    {72, 66, 2, 0, 8, false}, {71, 66, 3, 0, 8, false}, {70, 66, 1, 0, 8, false}, {69, 66, 0, 0, 8, true},
    {68, 66, 6, 0, 8, true},  {67, 66, 4, 0, 10, true}, {66, 66, 9, 0, 14, true}, {65, 66, 0, 0, 16, false},
    {64, 66, 40, 0, 16, false}, {68, 60, 87, 1, 8, false}, {62, 60, 58, 0, 8, false},
};

}  // namespace

TEST(SteelTrackFrameTest, SteelPiecesMatchTheirHashes) {
    const int w = 480, h = 420;
    const struct {
        uint8_t rideType;
        uint64_t expected[3];  // rotations 0, 1, 3
    } cases[] = {
        {15, {0x0866ba981ea0c276ull, 0x08e31eb25d40b2e2ull, 0x404641974e5441a0ull}},
        {19, {0x54da85802b551c08ull, 0xa35677affd871784ull, 0xc2c052ce49a4ee30ull}},
    };
    const uint8_t rotations[3] = {0, 1, 3};
    for (const auto& c : cases) {
        SteelScene scene(c.rideType, SteelPieces);
        for (int i = 0; i < 3; ++i) {
            gViewRotation = rotations[i];
            std::vector<uint8_t> frame = scene.Frame(w, h);
            FrameHashExpect("SteelFrame" + std::to_string(c.rideType) + "_" + std::to_string(rotations[i]), w, h,
                            frame, scene.FrameWithoutTrack(w, h), c.expected[i]);
        }
    }
}
