// Moving cars are redrawn where they were and where they go: a car that
// moves or changes in view marks its pictures for the frame to redraw, so
// nothing of it stays behind where nothing else redraws the ground.
#include <gtest/gtest.h>
#include <algorithm>
#include <bit>
#include <cstring>
#include "tests/FrameCheck.h"
#include "tests/GameDriver.h"
#include "render/DrawRect.h"
#include "render/Screen.h"
#include "render/Viewport.h"
#include "engine/SavedGame.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/Vehicle.h"
#include "rides/VehicleRecord.h"
#include "ui/MainWindows.h"
#include "ui/ScreenRefresh.h"
#include "ui/Window.h"
#include <vector>

namespace {

// Whether the dirty grid holds the block under a view point of the viewport.
bool Marked(const Viewport& v, int32_t viewX, int32_t viewY) {
    const int32_t x = ((viewX - v.viewX) >> v.zoom) + v.screenX, y = ((viewY - v.viewY) >> v.zoom) + v.screenY;
    const int shift = std::countr_zero(static_cast<unsigned>(gDirtyGridBlockWidth));
    return gDirtyGrid[(y / DirtyGridBlockHeight) * gDirtyGridColumns + (x >> shift)] != 0;
}

// The main view at the station of the park's first ride of the type: the
// ride, or none.
const Ride* RideInView(uint8_t rideType) {
    MainWindowsLayout(640, 480);
    for (const Ride& r : gGameState.rides)
        if (r.type == rideType) {
            const uint16_t start = r.stationStarts[0];
            MainViewCentreOn((start & 0xFF) * 32 + 16, (start >> 8) * 32 + 16, r.stationHeights[0] * 4);
            return &r;
        }
    return nullptr;
}

// The head of the park's steel coaster's first train, in the view, once it
// has the status; or none.
Vehicle* CoasterHeadOnceIn(uint8_t status) {
    const Ride* coaster = RideInView(RideTypeSteelCoaster);
    Vehicle* head = coaster ? VehicleGet(coaster->trainHeads[0]) : nullptr;
    if (head == nullptr) return nullptr;
    StandInGame::FramesUntil(2000, [&] { return head->status == status; });
    return head->status == status ? head : nullptr;
}

void DirtyGridClear() {
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    std::memset(gDirtyGridRowBits, 0, sizeof gDirtyGridRowBits);
}

TEST(TrainRedraw, ACarMovingInViewIsMarkedWhereItWasAndWhereItIs) {
    StandInGame game;
    game.Start();
    const Vehicle* head = CoasterHeadOnceIn(VehicleStatusTravelling);
    ASSERT_NE(head, nullptr);
    const Viewport& v = *WindowFindByClass(WindowClassMainView, 0)->viewport;

    struct Seen {
        const Vehicle* car;
        int16_t x, y, z;
        int32_t centreX, centreY;  // of its screen box, in view units
    };
    std::vector<Seen> cars;
    for (const Vehicle* c = head; c != nullptr; c = VehicleGet(c->nextCar))
        cars.push_back({c, c->x, c->y, c->z, (c->boxLeft + c->boxRight) / 2, (c->boxTop + c->boxBottom) / 2});
    DirtyGridClear();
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

TEST(TrainRedraw, ACarGivenARiderIsMarked) {
    StandInGame game;
    game.Start();
    const Vehicle* head = CoasterHeadOnceIn(VehicleStatusWaitingForPassengers);
    ASSERT_NE(head, nullptr);
    const Viewport& v = *WindowFindByClass(WindowClassMainView, 0)->viewport;
    DirtyGridClear();
    VehicleSeatAssign(head->index, 0, SpriteIndexNone, 5);
    EXPECT_TRUE(Marked(v, (head->boxLeft + head->boxRight) / 2, (head->boxTop + head->boxBottom) / 2));
}

// The frames of a park's ride at work: where a frame changes what the
// view shows, its redraw of what was marked shows it, so nothing of a car's
// old picture stays where the car was. (A redraw of part of the view may
// layer overlapping pictures a little differently from a whole redraw: only
// pixels left as they were count.)
class RideRedrawFrames : public GameDriver {
protected:
    static std::vector<uint8_t> WholeRedraw() {
        DrawTargetClear(gScreenDrawTarget, 0xEE);
        ScreenInvalidateAll();
        ScreenFlushDirty();
        return ScreenPixels();
    }
    // Pixels of the main view that a frame left as they were where a whole
    // redraw now differs, over some frames of some ticks each.
    void NoPixelLeftBehind(const char* name, int frames, uint32_t ticksPerFrame = 1) {
        const Window& main = *WindowFindByClass(WindowClassMainView, 0);
        std::vector<uint8_t> before = WholeRedraw();
        for (int frame = 0; frame < frames; ++frame) {
            if (ticksPerFrame == 1) Frames(1);
            else StandInGame::Frame(31 * ticksPerFrame);
            const std::vector<uint8_t> drawn = ScreenPixels();
            const std::vector<uint8_t> now = WholeRedraw();
            int stale = 0, left = main.x + main.width, top = main.y + main.height, right = 0, bottom = 0;
            for (int y = main.y; y < main.y + main.height; ++y)
                for (int x = main.x; x < main.x + main.width; ++x) {
                    const size_t at = static_cast<size_t>(y) * gScreenSize.width + static_cast<size_t>(x);
                    if (now[at] == before[at] || drawn[at] != before[at]) continue;
                    stale++;
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
                }
            if (stale != 0) {
                FrameWrite(std::string(name) + "_redrawn", gScreenSize.width, gScreenSize.height, drawn);
                FrameWrite(std::string(name) + "_whole", gScreenSize.width, gScreenSize.height, now);
                ADD_FAILURE() << name << ": " << stale << " pixels of frame " << frame << " left as they were, from ("
                              << left << ", " << top << ") to (" << right << ", " << bottom << ")";
                return;
            }
            before = now;
        }
    }
};

TEST_F(RideRedrawFrames, NothingOfACarsOldPictureStaysBehind) {
    struct Case {
        const char* name;
        uint8_t scenario, rideType, status;
    };
    const Case cases[] = {
        {"steel_coaster", 3, RideTypeSteelCoaster, VehicleStatusTravelling},
        {"swinging_ship", 8, RideTypeSwingingShip, VehicleStatusSwinging},
        {"log_flume", 9, RideTypeLogFlume, VehicleStatusTravelling},
        {"boat_hire", 9, RideTypeBoatHire, VehicleStatusTravellingBoat},
        {"ferris_wheel", 15, RideTypeFerrisWheel, VehicleStatusFerrisWheelRotating},
        {"merry_go_round", 15, RideTypeMerryGoRound, VehicleStatusRotating},
        {"chairlift", 17, RideTypeChairlift, VehicleStatusTravelling},
        {"monorail", 18, RideTypeMonorail, VehicleStatusTravelling},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(HarnessScenarioStart(c.scenario)) << c.name;
        const Ride* ride = RideInView(c.rideType);
        ASSERT_NE(ride, nullptr) << c.name;
        // Until one of its trains (or boats) is at work.
        auto working = [&] {
            for (uint16_t t : ride->trainHeads)
                if (const Vehicle* head = VehicleGet(t); head != nullptr && head->status == c.status) return true;
            return false;
        };
        StandInGame::FramesUntil(4000, working);
        ASSERT_TRUE(working()) << c.name;
        NoPixelLeftBehind(c.name, 80);
    }
}

// A park saved by an earlier build holds its cars with the smaller screen
// boxes of then (the car types' pictures have grown since): loaded, its
// trains on the lift and the drop are redrawn whole, frame by frame.
TEST_F(RideRedrawFrames, ALoadedParksTrainsLeaveNothingOnTheLiftOrTheDrop) {
    ASSERT_TRUE(HarnessScenarioStart(18));  // Windy Point
    const Ride* coaster = RideInView(RideTypeWoodenCoaster);
    ASSERT_NE(coaster, nullptr);
    for (Sprite& s : gGameState.sprites)
        if (s.type == SpriteTypeVehicle) s.boxHalfWidth = 10, s.boxHeightAbove = 15, s.boxDepthBelow = 5;
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s", (game.install.dir / "OLDER.SV4").c_str());
    ASSERT_TRUE(GameSave());
    ASSERT_TRUE(HarnessLoadEndsFrame());
    coaster = RideInView(RideTypeWoodenCoaster);
    ASSERT_NE(coaster, nullptr);
    // The view over the lift hill and the curve down from it, behind the station.
    const uint16_t start = coaster->stationStarts[0];
    MainViewCentreOn((start & 0xFF) * 32 + 80, (start >> 8) * 32 - 80, coaster->stationHeights[0] * 4);
    const Vehicle* head = VehicleGet(coaster->trainHeads[0]);
    ASSERT_NE(head, nullptr);
    StandInGame::FramesUntil(4000, [&] { return (head->flags & VehicleFlagOnLift) != 0; });
    ASSERT_TRUE(head->flags & VehicleFlagOnLift);
    // Up the lift, over the top and down, two ticks a frame.
    NoPixelLeftBehind("loaded_wooden_coaster", 300, 2);
}

// A train standing in the station changes its cars' pictures where they
// stand: restraints open and close (each stage its own picture) and riders
// get off. The frames show each change.
TEST_F(RideRedrawFrames, ACarsRestraintsAndRidersChangeInViewWhereItStands) {
    struct Case {
        const char* name;
        uint8_t status, subState, restraints, riders;
    };
    const Case cases[] = {
        {"restraints_open", VehicleStatusUnloadingPassengers, 0, 0, 2},
        {"riders_get_off", VehicleStatusUnloadingPassengers, 0, 255, 2},
        {"restraints_close", VehicleStatusWaitingForPassengers, VehicleStepClosingRestraints, 255, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(HarnessScenarioStart(3)) << c.name;
        Vehicle* head = CoasterHeadOnceIn(VehicleStatusWaitingForPassengers);
        ASSERT_NE(head, nullptr) << c.name;
        head->status = c.status;
        head->subState = c.subState;
        for (Vehicle* car = head; car != nullptr; car = VehicleGet(car->nextCar)) {
            car->restraints = c.restraints;
            // Seated riders with no guest records behind them: the car opens
            // up for them, and none is let off.
            car->ridersAssigned = car->ridersSeated = c.riders;
        }
        NoPixelLeftBehind(c.name, 20);
    }
}

}  // namespace
