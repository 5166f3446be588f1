#include <gtest/gtest.h>
#include "world/MapAnimation.h"
#include "tests/PathFixture.h"

namespace {

class MapAnimations : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        MapAnimationsReset();
    }
    // A queue tile carrying its banner: what kind 1 animates.
    static MapElement* Banner(int tx, int ty) {
        MapElement* e = RawPath(tx, ty, FootpathTypeQueue, 0x05);
        PathBannerSet(*e, true);
        return e;
    }
};

TEST_F(MapAnimations, AddedOnceAndDroppedWhenItsElementGoes) {
    Banner(5, 5);
    MapAnimationAdd(5 * 32, 5 * 32, Land, MapAnimationQueueBanner);
    MapAnimationAdd(5 * 32, 5 * 32, Land, MapAnimationQueueBanner);
    ASSERT_EQ(gGameState.mapAnimationCount, 1);
    MapAnimationsUpdate();
    EXPECT_EQ(gGameState.mapAnimationCount, 1);
    MapElementRemove(Path(5, 5));
    MapAnimationsUpdate();
    EXPECT_EQ(gGameState.mapAnimationCount, 0);
}

TEST_F(MapAnimations, RemovalKeepsTheOrderAndHandlesTheNextInTheSameTick) {
    for (int tx : {1, 4}) Banner(tx, 1);
    // Tiles 2 and 3 hold no banner: both go in one pass, around the ones that stay.
    for (int tx : {1, 2, 3, 4}) MapAnimationAdd(tx * 32, 32, Land, MapAnimationQueueBanner);
    MapAnimationsUpdate();
    ASSERT_EQ(gGameState.mapAnimationCount, 2);
    EXPECT_EQ(gGameState.mapAnimations[0].x, 32);
    EXPECT_EQ(gGameState.mapAnimations[1].x, 4 * 32);
}

// A fountain keeps its animation while it stands; any other small scenery,
// or none, drops it.
TEST_F(MapAnimations, SmallSceneryKeepsOnlyItsFountains) {
    const struct {
        uint8_t sceneryType;
        bool kept;
    } cases[] = {{43, true}, {58, true}, {79, true}, {86, true}, {44, false}, {0, false}};
    for (const auto& c : cases) {
        MapAnimationsReset();
        MapElement* e = MapElementInsert(7 * 32, 7 * 32, Land, 0x0F);
        ASSERT_NE(e, nullptr);
        e->typeDirection = MapElementTypeSmallScenery << 2;
        e->clearanceHeight = Land + 4;
        e->data[0] = c.sceneryType;
        MapAnimationAdd(7 * 32, 7 * 32, Land, MapAnimationSmallScenery);
        MapAnimationsUpdate();
        EXPECT_EQ(gGameState.mapAnimationCount, c.kept ? 1 : 0) << int(c.sceneryType);
        MapElementRemove(e);
        MapAnimationsUpdate();
        EXPECT_EQ(gGameState.mapAnimationCount, 0) << int(c.sceneryType);
    }
}

TEST_F(MapAnimations, TheListHoldsAThousand) {
    for (int i = 0; i <= MapAnimationCount; ++i)
        MapAnimationAdd((i % 100) * 32, (i / 100) * 32, Land, MapAnimationQueueBanner);
    EXPECT_EQ(gGameState.mapAnimationCount, MapAnimationCount);
    EXPECT_EQ(gGameState.mapAnimations[MapAnimationCount - 1].y, 9 * 32);
}

}  // namespace
