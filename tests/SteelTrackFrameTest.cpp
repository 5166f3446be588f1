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
        {15, {0x5b12eea63e5da166ull, 0xeae7672095d0dceaull, 0x18d8bed51d780d38ull}},
        {19, {0x4d95b116830f6b04ull, 0x382553b84feac7ecull, 0x9f4a4001c78816fcull}},
    };
    const uint8_t rotations[3] = {0, 1, 3};
    for (const auto& c : cases) {
        SteelScene scene(c.rideType, SteelPieces);
        for (int i = 0; i < 3; ++i) {
            gViewRotation = rotations[i];
            std::vector<uint8_t> frame = scene.Frame(w, h);
            FrameHashExpect("SteelFrame" + std::to_string(c.rideType) + "_" + std::to_string(rotations[i]), w, h,
                            frame, c.expected[i]);
        }
    }
}
