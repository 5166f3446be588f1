// A mine train on generated images, framed in a few rotations and compared
// by hash; a PNG of a differing frame is written next to the build. To take
// new hashes after a deliberate change, run the test, look at the written
// PNGs and copy the printed hashes in.
#include <gtest/gtest.h>
#include "tests/FrameCheck.h"
#include <cstring>
#include <string>
#include <vector>
#include "TrackPaintFixture.h"
#include "datagen/Datagen.h"
#include "rides/TrackGeometry.h"
#include "render/ViewportPaint.h"

namespace {

struct MineTrainScene {
    Bytes index, pixels;
    ElementPainter saved;
    MineTrainScene() {
        DatagenImagesBuild(index, pixels);
        EXPECT_TRUE(ImageDataLoadFromMemory(index.data(), index.size(), pixels.data(), pixels.size()));
        std::memset(&gGameState, 0, sizeof gGameState);
        SpritesReset();
        MapInit();
        gGameState.weather.gloom = 0;
        gMapSelection = MapSelection{};
        gViewRotation = 0;
        for (int ty = 54; ty <= 74; ++ty)
            for (int tx = 52; tx <= 78; ++tx) LandPaintTest::LandSet(tx, ty, 4, 0);
        saved = ElementPaintTable[MapElementTypeTrack];
        ElementPaintTable[MapElementTypeTrack] = TrackTestPaint;
        Ride& ride = gGameState.rides[0];
        ride.type = 17;
        ride.trackMainColour = 1;
        ride.trackAdditionalColour = 18;
        ride.supportsColour = 24;
        for (int s = 0; s < 4; ++s) ride.stationEntrances[s] = ride.stationExits[s] = 0xFFFF;
        // A station and a lift hill heading -x into a small curve; a small
        // helix, a steep climb, a curve to the diagonal and diagonal slopes up and
        // down beside them.
        const struct {
            int x, y;
            uint8_t piece, direction, base;
            bool lift;
        } pieces[] = {
            {72, 66, 2, 0, 8, false}, {71, 66, 3, 0, 8, false},  {70, 66, 1, 0, 8, false},
            {69, 66, 0, 0, 8, true},  {68, 66, 6, 0, 8, true},   {67, 66, 4, 0, 10, true},
            {66, 66, 9, 0, 14, true}, {65, 66, 0, 0, 16, false}, {64, 66, 42, 0, 16, false},
            {68, 60, 87, 1, 8, false}, {74, 60, 5, 1, 8, false}, {60, 60, 133, 0, 8, false},
            {60, 66, 142, 0, 8, false}, {60, 70, 148, 2, 8, false},
        };
        for (const auto& p : pieces)
            for (uint8_t k = 0; k < 16; ++k) {
                const TrackBlock* b = TrackBlockGet(p.piece, k);
                if (b == nullptr) break;
                TrackPoint at = TrackRotate(b->x, b->y, p.direction);
                uint8_t base = (uint8_t)(p.base + b->z / 4);
                MapElement* e = MapElementInsert(p.x * 32 + at.x, p.y * 32 + at.y, base, 0x0F);
                if (e == nullptr) {
                    ADD_FAILURE() << "no room for piece " << int(p.piece);
                    return;
                }
                e->typeDirection = (uint8_t)(MapElementTypeTrack << 2 | p.direction | (p.lift ? 0x80 : 0));
                e->clearanceHeight = (uint8_t)(base + 6);
                e->data[0] = p.piece;
                e->data[1] = k;
            }
    }
    ~MineTrainScene() {
        ElementPaintTable[MapElementTypeTrack] = saved;
        ImageDataUnload();
        gViewRotation = 0;
    }
    std::vector<uint8_t> Frame(int width, int height) {
        std::vector<uint8_t> screen((size_t)width * (size_t)height, 0);
        DrawTarget target{screen.data(), 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        Viewport vp{(uint16_t)width, (uint16_t)height, 0, 0, 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        ViewPoint at = ViewportCentreOn(vp, 65 * 32, 64 * 32, 100);
        vp.viewX = (int16_t)at.x;
        vp.viewY = (int16_t)at.y;
        ViewportPaint(vp, target);
        return screen;
    }
};

}  // namespace

TEST(MineTrainTrackFrameTest, PiecesMatchTheirHashes) {
    const int w = 560, h = 440;
    const uint8_t rotations[3] = {0, 1, 3};
    const uint64_t expected[3] = {0x614ae0397e6b2f88ull, 0xf4fa3eb73552462aull, 0xd09f324e2bde9e94ull};
    MineTrainScene scene;
    for (int i = 0; i < 3; ++i) {
        gViewRotation = rotations[i];
        std::vector<uint8_t> frame = scene.Frame(w, h);
        uint64_t got = Fnv1a(frame);
        if (got != expected[i]) {
            ADD_FAILURE() << "rotation " << (int)rotations[i] << std::hex << ": hash 0x" << got;
            FrameWrite("MineTrainFrame_" + std::to_string(rotations[i]), w, h, frame);
        }
    }
}
