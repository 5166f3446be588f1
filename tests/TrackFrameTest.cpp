// A small wooden coaster on generated images, framed in every rotation and
// zoom and compared by hash; a PNG of a differing frame is written next to
// the build.
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include "tests/FrameCheck.h"
#include <cstring>
#include <string>
#include <vector>
#include "render/PngWrite.h"
#include "TrackPaintFixture.h"
#include "datagen/Datagen.h"
#include "render/ViewportPaint.h"
#include "world/Surface.h"
#include "world/MapInit.h"

namespace {


// Builds the world in its constructor and puts back the track painter and view rotation in its
// destructor, so one instance per test keeps later tests unaffected.
struct CoasterScene {
    ElementPainter saved;
    CoasterScene() {
        EXPECT_TRUE(StandInImagesLoad());
        // Game state is zeroed before MapInit so the map starts from nothing left by earlier
        // tests.
        std::memset(&gGameState, 0, sizeof gGameState);
        SpritesReset();
        MapInit();
        // Dry land: a new map's low land is under water.
        for (int ty = 0; ty < MapSize; ++ty)
            for (int tx = 0; tx < MapSize; ++tx)
                if (MapElement* s = SurfaceFind(tx * 32, ty * 32)) SurfaceWaterLevelSet(*s, 0);
        // No gloom, no selection and rotation 0, so the frames depend only on the rotation and
        // zoom each loop step sets.
        gGameState.weather.gloom = 0;
        gMapSelection = MapSelection{};
        gViewRotation = 0;
        // Flat grass at z 16 under and around the ride.
        for (int ty = 56; ty <= 72; ++ty)
            for (int tx = 52; tx <= 78; ++tx) LandPaintTest::LandSet(tx, ty, 4, 0);
        // The current track painter is saved so the destructor can restore it after TrackTestPaint
        // has drawn the scene.
        saved = ElementPaintTable[MapElementTypeTrack];
        ElementPaintTable[MapElementTypeTrack] = TrackTestPaint;
        Ride& ride = gGameState.rides[0];
        ride.type = 0;
        ride.trackMainColour = 7;
        ride.trackAdditionalColour = 18;
        ride.supportsColour = 24;
        // Every station entrance and exit is set to 0xFFFF first. Then exit 0 is packed as x in
        // the low byte and y in the high byte, giving tile (69, 63).
        for (int s = 0; s < 4; ++s) ride.stationEntrances[s] = ride.stationExits[s] = 0xFFFF;
        ride.stationExits[0] = (uint16_t)(69 | 63 << 8);
        // Heading -x from the station: a lift hill up to a photo section and brakes.
        const struct {
            int x;
            uint8_t piece, base;
            bool lift;
        } pieces[] = {
            {70, 2, 8, false},  {69, 3, 8, false},   {68, 1, 8, false},   {67, 0, 8, true},
            {66, 6, 8, true},   {65, 4, 10, true},   {64, 9, 14, true},   {63, 0, 16, false},
            {62, 114, 16, false}, {61, 99, 16, false}, {60, 18, 16, false}, {59, 32, 16, false},
        };
        // Each piece sits on tile row 64 at its own base. For example, the lift entry {65, 4, 10}
        // goes at x 65·32 = 2080 with base 10, which is z 40. Its type byte is the track type
        // shifted left by 2, direction 0, plus 0x80 for a lift.
        for (const auto& p : pieces) {
            MapElement* e = MapElementInsert(p.x * 32, 64 * 32, p.base, 0x0F);
            EXPECT_NE(e, nullptr);
            e->typeDirection = (uint8_t)(MapElementTypeTrack << 2 | (p.lift ? 0x80 : 0));
            e->clearanceHeight = (uint8_t)(p.base + 6);
            e->data[0] = p.piece;
            e->data[1] = p.piece == 1 ? 0x80 : 0;
        }
    }
    // The destructor restores the painter, unloads the images and resets the rotation, so tests
    // after this one draw as usual.
    ~CoasterScene() {
        ElementPaintTable[MapElementTypeTrack] = saved;
        ImageDataUnload();
        gViewRotation = 0;
    }
    // The viewport covers the screen size shifted by zoom in view units. At zoom 2, a 320×200
    // screen spans 1280×800. The view is centred on tile (65, 64) at z 48, the middle of the lift.
    std::vector<uint8_t> Frame(int width, int height, uint8_t zoom) {
        std::vector<uint8_t> screen((size_t)width * (size_t)height, 0);
        DrawTarget target{screen.data(), 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        Viewport vp{(uint16_t)width, (uint16_t)height, 0, 0, 0, 0, (uint16_t)(width << zoom), (uint16_t)(height << zoom),
                    zoom, 0};
        ViewPoint at = ViewportCentreOn(vp, 65 * 32, 64 * 32, 48);
        vp.viewX = (int16_t)at.x;
        vp.viewY = (int16_t)at.y;
        ViewportPaint(vp, target);
        return screen;
    }
};


}  // namespace

TEST(TrackFrameTest, WoodenCoasterSceneMatchesItsHashes) {
    CoasterScene scene;
    const int w = 320, h = 200;
    const uint64_t expected[4][3] = {
        {0x44c75fa75c826144ull, 0x458b78d965fbcf8bull, 0x6ef38fdaa3f07919ull},
        {0x4e9eb80c658c69b1ull, 0xee1f383a4be6ba10ull, 0x38823aadaabecf62ull},
        {0x8df49a306a37a8d0ull, 0x452e2773e5d96d8dull, 0xd76140450285716cull},
        {0xab98cfd405d8af26ull, 0x243f4066a35fad16ull, 0xe7c3d884f1981759ull},
    };
    // There are 4 rotations × 3 zooms, so 12 frames, each checked against its own hash. The bare
    // frame, with track elements removed, goes along so FrameHashExpect can tell the track's
    // pixels from the ground.
    for (uint8_t rotation = 0; rotation < 4; ++rotation)
        for (uint8_t zoom = 0; zoom < 3; ++zoom) {
            gViewRotation = rotation;
            std::vector<uint8_t> frame = scene.Frame(w, h, zoom);
            const std::vector<uint8_t> bare =
                FrameWithoutElements({MapElementTypeTrack}, [&] { return scene.Frame(w, h, zoom); });
            FrameHashExpect("TrackFrame" + std::to_string(rotation) + std::to_string(zoom), w, h, frame, bare,
                            expected[rotation][zoom]);
        }
}
