// Tests of the map element store: a new map, insert and remove, compaction,
// a full or damaged pool.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "render/ImageData.h"
#include "world/MapInit.h"

namespace {

class MapElementStore : public ::testing::Test {
protected:
    void SetUp() override {
        ImageDataUnload();  // no landscape brushes: no hills
        std::memset(&gGameState, 0, sizeof gGameState);
        MapInit();
        gGameCommandErrorText = StringIdNone;
    }

    static std::vector<MapElement> Run(int32_t x, int32_t y) {
        std::vector<MapElement> run;
        const MapElement* e = MapGetTileElements(x, y);
        for (;; ++e) {
            run.push_back(*e);
            if (MapElementRunEnds(e)) break;
        }
        return run;
    }

    // Inserts an element marked by its byte 0 (a path of direction d).
    static MapElement* Add(int32_t x, int32_t y, uint8_t base, uint8_t mark) {
        MapElement* e = MapElementInsert(x, y, base, 0x0F);
        if (e) e->typeDirection = (uint8_t)(MapElementTypePath << 2 | (mark & 3));
        return e;
    }
};

TEST_F(MapElementStore, NewMapHasOneFlatSurfacePerTileInOrder) {
    EXPECT_EQ(gElementPoolUsedEnd, (uint32_t)MapTileCount);
    for (int t = 0; t < MapTileCount; t += 517) {
        EXPECT_EQ(gTileIndex[t], &gGameState.elementPool[t]);
        EXPECT_TRUE(MapElementIsLast(*gTileIndex[t]));
        EXPECT_EQ(MapElementTypeOf(*gTileIndex[t]), MapElementTypeSurface);
    }
    // Without hills the landscape is level at height map 5; the border stays flat at 4.
    EXPECT_EQ(MapGetTileElements(0, 640)->baseHeight, 4);
    EXPECT_EQ(MapGetTileElements(640, 640)->baseHeight, 20);
    EXPECT_EQ(MapGetTileElements(640, 640)->data[0], 0);
    EXPECT_EQ(MapGetTileElements(640, 640)->clearanceHeight, 20);
}

TEST_F(MapElementStore, InsertKeepsBaseOrderAndMovesTheLastFlag) {
    uint8_t surfaceBase = Run(64, 64)[0].baseHeight;
    Add(64, 64, surfaceBase, 0);           // equal to the surface: after it
    Add(64, 64, surfaceBase, 1);           // equal again: after both
    Add(64, 64, surfaceBase + 10, 2);      // above all: becomes last
    MapElement* low = Add(64, 64, 0, 3);   // below all: first
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low, MapGetTileElements(64, 64));
    auto run = Run(64, 64);
    ASSERT_EQ(run.size(), 5u);
    EXPECT_EQ(run[0].typeDirection & 3, 3);
    EXPECT_EQ(MapElementTypeOf(run[1]), MapElementTypeSurface);
    EXPECT_EQ(run[2].typeDirection & 3, 0);
    EXPECT_EQ(run[3].typeDirection & 3, 1);
    EXPECT_EQ(run[4].typeDirection & 3, 2);
    for (size_t i = 0; i < run.size(); ++i) EXPECT_EQ(MapElementIsLast(run[i]), i == 4) << i;
    EXPECT_EQ(run[4].clearanceHeight, surfaceBase + 10);
    EXPECT_EQ(run[4].flags & 0x0F, 0x0F);
}

TEST_F(MapElementStore, RemoveGivesTheLastFlagBack) {
    uint8_t base = Run(64, 64)[0].baseHeight;
    Add(64, 64, base + 2, 0);
    MapElement* top = Add(64, 64, base + 4, 1);
    uint32_t end = gElementPoolUsedEnd;
    MapElementRemove(top);
    auto run = Run(64, 64);
    ASSERT_EQ(run.size(), 2u);
    EXPECT_TRUE(MapElementIsLast(run[1]));
    EXPECT_EQ(gElementPoolUsedEnd, end - 1);  // it was the pool's last used slot

    MapElementRemove(MapGetTileElements(64, 64));  // the surface: the path moves down
    run = Run(64, 64);
    ASSERT_EQ(run.size(), 1u);
    EXPECT_EQ(MapElementTypeOf(run[0]), MapElementTypePath);
    EXPECT_TRUE(MapElementIsLast(run[0]));
}

