// Moving trains are redrawn where they were and where they go: a car that
// moves in view marks both places for the frame to redraw, so no picture
// of it stays behind where nothing else redraws the ground.
#include <gtest/gtest.h>
#include <bit>
#include <cstring>
#include "tests/Harness.h"
#include "render/Screen.h"
#include "render/Viewport.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/Vehicle.h"
#include "rides/VehicleRecord.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include <vector>

namespace {

// Whether the dirty grid holds the block under a view point of the viewport.
bool Marked(const Viewport& v, int32_t viewX, int32_t viewY) {
    const int32_t x = ((viewX - v.viewX) >> v.zoom) + v.screenX, y = ((viewY - v.viewY) >> v.zoom) + v.screenY;
    const int shift = std::countr_zero(static_cast<unsigned>(gDirtyGridBlockWidth));
    return gDirtyGrid[(y / DirtyGridBlockHeight) * gDirtyGridColumns + (x >> shift)] != 0;
}

TEST(TrainRedraw, ACarMovingInViewIsMarkedWhereItWasAndWhereItIs) {
    StandInGame game;
    game.Start();
    MainWindowsLayout(640, 480);
    uint8_t coaster = RideCount;
    for (int r = 0; r < RideCount && coaster == RideCount; ++r)
        if (gGameState.rides[r].type == RideTypeSteelCoaster) coaster = static_cast<uint8_t>(r);
    ASSERT_LT(coaster, RideCount);
    const Ride& ride = gGameState.rides[coaster];
    const uint16_t start = ride.stationStarts[0];
    MainViewCentreOn((start & 0xFF) * 32 + 16, (start >> 8) * 32 + 16, ride.stationHeights[0] * 4);
    const Vehicle* head = VehicleGet(ride.trainHeads[0]);
    ASSERT_NE(head, nullptr);
    StandInGame::FramesUntil(2000, [&] { return head->status == VehicleStatusTravelling; });
    ASSERT_EQ(head->status, VehicleStatusTravelling);
    const Viewport& v = *WindowFindByClass(WindowClassMainView, 0)->viewport;

    struct Seen {
        const Vehicle* car;
        int16_t x, y, z;
        int32_t centreX, centreY;  // of its screen box, in view units
    };
    std::vector<Seen> cars;
    for (const Vehicle* c = head; c != nullptr; c = VehicleGet(c->nextCar))
        cars.push_back({c, c->x, c->y, c->z, (c->boxLeft + c->boxRight) / 2, (c->boxTop + c->boxBottom) / 2});
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    std::memset(gDirtyGridRowBits, 0, sizeof gDirtyGridRowBits);
    VehiclesUpdate();
    int moved = 0;
    for (const Seen& s : cars) {
        if (s.car->x == s.x && s.car->y == s.y && s.car->z == s.z) continue;
        moved++;
        EXPECT_TRUE(Marked(v, s.centreX, s.centreY)) << "where car " << s.car->index << " was";
        EXPECT_TRUE(Marked(v, (s.car->boxLeft + s.car->boxRight) / 2, (s.car->boxTop + s.car->boxBottom) / 2))
            << "where car " << s.car->index << " is";
    }
    EXPECT_GT(moved, 0);
}

}  // namespace
