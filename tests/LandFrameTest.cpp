// A whole frame of generated land, compared by hash; a PNG of the frame is
// written next to the build on a mismatch.
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include "tests/FrameCheck.h"
#include <cstring>
#include <string>
#include <vector>
#include "render/PngWrite.h"
#include "datagen/Datagen.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "render/ImageData.h"
#include "render/Paint.h"
#include "render/ViewportPaint.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "world/MapInit.h"
#include "world/Surface.h"

namespace {


struct LandScene {
    LandScene() {
        EXPECT_TRUE(StandInImagesLoad());
        std::memset(&gGameState, 0, sizeof gGameState);
        gGameState.randomState[0] = 0x5C4A0000u;
        gGameState.randomState[1] = 0x0000B17Eu;
        SpritesReset();
        MapInit();
        DatagenLandShape(0);
        gGameState.weather.gloom = 0;
        gMapSelection = MapSelection{};
        gViewRotation = 0;
    }
    ~LandScene() { ImageDataUnload(); }
    // The frame of a width x height view centred on world (x, y, z).
    std::vector<uint8_t> Frame(int width, int height, uint8_t zoom, int32_t x, int32_t y, int32_t z, uint16_t flags = 0) {
        std::vector<uint8_t> screen((size_t)width * (size_t)height, 0);
        DrawTarget target{screen.data(), 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        Viewport vp{(uint16_t)width, (uint16_t)height, 0, 0, 0, 0, (uint16_t)(width << zoom), (uint16_t)(height << zoom), zoom, flags};
        ViewPoint at = ViewportCentreOn(vp, x, y, z);
        vp.viewX = (int16_t)at.x;
        vp.viewY = (int16_t)at.y;
        ViewportPaint(vp, target);
        return screen;
    }
};


}  // namespace

TEST(LandFrameTest, GeneratedLandAtZoomZeroMatchesItsHash) {
    LandScene scene;
    const int w = 320, h = 240;
    // Over the lake's west shore, where the land slopes to the water, in each rotation.
    const uint64_t expected[4] = {0x3971b5c01dea0de9ull, 0x4b4703431cf24bc1ull, 0xff1c2414db4d38e7ull,
                                  0x93824b9d93e9d234ull};
    for (uint8_t rotation = 0; rotation < 4; ++rotation) {
        gViewRotation = rotation;
        std::vector<uint8_t> frame = scene.Frame(w, h, 0, 93 * 32, 60 * 32, 80);
        const std::vector<uint8_t> bare = FrameWithoutElements(
            {MapElementTypeSurface}, [&] { return scene.Frame(w, h, 0, 93 * 32, 60 * 32, 80); });
        FrameHashExpect("LandFrame" + std::to_string(rotation), w, h, frame, bare, expected[rotation]);
    }
    gViewRotation = 0;
}

// A whole view keeps what it read of the land while its columns paint; the
// next view must read it again.
TEST(LandFrameTest, LandLoweredBetweenTwoViewsShowsInTheSecond) {
    LandScene scene;
    const int w = 160, h = 120;
    auto flat = [](int tx, int ty, uint8_t base) {
        MapElement* e = SurfaceFind(tx * 32, ty * 32);
        ASSERT_NE(e, nullptr);
        e->baseHeight = e->clearanceHeight = base;
        SurfaceSlopeSet(*e, 0);
        SurfaceWaterLevelSet(*e, 0);
    };
    for (int ty = 62; ty <= 66; ++ty)
        for (int tx = 62; tx <= 66; ++tx) flat(tx, ty, 16);
    std::vector<uint8_t> before = scene.Frame(w, h, 0, 64 * 32 + 16, 64 * 32 + 16, 64);
    // A pit: the faces of the tiles around it come from their neighbour.
    flat(64, 64, 4);
    std::vector<uint8_t> after = scene.Frame(w, h, 0, 64 * 32 + 16, 64 * 32 + 16, 64);
    PaintSessionReset();  // a session of its own reads the land afresh
    std::vector<uint8_t> fresh = scene.Frame(w, h, 0, 64 * 32 + 16, 64 * 32 + 16, 64);
    EXPECT_NE(Fnv1a(before), Fnv1a(after));
    EXPECT_EQ(Fnv1a(after), Fnv1a(fresh));
}