TEST_F(MapElementStore, CompactionClosesTheHoleBeforeARun) {
    const int tile = 100;  // (x, y) = (100 * 32, 0)
    Add(tile * 32, 0, 30, 0);
    EXPECT_EQ(gGameState.elementPool[tile].typeDirection, MapElementFree);
    gGameState.elementCompactCursor = tile;
    ElementPoolCompactStep();
    EXPECT_EQ(gGameState.elementCompactCursor, (uint32_t)tile + 1);
    EXPECT_EQ(gTileIndex[tile + 1], &gGameState.elementPool[tile]);
    EXPECT_EQ(gGameState.elementPool[tile + 1].typeDirection, MapElementFree);
    EXPECT_EQ(Run((tile + 1) * 32, 0).size(), 1u);
}

TEST_F(MapElementStore, DefragmentKeepsEveryRunInTileOrder) {
    const int32_t spots[][2] = {{64, 64}, {0, 0}, {4064, 4064}, {640, 96}, {64, 64}, {32, 4064}};
    for (uint8_t i = 0; i < 6; ++i) ASSERT_NE(Add(spots[i][0], spots[i][1], (uint8_t)(40 + i * 2), i), nullptr);
    std::vector<std::vector<MapElement>> before;
    for (int t = 0; t < MapTileCount; ++t) before.push_back(Run((t % 128) * 32, (t / 128) * 32));

    ElementPoolDefragment();

    EXPECT_EQ(gElementPoolUsedEnd, (uint32_t)MapTileCount + 6);
    const MapElement* expected = gGameState.elementPool;
    for (int t = 0; t < MapTileCount; ++t) {
        ASSERT_EQ(gTileIndex[t], expected) << t;
        auto run = Run((t % 128) * 32, (t / 128) * 32);
        ASSERT_EQ(run.size(), before[t].size()) << t;
        EXPECT_EQ(std::memcmp(run.data(), before[t].data(), run.size() * sizeof(MapElement)), 0) << t;
        expected += run.size();
    }
}

TEST_F(MapElementStore, FullPoolFailsWith915) {
    // A packed pool with 10 free slots left: compaction and defragmentation
    // cannot find the 16 an insertion wants.
    const int total = ElementPoolSize - 10;
    MapElement* e = gGameState.elementPool;
    for (int t = 0; t < MapTileCount; ++t) {
        int n = 2 + (t < total - 2 * MapTileCount ? 1 : 0);
        for (int i = 0; i < n; ++i) *e++ = MapElement{0x00, (uint8_t)(i == n - 1 ? 0x80 : 0), 4, 4, {}};
    }
    ASSERT_EQ(e - gGameState.elementPool, total);
    ASSERT_TRUE(MapRebuildTileIndex());
    EXPECT_FALSE(ElementPoolEnsureSpace());
    EXPECT_EQ(gGameCommandErrorText, StringLandscapeDataFull);
}

TEST_F(MapElementStore, LongRunNeverWritesPastThePool) {
    for (int i = 0; i < 30; ++i) ASSERT_NE(Add(64, 64, (uint8_t)(40 + i), 0), nullptr);
    // Leave 20 free slots behind the used end: enough by the reserve, too few
    // for a run of 31 plus one.
    for (uint32_t s = gElementPoolUsedEnd; s < ElementPoolSize - 20; ++s)
        gGameState.elementPool[s] = MapElement{0x04, 0x0F, 1, 1, {}};
    gElementPoolUsedEnd = ElementPoolSize - 20;
    gGameState.elementCompactCursor = 1234;
    auto before = Run(64, 64);

    EXPECT_EQ(MapElementInsert(64, 64, 90, 0), nullptr);
    EXPECT_EQ(gGameCommandErrorText, StringLandscapeDataFull);
    EXPECT_EQ(gGameState.elementCompactCursor, 1234u);  // the field after the pool
    auto after = Run(64, 64);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(std::memcmp(after.data(), before.data(), after.size() * sizeof(MapElement)), 0);
}

TEST_F(MapElementStore, DamagedPoolIsReportedAndWalksStayInside) {
    for (auto& e : gGameState.elementPool) e.flags = 0;  // no run is ever closed
    EXPECT_FALSE(MapRebuildTileIndex());
    const MapElement* poolEnd = gGameState.elementPool + ElementPoolSize;
    for (int t = 0; t < MapTileCount; t += 97) {
        EXPECT_GE(gTileIndex[t], gGameState.elementPool);
        EXPECT_LT(gTileIndex[t], poolEnd);
    }
    EXPECT_EQ(MapElementInsert(4000, 4000, 10, 0), nullptr);
    ElementPoolCompactStep();
    EXPECT_FALSE(ElementPoolEnsureSpace());
}

}  // namespace
