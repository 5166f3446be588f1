// A small path scene drawn from the stand-in images through the whole
// viewport painter, checked by a hash of the frame (tests/HashRecord.h).
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include "tests/FrameCheck.h"
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "datagen/Datagen.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "render/ImageData.h"
#include "render/Paint.h"
#include "render/ViewportPaint.h"
#include "ui/Tool.h"
#include "world/Footpath.h"
#include "engine/PathElement.h"
#include "world/Surface.h"
#include "world/MapInit.h"

namespace {

// Land stands in: flat, drawn as nothing, but marked drawn so paths rise on it.
void TestLandPaint(MapElement& element, uint8_t, int32_t z) {
    // This leaves the tile state as the real land painter would: the land flag set, the surface
    // marked painted, and each support segment at z with the tile's slope.
    gTilePaintFlags |= 1;
    gSurfacePainted = true;
    for (SupportSegment& s : gSupportSegments) s = {(uint16_t)z, SurfaceSlopeGet(element)};
    gSupportBaseHeight = {(uint16_t)z, SurfaceSlopeGet(element)};
}

// Fixture that builds a 12×12 flat patch with paths and entrances on it and paints the whole
// viewport from them. Its surface painter is swapped for TestLandPaint for the duration of the
// test.
class PathSceneTest : public ::testing::Test {
protected:
    // This holds the first seven painter slots, copied in SetUp and written back in TearDown so
    // later tests get the real painters.
    ElementPainter saved[7];
    void SetUp() override {
        std::memset(&gGameState, 0, sizeof gGameState);
        ASSERT_TRUE(StandInImagesLoad());
        MapInit();
        SpritesReset();
        gMapSelection = MapSelection{};
        std::memcpy(saved, ElementPaintTable, sizeof saved);
        ElementPaintTable[MapElementTypeSurface] = TestLandPaint;
        // Tiles 60 to 71 on both axes are set to height 8, slope 0 and water level 0, giving a
        // flat dry patch under the whole scene.
        for (int ty = 60; ty < 72; ty++)
            for (int tx = 60; tx < 72; tx++) {
                MapElement* s = MapGetTileElements(tx * 32, ty * 32);
                s->baseHeight = s->clearanceHeight = 8;
                SurfaceSlopeSet(*s, 0);
                SurfaceWaterLevelSet(*s, 0);
            }
        // A tarmac crossing with lamps, a queue with a banner, a raised run and a ramp.
        Path(64, 64, 8, 1, 0x0F, 0);
        Path(63, 64, 8, 1, 0x05, 0, 1);
        Path(65, 64, 8, 1, 0x05, 0, 4);
        Path(64, 63, 8, 0, 0x0A, 0);
        PathBannerSet(*Path(64, 62, 8, 0, 0x08, 0), true);
        Path(64, 65, 8, 1, 0x0A, 0x04 | 1);
        // These tiles sit at base 12, four above the land at 8, so they are drawn raised off the
        // ground.
        Path(64, 66, 12, 1, 0x0A, 0, 3);
        Path(64, 67, 12, 5, 0x4C, 0);
        Path(65, 67, 12, 5, 0x01, 0, 3);
        // The park entrance across the crossing's far arm, a ride entrance and exit beside it.
        Entrance(67, 64, 2, 0, 0);
        Entrance(67, 63, 2, 1, 0);
        Entrance(67, 65, 2, 2, 0);
        // Joins the crossing's east arm to the middle part of the park entrance.
        Path(66, 64, 8, 1, 0x05, 0);
        Entrance(62, 66, 0, 0, 1);
        Entrance(62, 67, 1, 0, 3);
    }
    void TearDown() override {
        // Frame changes gViewRotation, so it is put back to 0 along with the painters and the
        // images.
        std::memcpy(ElementPaintTable, saved, sizeof saved);
        ImageDataUnload();
        gViewRotation = 0;
    }
    static MapElement* Path(int tx, int ty, uint8_t base, uint8_t type, uint8_t edgesCorners, uint8_t slope,
                            uint8_t addition = 0) {
        // Clearance is base + 4, and data[0] packs type and slope as in the painting fixture.
        // data[3] becomes 0x0F only when addition is 3 and 0xFF otherwise.
        MapElement* e = MapElementInsert(tx * 32, ty * 32, base, 0x0F);
        EXPECT_NE(e, nullptr);
        e->typeDirection = MapElementTypePath << 2;
        e->clearanceHeight = (uint8_t)(base + 4);
        e->data[0] = (uint8_t)(type << 4 | slope);
        e->data[1] = addition;
        e->data[2] = edgesCorners;
        e->data[3] = addition == 3 ? 0x0F : 0xFF;
        return e;
    }
    static void Entrance(int tx, int ty, uint8_t kind, uint8_t part, uint8_t direction) {
        // Every entrance stands at base 8 with clearance 32. The ASSERT_NE returns from this
        // helper only, not from SetUp.
        MapElement* e = MapElementInsert(tx * 32, ty * 32, 8, 0x0F);
        ASSERT_NE(e, nullptr);
        e->typeDirection = (uint8_t)(MapElementTypeEntrance << 2 | direction);
        e->clearanceHeight = 8 + 24;
        e->data[0] = kind;
        e->data[1] = part;
        e->data[2] = 0;
        e->data[3] = 0xFF;
    }
    // The scene at zoom 0 in a rotation, as screen pixels.
    static std::vector<uint8_t> Frame(uint8_t rotation, int w, int h) {
        gViewRotation = rotation;
        // The projection point is the middle of tile (64, 64), world (2064, 2064), at height 40.
        const ViewPoint centre = ViewProject(64 * 32 + 16, 64 * 32 + 16, 40, rotation);
        // The view is offset by half its size so that point lands at the centre. With w = 320 the
        // left edge is centre.x − 160. Supports are drawn invisible.
        Viewport vp{(uint16_t)w, (uint16_t)h, 0, 0, (int16_t)(centre.x - w / 2), (int16_t)(centre.y - h / 2),
                    (uint16_t)w, (uint16_t)h, 0, ViewFlagInvisibleSupports};
        // The buffer starts all zero, and 320 × 240 gives 76,800 bytes.
        std::vector<uint8_t> pixels((size_t)w * h, 0);
        DrawTarget screen{pixels.data(), 0, 0, (uint16_t)w, (uint16_t)h, 0, 0};
        ViewportPaint(vp, screen);
        return pixels;
    }
};

TEST_F(PathSceneTest, FrameHashInEveryRotation) {
    const uint64_t expected[4] = {0x2b205defca948e4bull, 0x6e51f6d3dc7823deull, 0xd47d7cecce7e9631ull,
                                  0x5ad504834d9ac314ull};
    constexpr int W = 320, H = 240;
    for (uint8_t r = 0; r < 4; r++) {
        SCOPED_TRACE(r);
        // Each rotation gets two frames: the full scene, and a bare one painted with path and
        // entrance elements left out. Both go to FrameHashExpect under the name "PathScene_r" plus
        // the rotation, with that rotation's expected hash.
        const std::vector<uint8_t> pixels = Frame(r, W, H);
        const std::vector<uint8_t> bare =
            FrameWithoutElements({MapElementTypePath, MapElementTypeEntrance}, [&] { return Frame(r, W, H); });
        FrameHashExpect("PathScene_r" + std::to_string(r), W, H, pixels, bare, expected[r]);
    }
}

}  // namespace
