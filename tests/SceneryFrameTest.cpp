// A scene with every scenery family on generated images (trees, shrubs on
// quarters, a flower bed, a fountain, statues, a chess piece, fences and
// walls on flat and sloped land, a colonnade and a coloured house), framed in
// every rotation and compared by hash; a PNG of a differing frame is written
// next to the build.
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "datagen/Datagen.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "game/GameCommandTable.h"
#include "render/ImageData.h"
#include "render/Paint.h"
#include "render/ViewportPaint.h"
#include "tests/FrameCheck.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "world/LargeScenery.h"
#include "world/SceneryWindow.h"
#include "world/SmallScenery.h"
#include "world/Surface.h"
#include "world/Wall.h"

namespace {

constexpr uint8_t Land = 8;
constexpr uint16_t Apply = GameCommandFlagApply;

struct SceneryScene {
    SceneryScene() {
        EXPECT_TRUE(StandInImagesLoad());
        std::memset(&gGameState, 0, sizeof gGameState);
        static const MapElement flat = {0x00, MapElementFlagLast, Land, Land, {0, 0, 0, SurfaceLandOwned}};
        for (int i = 0; i < MapTileCount; ++i) gGameState.elementPool[i] = flat;
        for (int i = MapTileCount; i < ElementPoolSize; ++i) std::memset(&gGameState.elementPool[i], 0xFF, 8);
        EXPECT_TRUE(MapRebuildTileIndex());
        SpritesReset();
        GameCommandTableInstall();
        gGameCommandNesting = 0;
        gPauseFlags = 0;
        gGameState.park.cash = 1000000;
        gMapSelection = MapSelection{};
        gViewRotation = 0;
        gSceneryWindow.rotation = 1;
        gGameState.randomState[0] = 0x1234u;
        gGameState.randomState[1] = 0x5678u;
        Build();
        SpritesReset();  // no floating costs over the scene
    }
    ~SceneryScene() { ImageDataUnload(); }

    static void Small(int tx, int ty, uint8_t q, uint8_t type) {
        SmallSceneryPlaceParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), q, type};
        EXPECT_NE(GameCommandExecute(GameCommandSmallSceneryPlace, Apply, &p), GameCommandFailure)
            << int(type) << " error text " << gGameCommandErrorText;
    }
    static void Wall(int tx, int ty, uint8_t edge, uint8_t type, uint8_t colour = 0) {
        WallPlaceParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), edge, type, colour};
        EXPECT_NE(GameCommandExecute(GameCommandWallPlace, Apply, &p), GameCommandFailure) << int(type);
    }
    static void Large(int tx, int ty, uint8_t type, uint8_t d, uint8_t c0, uint8_t c1) {
        LargeSceneryPlaceParams p{(int16_t)(tx * 32), (int16_t)(ty * 32), type, d, {c0, c1}};
        EXPECT_NE(GameCommandExecute(GameCommandLargeSceneryPlace, Apply, &p), GameCommandFailure) << int(type);
    }

    void Build() {
        // A raised, sloped tile for a wall that climbs.
        MapElement* slope = MapGetTileElements(66 * 32, 60 * 32);
        SurfaceSlopeSet(*slope, 0x03);
        Small(60, 60, 0, 0);     // broadleaf tree
        Small(61, 60, 0, 15);    // conifer
        Small(62, 60, 0, 54);    // palm
        for (uint8_t q = 0; q < 4; q++) Small(63, 60, q, (uint8_t)(59 + q));  // shrubs and bushes
        Small(64, 60, 0, 57);    // flower bed
        Small(60, 62, 0, 43);    // elephant fountain
        Small(61, 62, 0, 51);    // unicorn statue
        Small(62, 62, 1, 135);   // white king
        Small(62, 62, 3, 98);    // toadstool
        Small(63, 62, 0, 85);    // roman column
        for (int x = 60; x < 66; x++) Wall(x, 64, 1, (uint8_t)(x < 63 ? 0 : 4));  // mesh fence, hedge
        Wall(64, 62, 0, 25, 12);  // coloured brick wall
        Wall(66, 60, 0, 28);      // stone wall on the slope
        Wall(66, 60, 1, 12);      // wooden fence on the slope
        Large(58, 56, 4, 0, 6, 0x19);  // colonnade
        Large(63, 56, 3, 1, 18, 4);    // house in two colours
    }

    std::vector<uint8_t> Frame(int width, int height, int32_t x, int32_t y, int32_t z) {
        std::vector<uint8_t> screen((size_t)width * (size_t)height, 0);
        DrawTarget target{screen.data(), 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        Viewport vp{(uint16_t)width, (uint16_t)height, 0, 0, 0, 0, (uint16_t)width, (uint16_t)height, 0, 0};
        ViewPoint at = ViewportCentreOn(vp, x, y, z);
        vp.viewX = (int16_t)at.x;
        vp.viewY = (int16_t)at.y;
        ViewportPaint(vp, target);
        return screen;
    }
};

}  // namespace

TEST(SceneryFrameTest, EveryFamilyInFourRotationsMatchesItsHash) {
    SceneryScene scene;
    const int w = 400, h = 300;
    const uint64_t expected[4] = {0xc7670364b35b67d2ull, 0xbabab382d1d1232dull, 0x39230be212666f41ull,
                                  0x7734060381503b47ull};
    for (uint8_t rotation = 0; rotation < 4; ++rotation) {
        gViewRotation = rotation;
        std::vector<uint8_t> frame = scene.Frame(w, h, 62 * 32 + 16, 60 * 32, 48);
        const std::vector<uint8_t> bare =
            FrameWithoutElements({MapElementTypeSmallScenery, MapElementTypeWall, MapElementTypeLargeScenery},
                                 [&] { return scene.Frame(w, h, 62 * 32 + 16, 60 * 32, 48); });
        FrameHashExpect("SceneryFrame" + std::to_string(rotation), w, h, frame, bare, expected[rotation]);
    }
    gViewRotation = 0;
}
