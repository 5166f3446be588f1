// Tests of the periodic tile updater: one visit of every tile a cycle, grass
// growth and small scenery's age.
#include <gtest/gtest.h>
#include <vector>
#include "world/TileUpdater.h"
#include "tests/PathFixture.h"

namespace {

class TileUpdater : public PathFixture {
protected:
    // Searches every cursor value for the one whose tile is (tx, ty). If none matches it returns
    // 0, which is also the first tile's cursor.
    static uint16_t CursorOf(int tx, int ty) {
        for (uint32_t c = 0; c < MapTileCount; ++c) {
            int32_t x, y;
            TileUpdaterTileOf(static_cast<uint16_t>(c), x, y);
            if (x == tx && y == ty) return static_cast<uint16_t>(c);
        }
        return 0;
    }
    // Visits the tile once (with the nine tiles after it in the walk).
    static void Visit(int tx, int ty) {
        gGameState.tileUpdaterCursor = CursorOf(tx, ty);
        MapTileUpdater();
    }
};

// Consecutive cursors are not neighbouring tiles: cursor 1 is (64, 0) and 3 is (64, 64). The count
// below checks that the cursors map one to one onto all MapSize × MapSize tiles.
TEST_F(TileUpdater, OneCycleVisitsEveryTileOnce) {
    int32_t x, y;
    TileUpdaterTileOf(1, x, y);
    EXPECT_EQ(x, 64);
    EXPECT_EQ(y, 0);
    TileUpdaterTileOf(3, x, y);
    EXPECT_EQ(x, 64);
    EXPECT_EQ(y, 64);
    std::vector<int> visits(MapTileCount);
    for (uint32_t c = 0; c < MapTileCount; ++c) {
        TileUpdaterTileOf(static_cast<uint16_t>(c), x, y);
        ASSERT_TRUE(x >= 0 && x < MapSize && y >= 0 && y < MapSize);
        visits[x * MapSize + y]++;
    }
    for (int v : visits) ASSERT_EQ(v, 1);

    // The cursor walks 10 a tick and wraps.
    gGameState.tileUpdaterCursor = MapTileCount - 4;
    MapTileUpdater();
    // Starting 4 before the end, 10 steps wrap to (MapTileCount - 4 + 10) mod MapTileCount = 6.
    EXPECT_EQ(gGameState.tileUpdaterCursor, 6);
}

TEST_F(TileUpdater, GrassGrowsOnFreeOwnedLandOnly) {
    struct Case {
        const char* name;
        void (*prepare)(MapElement& surface);
        uint8_t lengthAfter;
    };
    const Case cases[] = {
        {"free", [](MapElement&) {}, 6},
        {"path", [](MapElement&) { RawPath(40, 40, 0, 0); }, 1},
        {"wall", [](MapElement&) {
             MapElement* w = MapElementInsert(40 * 32, 40 * 32, Land, 0x0F);
             w->typeDirection = MapElementTypeWall << 2;
             w->clearanceHeight = Land + 4;
         }, 6},
        {"not owned", [](MapElement& s) { SurfaceOwnershipSet(s, 0); }, 1},
        {"under water", [](MapElement& s) { SurfaceWaterLevelSet(s, 4); }, 1},
    };
    for (const Case& c : cases) {
        // Re-running SetUp rebuilds the map for each case, so a path, wall or water from one case
        // never reaches the next.
        SetUp();
        MapElement* s = Surface(40, 40);
        SurfaceGrassSet(*s, 3);
        c.prepare(*s);
        s = MapGetTileElements(40 * 32, 40 * 32);  // an insertion may move the run
        for (; MapElementTypeOf(*s) != MapElementTypeSurface; ++s) {}
        std::vector<int> steps;
        for (int visit = 1; visit <= 200; ++visit) {
            const uint8_t before = SurfaceGrassLength(*s);
            Visit(40, 40);
            // Records each visit number at which the length grew, so the spacing between growth
            // steps can be checked below.
            if (SurfaceGrassLength(*s) > before) steps.push_back(visit);
        }
        // Free land and land under a wall grow from 3 to 6. Paths, unowned land and water end at
        // 1.
        EXPECT_EQ(SurfaceGrassLength(*s), c.lengthAfter) << c.name;
        for (size_t i = 1; i < steps.size(); ++i) {  // one length step every 25 to 32 visits
            EXPECT_GE(steps[i] - steps[i - 1], 25) << c.name;
            EXPECT_LE(steps[i] - steps[i - 1], 32) << c.name;
        }
    }
}

// The age in data[1] stops at 255 instead of wrapping back to 0.
TEST_F(TileUpdater, SmallSceneryAgesUpTo255) {
    MapElement e{};
    e.data[1] = 254;
    SmallSceneryAgeIncrement(e);
    EXPECT_EQ(e.data[1], 255);
    SmallSceneryAgeIncrement(e);
    EXPECT_EQ(e.data[1], 255);
}

}  // namespace
