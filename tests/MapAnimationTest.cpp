// Tests of the map animation list: adding, dropping, the order, which ticks
// mark for redrawing, and its capacity.
#include <gtest/gtest.h>
#include "world/MapAnimation.h"
#include "world/ParkFlags.h"
#include "world/SmallScenery.h"
#include "rides/RideUpdate.h"
#include "tests/PathFixture.h"
#include "tests/ScreenFixture.h"
#include <functional>
#include "ui/ViewportWindow.h"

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

// With a view open over them, an animated tile is marked on the ticks that
// change its picture and on no other: the signs' texts scroll every second
// tick and change when their ride or the park opens, closes or breaks down;
// the fountains' jets move every second tick.
TEST_F(MapAnimations, MarkedOnlyOnTheTicksThatChangeTheirPicture) {
    ScreenFixture screen{640, 480};
    Window* w = TestWindowOpen(11, 0, 0, 0, 640, 480);
    Viewport* v = ViewportCreate(*w, 0, 0, 640, 480, {SpriteIndexNone, 0, 0, 0, 0});
    ASSERT_NE(v, nullptr);
    v->viewX = -320, v->viewY = 0;  // tiles (5, 5) to (7, 8) are in the middle
    for (Ride& r : gGameState.rides) r.type = RideTypeNone;
    constexpr uint8_t RideIndex = 3;
    gGameState.rides[RideIndex].type = RideTypeDrinkStall;
    MapElement* banner = Banner(5, 5);
    PathBannerDirectionSet(*banner, 1);  // facing the view: its sign is drawn
    PathRideSet(*banner, RideIndex);
    MapElement* entrance = MapElementInsert(7 * 32, 5 * 32, Land, 0x0F);
    entrance->typeDirection = MapElementTypeEntrance << 2;
    entrance->clearanceHeight = Land + 12;
    EntranceInit(*entrance, EntranceKindRideEntrance, 0, 0, RideIndex);
    MapElement* gate = MapElementInsert(5 * 32, 8 * 32, Land, 0x0F);
    gate->typeDirection = MapElementTypeEntrance << 2;
    gate->clearanceHeight = Land + 12;
    EntranceInit(*gate, EntranceKindPark, 0, 0, 0);
    MapElement* fountain = MapElementInsert(7 * 32, 8 * 32, Land, 0x0F);
    fountain->typeDirection = MapElementTypeSmallScenery << 2;
    fountain->clearanceHeight = Land + 4;
    fountain->data[0] = 43;

    Ride& ride = gGameState.rides[RideIndex];
    const auto open = [&] { ride.status = RideStatusOpen; };
    const auto breakDown = [&] { ride.flags |= RideFlagBrokenDown; };
    const auto openPark = [] { gGameState.park.flags |= ParkFlagOpen; };
    const struct {
        const char* what;
        int x, y;
        uint8_t kind;
        uint32_t tick;
        bool rideOpen;                 // before the change
        std::function<void()> change;  // between the tick before and this one
        bool marked;
    } cases[] = {
        {"banner, even tick", 5, 5, MapAnimationQueueBanner, 20, false, nullptr, true},
        {"banner, odd tick", 5, 5, MapAnimationQueueBanner, 21, false, nullptr, false},
        {"banner, its ride opens", 5, 5, MapAnimationQueueBanner, 21, false, open, true},
        {"banner, its open ride breaks down", 5, 5, MapAnimationQueueBanner, 23, true, breakDown, true},
        {"entrance, even tick", 7, 5, MapAnimationRideEntrance, 20, false, nullptr, true},
        {"entrance, odd tick", 7, 5, MapAnimationRideEntrance, 21, false, nullptr, false},
        {"entrance, its ride opens", 7, 5, MapAnimationRideEntrance, 21, false, open, true},
        {"park entrance, odd tick", 5, 8, MapAnimationParkEntrance, 21, false, nullptr, false},
        {"park entrance, the park opens", 5, 8, MapAnimationParkEntrance, 21, false, openPark, true},
        {"fountain, even tick", 7, 8, MapAnimationSmallScenery, 20, false, nullptr, true},
        {"fountain, odd tick", 7, 8, MapAnimationSmallScenery, 21, false, nullptr, false},
    };
    // A tick as the game runs it, as far as these marks go.
    const auto tick = [&](uint32_t t) {
        gGameState.scenarioTicks = gGameState.globalTicks = t;
        RidesUpdate();
        std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
        MapAnimationsUpdate();
    };
    for (const auto& c : cases) {
        ride.status = RideStatusClosed;
        ride.flags = 0;
        gGameState.park.flags = 0;
        if (c.rideOpen) open();
        MapAnimationsReset();
        MapAnimationAdd(c.x * 32, c.y * 32, Land, c.kind);
        tick(c.tick - 2);
        tick(c.tick - 1);
        if (c.change) c.change();
        tick(c.tick);
        EXPECT_EQ(gGameState.mapAnimationCount, 1) << c.what;
        EXPECT_EQ(screen.DirtyCount() > 0, c.marked) << c.what;
    }
    v->width = 0;
    w->viewport = nullptr;
    ViewportListRebuild();
}

TEST_F(MapAnimations, TheListHoldsAThousand) {
    for (int i = 0; i <= MapAnimationCount; ++i)
        MapAnimationAdd((i % 100) * 32, (i / 100) * 32, Land, MapAnimationQueueBanner);
    EXPECT_EQ(gGameState.mapAnimationCount, MapAnimationCount);
    EXPECT_EQ(gGameState.mapAnimations[MapAnimationCount - 1].y, 9 * 32);
}

}  // namespace
