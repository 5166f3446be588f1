// A few steel coaster pieces on generated images, framed in a few rotations
// and compared by hash; a PNG of a differing frame is written next to the
// build. To take new hashes after a deliberate change, run the test, look at
// the written PNGs and copy the printed hashes in.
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

struct SteelScene {
    Bytes index, pixels;
    ElementPainter saved;
    explicit SteelScene(uint8_t rideType) {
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
        ride.type = rideType;
        ride.trackMainColour = 1;
        ride.trackAdditionalColour = 18;
        ride.supportsColour = 24;
        for (int s = 0; s < 4; ++s) ride.stationEntrances[s] = ride.stationExits[s] = 0xFFFF;
        // A station and a lift heading -x, a vertical loop beyond, a small
        // helix and a half corkscrew beside them.
        const struct {
            int x, y;
            uint8_t piece, direction, base;
            bool lift;
        } pieces[] = {
            {72, 66, 2, 0, 8, false}, {71, 66, 3, 0, 8, false}, {70, 66, 1, 0, 8, false}, {69, 66, 0, 0, 8, true},
            {68, 66, 6, 0, 8, true},  {67, 66, 4, 0, 10, true}, {66, 66, 9, 0, 14, true}, {65, 66, 0, 0, 16, false},
            {64, 66, 40, 0, 16, false}, {68, 60, 87, 1, 8, false}, {62, 60, 58, 0, 8, false},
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
    ~SteelScene() {
        ElementPaintTable[MapElementTypeTrack] = saved;
        ImageDataUnload();
        gViewRotation = 0;
    }
    std::vector<uint8_t> Frame(int width, int height) {
        std::vector<uint8_t> screen((size_t)width * (size_t)height, 0);
        DrawTarget target{screen.data(), 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        Viewport vp{(uint16_t)width, (uint16_t)height, 0, 0, 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        ViewPoint at = ViewportCentreOn(vp, 65 * 32, 63 * 32, 100);
        vp.viewX = (int16_t)at.x;
        vp.viewY = (int16_t)at.y;
        ViewportPaint(vp, target);
        return screen;
    }
};

}  // namespace

TEST(SteelTrackFrameTest, SteelPiecesMatchTheirHashes) {
    const int w = 480, h = 420;
    const struct {
        uint8_t rideType;
        uint64_t expected[3];  // rotations 0, 1, 3
    } cases[] = {
        {15, {0x86bc95aea1b6b2aeull, 0x86de0994fdd20ad1ull, 0x354a816d6165f039ull}},
        {19, {0xb5304d9bae6f7f2eull, 0xefb284ea6e619ad3ull, 0xedf7e83840354b55ull}},
    };
    const uint8_t rotations[3] = {0, 1, 3};
    for (const auto& c : cases) {
        SteelScene scene(c.rideType);
        for (int i = 0; i < 3; ++i) {
            gViewRotation = rotations[i];
            std::vector<uint8_t> frame = scene.Frame(w, h);
            uint64_t got = Fnv1a(frame);
            if (got != c.expected[i]) {
                ADD_FAILURE() << "ride type " << (int)c.rideType << " rotation " << (int)rotations[i] << std::hex
                              << ": hash 0x" << got;
                FrameWrite("SteelFrame" + std::to_string(c.rideType) + "_" + std::to_string(rotations[i]), w, h, frame);
            }
        }
    }
}
