// A few suspended and inverted coaster pieces on generated images, framed in
// a few rotations and compared by hash (tests/HashRecord.h).
#include <gtest/gtest.h>
#include "tests/FrameCheck.h"
#include <string>
#include <vector>
#include "SteelSceneFixture.h"
#include "trackdraw/TrackPaintRows.h"


TEST(HangingTrackFrameTest, HangingPiecesMatchTheirHashes) {
    const int w = 480, h = 420;
    // A station and a lift heading -x, a curve beyond; the suspended coaster
    // adds an S-bend, the inverted coaster an in-line twist and a half loop.
    const std::vector<SteelScenePiece> common = {
        {72, 66, 2, 0, 8, false}, {71, 66, 3, 0, 8, false}, {70, 66, 1, 0, 8, false}, {69, 66, 0, 0, 8, true},
        {68, 66, 6, 0, 8, true},  {67, 66, 4, 0, 10, true}, {66, 66, 9, 0, 14, true}, {65, 66, 0, 0, 16, false},
        {64, 66, 16, 0, 16, false},
    };
    std::vector<SteelScenePiece> suspended = common, inverted = common;
    suspended.push_back({70, 60, 38, 0, 8, false});
    inverted.push_back({70, 60, 52, 0, 8, false});
    inverted.push_back({62, 58, 56, 2, 8, false});
    const struct {
        uint8_t rideType;
        const std::vector<SteelScenePiece>* pieces;
        uint64_t expected[3];  // rotations 0, 1, 3
    } cases[] = {
        {2, &suspended, {0x0943ef829837f290ull, 0x77af60150d9d99c0ull, 0x72eb3827f7f3b87cull}},
        {3, &inverted, {0x35cdf194cdff63a8ull, 0x08c902a30ff1784full, 0x2ae9b32f3b12ed3full}},
    };
    const uint8_t rotations[3] = {0, 1, 3};
    for (const auto& c : cases) {
        SteelScene scene(c.rideType, *c.pieces, 7, 14, 12);
        for (int i = 0; i < 3; ++i) {
            gViewRotation = rotations[i];
            std::vector<uint8_t> frame = scene.Frame(w, h, 68, 63, 40);
            FrameHashExpect("HangingFrame" + std::to_string(c.rideType) + "_" + std::to_string(rotations[i]), w, h,
                            frame, scene.FrameWithoutTrack(w, h, 68, 63, 40), c.expected[i]);
        }
    }
}
