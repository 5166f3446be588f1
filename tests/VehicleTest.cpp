// Trains on a coaster built through the track commands: paths, motion rules,
// the station cycle, the test run and the data logging.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include "tests/CircuitFixture.h"
#include "tests/RideGuests.h"
#include "game/GameFrame.h"
#include "people/GuestWalk.h"
#include "tests/ScreenFixture.h"
#include "ui/ViewportWindow.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "render/FormatArgs.h"
#include "render/ImageIds.h"
#include "render/TextFormat.h"
#include "rides/FlatRideAnimations.h"
#include "rides/RideMeasurement.h"
#include "rides/RideRatings.h"
#include "rides/RideUpdate.h"
#include "rides/Vehicle.h"
#include "rides/VehicleMotion.h"
#include "rides/VehiclePaths.h"
#include "rides/VehicleRecord.h"

namespace {

constexpr int32_t X = CircuitX, Y = CircuitY, Z = CircuitZ;
constexpr int32_t One = 0x10000;
constexpr int32_t Fail = GameCommandFailure;

class Vehicles : public CircuitFixture {
protected:
    // One train of one car on a straight open track, for the motion rules.
    Vehicle& LoneCar() {
        Ride& r = gGameState.rides[ride];
        r.trainCount = 1;
        r.carsPerTrain = 1;
        TrackPosition station{static_cast<int16_t>(X), static_cast<int16_t>(Y), TrackAt(X, Y, Z / 4)};
        EXPECT_TRUE(RideCreateTrains(ride, station, true));
        Vehicle* v = VehicleGet(r.trainHeads[0]);
        EXPECT_NE(v, nullptr);
        return *v;
    }
};

TEST(VehiclePaths, LevelPieceAndStepFacts) {
    const VehiclePath level = VehiclePathGet(0, TrackLevel << 2 | 0);
    ASSERT_EQ(level.count, 32);
    for (int i = 0; i < 32; i++) {
        EXPECT_EQ(level.points[i].x, 31 - i);
        EXPECT_EQ(level.points[i].y, 16);
        EXPECT_EQ(level.points[i].z, 0);
        EXPECT_EQ(level.points[i].direction, 0);
        EXPECT_EQ(level.points[i].pitch, 0);
    }
    EXPECT_EQ(VehiclePitchAccelerationTable[1], -0x1e684);
    EXPECT_EQ(VehiclePitchAccelerationTable[4], -0x85626);
    EXPECT_EQ(VehiclePitchAccelerationTable[8], 0x85626);
    EXPECT_EQ(VehiclePitchAccelerationTable[10], -0x9cbd0);
    EXPECT_EQ(VehiclePitchAccelerationTable[18], 0x9cbd0);
    Vehicle car{};
    car.trackTypeDirection = TrackLevel << 2;
    car.velocity = 5 * One;
    const VehicleGForces g = VehicleGetGForces(car);
    EXPECT_EQ(g.vertical, 99);
    EXPECT_EQ(g.lateral, 0);
}

// Every step of every path moves each axis by at most one unit, and each
// orthogonal piece ends one step short of where the next piece starts.
TEST(VehiclePaths, StepsAreUnitAndPiecesMeet) {
    for (uint8_t variant = 0; variant < VehiclePathVariantCount; variant++) {
        for (int type = 0; type < TrackElementTypeCount; type++) {
            const TrackGeometry& g = TrackElementGeometryTable[type];
            for (uint8_t d = 0; d < 4; d++) {
                const VehiclePath p = VehiclePathGet(variant, static_cast<uint16_t>(type << 2 | d));
                ASSERT_GT(p.count, 0);
                for (int i = 1; i < p.count; i++) {
                    ASSERT_LE(std::abs(p.points[i].x - p.points[i - 1].x), 1) << type;
                    ASSERT_LE(std::abs(p.points[i].y - p.points[i - 1].y), 1) << type;
                    ASSERT_LE(std::abs(p.points[i].z - p.points[i - 1].z), 1) << type;
                }
                if ((g.startDirection | g.endDirection) & 4 || (variant >= 2 && variant <= 4) || variant >= 7) continue;
                // The next piece in the end direction starts on the joint tile.
                const uint8_t nd = TrackDirectionTurn(g.endDirection, d);
                const TrackPoint end = TrackRotate(g.endX, g.endY, d);
                const VehiclePath next = VehiclePathGet(variant, static_cast<uint16_t>(TrackLevel << 2 | nd));
                const int32_t nx = end.x + TrackDirectionOffset[nd][0] + next.points[0].x;
                const int32_t ny = end.y + TrackDirectionOffset[nd][1] + next.points[0].y;
                const VehiclePathPoint& last = p.points[p.count - 1];
                EXPECT_LE(std::abs(nx - last.x) + std::abs(ny - last.y), 1) << type << " dir " << int(d);
                EXPECT_EQ(last.z, g.endZ) << type;
            }
        }
    }
}

TEST_F(Vehicles, TrainLimitsFollowTheStation) {
    struct Case {
        uint8_t vehicleType, stationLength;
    };
    for (const Case c : {Case{2, 12}, Case{2, 2}, Case{0, 6}, Case{5, 3}}) {
        Ride& r = gGameState.rides[ride];
        r.vehicleType = c.vehicleType;
        r.stationStarts[0] = 0x0101;
        r.stationLengths[0] = c.stationLength;
        r.requestedTrains = 12;
        r.requestedCars = 12;
        RideUpdateTrainLimits(ride);
        const uint64_t room = uint64_t(c.stationLength) * TrackUnitsPerTile;
        uint8_t list[13];
        VehicleTypeCarList(c.vehicleType, r.carsPerTrain, list);
        uint64_t length = 0;
        for (int i = 0; list[i] != 0xFF; i++) length += CarTypeTable[list[i]].length;
        const uint64_t gap = r.carsPerTrain == 1 ? length / 2 : length / 4;
        EXPECT_LE(r.maxTrains, 12);
        EXPECT_GE(r.maxTrains, 1);
        if (r.maxTrains < 12) {
            EXPECT_GT(gap + r.maxTrains * length, room);
        }
        if (r.maxTrains > 1) {
            EXPECT_LE(gap + (r.maxTrains - 1) * length, room);
        }
        EXPECT_EQ(r.trainCount, r.maxTrains);
        EXPECT_EQ(r.carLimits >> 4, std::max<uint8_t>(1, VehicleTypeTrainLimits[c.vehicleType].minCars));
    }
    // A fixed train count ignores the station.
    Ride& r = gGameState.rides[ride];
    r.vehicleType = 38;
    r.stationLengths[0] = 1;
    RideUpdateTrainLimits(ride);
    EXPECT_EQ(r.maxTrains, 12);
    EXPECT_EQ(r.trainCount, 12);
}

TEST_F(Vehicles, ColourSchemeTwoGivesEachCarItsWord) {
    Circuit();
    Ride& r = gGameState.rides[ride];
    r.colourScheme = 2;
    for (int w = 0; w < 12; w++) r.vehicleColours[w] = static_cast<uint16_t>(0x100 + w);
    Open();
    RideApplyVehicleColours(ride);
    for (uint16_t head : r.trainHeads) {
        int c = 0;
        for (Vehicle* car = VehicleGet(head); car; car = VehicleGet(car->nextCar), c++) EXPECT_EQ(car->colours, 0x100 + c);
    }
}

// The coaster built through the commands sends its trains round, completes
// its test run and logs its measurements.
TEST_F(Vehicles, CircuitCompletesATestRun) {
    Circuit();
    Ride& r = gGameState.rides[ride];
    EXPECT_EQ(RideMeasurementStart(ride), -1);
    EXPECT_EQ(gGameCommandErrorText, 1446);
    Open();
    ASSERT_TRUE(r.flags & RideFlagTrainsExist);
    ASSERT_GE(r.trainCount, 1);
    Vehicle* head = VehicleGet(r.trainHeads[0]);
    ASSERT_NE(head, nullptr);
    bool departed = false, travelled = false;
    for (int t = 0; t < 20000 && !(r.flags & RideFlagTestComplete); t++) {
        Tick();
        departed = departed || head->status == VehicleStatusDepartingId;
        travelled = travelled || head->status == VehicleStatusTravelling;
    }
    EXPECT_TRUE(departed);
    EXPECT_TRUE(travelled);
    ASSERT_TRUE(r.flags & RideFlagTestComplete) << "status " << int(head->status);
    EXPECT_FALSE(r.flags & RideFlagTestRunning);
    EXPECT_GE(head->laps, 1);
    EXPECT_GT(r.maxSpeed, One);
    EXPECT_GT(r.averageSpeed, 0);
    EXPECT_LE(r.averageSpeed, r.maxSpeed);
    // About 28 tiles of track at 2688 units per unit of speed and tick.
    EXPECT_GT(r.lengths[0], 20u * TrackUnitsPerTile / 2);
    EXPECT_GT(r.times[0], 0);
    EXPECT_EQ(r.turnCountFlat, 4 << 8);  // four flat left turns of three tiles
    EXPECT_EQ(r.turnCountBanked, 0);
    EXPECT_EQ(r.drops & 0x3F, 0);   // all level
    EXPECT_EQ(r.highestDrop, 0);
    EXPECT_EQ(r.inversions & 0x1F, 0);
    // Logging started with the next departure.
    const int m = RideMeasurementStart(ride);
    ASSERT_GE(m, 0);
    const RideMeasurement& rec = gGameState.rideMeasurements[m];
    EXPECT_EQ(rec.ride, ride);
    EXPECT_GT(rec.filled, 0);
    EXPECT_EQ(rec.altitude[0], (Z + RideTypeInfoTable[RideTypeWoodenCoaster].vehicleZ) / 4);
}

// The longest minimum wait the operating page offers still lets the next
// train go: the station light's countdown stops at 127, so it must start below.
TEST_F(Vehicles, TheLongestMinimumWaitStillEnds) {
    Circuit();
    for (const RideSetOperatingSettingParams& p :
         {RideSetOperatingSettingParams{ride, RideSettingDepartureFlags, RideDepartureMinimumWait},
          RideSetOperatingSettingParams{ride, RideSettingMinWaitingTime, 250}}) {
        RideSetOperatingSettingParams q = p;
        ASSERT_EQ(GameCommandExecute(GameCommandRideSetOperatingSetting, GameCommandFlagApply, &q), 0);
    }
    Open();
    const Ride& r = gGameState.rides[ride];
    Vehicle* head = VehicleGet(r.trainHeads[0]);
    ASSERT_NE(head, nullptr);
    int departures = 0;
    uint8_t last = head->status;
    for (int t = 0; t < 40000 && departures < 2; t++) {
        Tick();
        if (head->status == VehicleStatusDepartingId && last != VehicleStatusDepartingId) departures++;
        last = head->status;
    }
    EXPECT_EQ(departures, 2) << "status " << int(head->status) << " signal " << int(r.stationSignals[0]);
}

// Once tested, the coaster is walked by the ratings and rated. A flat oval
// meets none of the five coaster requirements, so the ratings stay low.
TEST_F(Vehicles, TestedCircuitGetsRated) {
    Circuit();
    Open();
    Ride& r = gGameState.rides[ride];
    for (int t = 0; t < 20000 && !(r.flags & RideFlagTestComplete); t++) Tick();
    ASSERT_TRUE(r.flags & RideFlagTestComplete);
    for (int t = 0; t < 2000 && r.excitement == RideRatingNone; t++) {
        Tick();
        RideRatingsUpdate();
    }
    ASSERT_NE(r.excitement, RideRatingNone);
    EXPECT_GT(r.excitement, 0);
    EXPECT_LT(r.excitement, 300);
    EXPECT_GT(r.intensity, 0);
    EXPECT_LT(r.intensity, 300);
    EXPECT_LT(r.nausea, 300);
    EXPECT_EQ(r.reliabilityLoss, 19);
    EXPECT_NE(r.runningCost, 0xFFFF);
    EXPECT_NE(r.value, RideValueNone);
    EXPECT_EQ(gGameState.rideRatingsState.counters[RideRatingsPiecesScored], 14);
}

// A lift hill and its drop are counted.
TEST_F(Vehicles, HillCircuitCountsItsLiftAndDrop) {
    Circuit(true);
    Open();
    Ride& r = gGameState.rides[ride];
    for (int t = 0; t < 30000 && !(r.flags & RideFlagTestComplete); t++) Tick();
    ASSERT_TRUE(r.flags & RideFlagTestComplete);
    EXPECT_EQ(r.drops >> 6, 1);     // one lift hill
    EXPECT_EQ(r.drops & 0x3F, 1);   // one drop
    EXPECT_EQ(r.highestDrop, 4);    // 16 z, in height units of 4 z
    EXPECT_GT(r.maxPositiveVerticalG, 100);
}

TEST_F(Vehicles, SameStartRepeatsExactly) {
    Circuit();
    Open();
    static GameState start, first;
    std::memcpy(&start, &gGameState, sizeof start);
    for (int t = 0; t < 3000; t++) Tick();
    std::memcpy(&first, &gGameState, sizeof first);
    std::memcpy(&gGameState, &start, sizeof start);
    SpritesRebuildBuckets();  // the buckets live outside the block, as after a load
    for (int t = 0; t < 3000; t++) Tick();
    const auto* a = reinterpret_cast<const uint8_t*>(&first);
    const auto* b = reinterpret_cast<const uint8_t*>(&gGameState);
    size_t firstDiff = sizeof first;
    for (size_t i = 0; i < sizeof first && firstDiff == sizeof first; i++)
        if (a[i] != b[i]) firstDiff = i;
    EXPECT_EQ(firstDiff, sizeof first);
}

TEST_F(Vehicles, HoldingBrakeHolds91Ticks) {
    Layout({TrackStationFront, TrackStationFront, TrackLevel, TrackLevel, TrackLevel, TrackLevel, TrackLevel,
            TrackLevel, TrackLevel, TrackLevel});
    Vehicle& head = LoneCar();
    head.velocity = One;
    head.flags |= VehicleFlagHoldingBrake;
    head.holdingBrakeTimer = 90;
    int held = 0;
    for (int t = 0; t < 200; t++) {
        head.acceleration = One / 8;  // a steady push
        VehicleMoveAlongTrack(head, nullptr);
        if (head.velocity == 0) held++;
        else if (held > 0) break;
    }
    EXPECT_EQ(held, 91);
    EXPECT_TRUE(head.flags & VehicleFlagHoldingBrake);  // released, flag clears at -70
}

// A train pushing the one in front of it along keeps its cars' spacing:
// the cars behind its head go only as far as the head gets. A train stretched
// by each push came to stand short of a station whose train it waited behind.
TEST_F(Vehicles, APushingTrainKeepsItsLength) {
    Layout({TrackLevel, TrackLevel, TrackLevel, TrackLevel, TrackStationFront, TrackStationFront, TrackLevel, TrackLevel,
            TrackLevel, TrackLevel, TrackLevel, TrackLevel, TrackLevel, TrackLevel, TrackLevel, TrackLevel});
    Ride& r = gGameState.rides[ride];
    r.trainCount = 2;
    r.carsPerTrain = 2;
    const int32_t stationX = X - 5 * 32;  // the station's front tile
    TrackPosition station{static_cast<int16_t>(stationX), static_cast<int16_t>(Y), TrackAt(stationX, Y, Z / 4)};
    ASSERT_TRUE(RideCreateTrains(ride, station, true));
    Vehicle* front = VehicleGet(r.trainHeads[0]);
    Vehicle* back = VehicleGet(r.trainHeads[1]);
    ASSERT_TRUE(front != nullptr && back != nullptr);
    const Vehicle* backLast = VehicleGet(back->nextCar);
    ASSERT_NE(backLast, nullptr);
    const int spacing = backLast->x - back->x;  // heading -x on a straight
    const int16_t frontStart = front->x;
    int hits = 0;
    for (int t = 0; t < 600; t++) {
        back->acceleration = One / 2;  // a steady push
        hits += (VehicleMoveAlongTrack(*back, nullptr) & VehicleMotionCollision) != 0;
        VehicleMoveAlongTrack(*front, nullptr);
    }
    EXPECT_GT(hits, 10);
    EXPECT_LT(front->x, frontStart - 2 * 32);  // pushed along
    EXPECT_NEAR(backLast->x - back->x, spacing, 1);
}

// A loaded park may hold any progress: at the top of its range the car
// still moves on along the track instead of the sum wrapping round.
TEST_F(Vehicles, ProgressAtTheTopOfItsRangeStillMovesOn) {
    Layout({TrackStationFront, TrackStationFront, TrackLevel, TrackLevel, TrackLevel, TrackLevel, TrackLevel,
            TrackLevel, TrackLevel, TrackLevel});
    Vehicle& head = LoneCar();
    const int16_t x = head.x, y = head.y;
    head.progress = INT32_MAX;
    head.velocity = 4 * One;
    VehicleMoveAlongTrack(head, nullptr);
    EXPECT_GE(head.progress, 0);
    EXPECT_TRUE(head.x != x || head.y != y);
}

// Animated cars turn their frames as they move: the locomotive's pistons run
// through four frames, paddles through two, a canoe's paddles through six.
TEST_F(Vehicles, AnimatedCarsTurnTheirFramesAsTheyMove) {
    Circuit();
    struct Case {
        uint8_t carType;
        int frames;
    };
    for (const Case c : {Case{16, 4}, Case{9, 2}, Case{13, 6}, Case{0, 1}}) {
        SCOPED_TRACE(int(c.carType));
        RideRemoveTrains(ride);
        Vehicle& head = LoneCar();
        head.carType = c.carType;
        head.velocity = 3 * One;
        bool seen[8] = {};
        for (int t = 0; t < 1000; t++) {
            head.velocity = 3 * One;
            VehicleMoveAlongTrack(head, nullptr);
            ASSERT_LT(head.animationFrame, 8);
            seen[head.animationFrame] = true;
        }
        int count = 0;
        for (bool b : seen) count += b;
        EXPECT_EQ(count, c.frames);
    }
}

TEST_F(Vehicles, BrakesSlowAFastTrain) {
    Layout({TrackStationFront, TrackStationFront, TrackLevel, TrackBrakes, TrackLevel, TrackLevel, TrackLevel, TrackLevel},
           4);
    for (uint8_t speed : {4, 12}) {
        SCOPED_TRACE(int(speed));
        MapElement* brakes = TrackAt(X - 96, Y, Z / 4);
        ASSERT_EQ(TrackElementTypeGet(*brakes), TrackBrakes);
        TrackElementSpeedNibbleSet(*brakes, speed / 2);
        RideRemoveTrains(ride);
        Vehicle& head = LoneCar();
        head.velocity = 6 * One;
        int32_t leaving = 0;
        for (int t = 0; t < 400 && leaving == 0; t++) {
            const bool on = VehicleTrackType(head) == TrackBrakes;
            VehicleMoveAlongTrack(head, nullptr);
            if (on && VehicleTrackType(head) != TrackBrakes) leaving = head.velocity;
        }
        ASSERT_NE(leaving, 0);
        if (speed < 6) EXPECT_LT(leaving, 4 * One + One / 4);
        else EXPECT_GT(leaving, 5 * One);
    }
}

TEST_F(Vehicles, EndOfOpenTrackThenCrash) {
    Layout({TrackStationFront, TrackStationFront, TrackLevel, TrackLevel});
    Vehicle& head = LoneCar();
    gGameState.rides[ride].status = RideStatusOpen;
    head.status = VehicleStatusTravelling;
    head.velocity = 3 * One;
    bool ended = false;
    for (int t = 0; t < 400 && head.status == VehicleStatusTravelling; t++) {
        head.acceleration = 0;
        const uint16_t f = VehicleMoveAlongTrack(head, nullptr);
        ended = ended || (f & VehicleMotionEndOfTrack);
        if (ended) break;
    }
    ASSERT_TRUE(ended);
    VehicleUpdate(head);  // first end in Travelling
    VehicleUpdate(head);  // second: off the track
    EXPECT_TRUE(head.status == VehicleStatusCrashing || head.status == VehicleStatusCrashed);
    EXPECT_TRUE(gGameState.rides[ride].flags & RideFlagCrashed);
    EXPECT_EQ(gGameState.rides[ride].status, RideStatusClosed);
    // Down, the wreck smokes through its own frames and no further.
    bool smoked = false;
    for (int t = 0; t < 3000; t++) {
        gGameState.scenarioTicks++;
        VehicleUpdate(head);
        if (head.status != VehicleStatusCrashed) continue;
        ASSERT_LT(head.animationFrame, ImageVehicleWreckCount);
        smoked = smoked || head.animationFrame == ImageVehicleWreckCount - 1;
    }
    EXPECT_EQ(head.status, VehicleStatusCrashed);
    EXPECT_TRUE(smoked);
}

// In a view, a wreck is redrawn on the ticks its smoke changes, and only then.
TEST_F(Vehicles, AWreckIsRedrawnAsItsSmokeRises) {
    Layout({TrackStationFront, TrackStationFront, TrackLevel});
    Vehicle& wreck = LoneCar();
    wreck.status = VehicleStatusCrashed;
    wreck.spriteFlags |= VehicleSpriteFlagWreck;
    ScreenFixture screen{640, 480};
    Window* w = TestWindowOpen(11, 0, 0, 0, 640, 480);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(ViewportCreate(*w, 0, 0, 640, 480, {SpriteIndexNone, wreck.x, wreck.y, wreck.z, 0}), nullptr);
    for (uint32_t t = 1; t <= 8; t++) {
        gGameState.scenarioTicks = t;
        const uint8_t frame = wreck.animationFrame;
        std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
        VehicleUpdate(wreck);
        EXPECT_EQ(screen.DirtyCount() > 0, wreck.animationFrame != frame) << "tick " << t;
    }
}

TEST_F(Vehicles, BrokenDownTrainUnloadsOnlyWithRiders) {
    Circuit();
    Open();
    Ride& r = gGameState.rides[ride];
    Vehicle& head = *VehicleGet(r.trainHeads[0]);
    r.flags |= RideFlagBrokenDown;
    r.breakdownType = BreakdownVehicleMalfunction;
    head.status = VehicleStatusWaitingToDepartId;
    VehicleUpdate(head);
    EXPECT_EQ(head.status, VehicleStatusWaitingToDepartId);
    head.ridersSeated = head.ridersAssigned = 1;
    VehicleUpdate(head);
    EXPECT_EQ(head.status, VehicleStatusUnloadingPassengers);
}

// A seat whose rider went another way (none is there) does not hold the
// train; a rider getting off late, after the next one sat down in its seat,
// leaves that one counted; the one in the seat counts itself off.
TEST_F(Vehicles, OnlyTheRiderInTheSeatCountsItselfOff) {
    Circuit();
    Open();
    Ride& r = gGameState.rides[ride];
    Vehicle& head = *VehicleGet(r.trainHeads[0]);
    const uint16_t empty = head.mass;
    VehicleSeatAssign(head.index, 0, SpriteIndexNone, 0);
    VehicleRiderBoard(head.index, 60);  // the last run's rider
    head.status = VehicleStatusUnloadingPassengers;
    for (int i = 0; i < 20 && head.status == VehicleStatusUnloadingPassengers; ++i) VehicleUpdate(head);
    ASSERT_NE(head.status, VehicleStatusUnloadingPassengers);
    EXPECT_EQ(head.ridersSeated, 0);
    EXPECT_EQ(head.ridersAssigned, 0);
    EXPECT_EQ(head.mass, empty);
    constexpr uint16_t Late = 900, Next = 901;
    VehicleSeatAssign(head.index, 0, Next, 0);
    VehicleRiderBoard(head.index, 70);      // the next rider sits down
    VehicleRiderAlight(head.index, 0, Late, 60);  // and the last one gets off
    EXPECT_EQ(head.ridersSeated, 1);
    EXPECT_EQ(head.ridersAssigned, 1);
    EXPECT_EQ(head.mass, empty + 70);
    VehicleRiderAlight(head.index, 0, Next, 70);
    EXPECT_EQ(head.ridersSeated, 0);
    EXPECT_EQ(head.riders[0], SpriteIndexNone);
    EXPECT_EQ(head.mass, empty);
}

// What takes riders away, besides getting off, while a full train unloads.
struct UnloadCase {
    const char* name;
    enum { None, RemoveSeated, RemoveGettingOff, CloseRide } what;
};
const UnloadCase UnloadCases[] = {
    {"AllGetOff", UnloadCase::None},
    {"ARiderRemovedInItsSeat", UnloadCase::RemoveSeated},
    {"ARiderRemovedGettingOff", UnloadCase::RemoveGettingOff},
    {"TheRideClosed", UnloadCase::CloseRide},
};

class VehiclesUnload : public Vehicles {
protected:
    static constexpr int Cars = 3;
    static int Seated(const Vehicle& head) {
        int n = 0;
        for (const Vehicle* car = &head; car != nullptr; car = VehicleGet(car->nextCar)) n += car->ridersSeated;
        return n;
    }
    // One train of three cars, free, opened; guests come to it while it loads.
    Vehicle& OneTrain() {
        Circuit();
        RideSetVehiclesParams trains{ride, 0, 1}, cars{ride, 1, Cars};
        EXPECT_EQ(GameCommandExecute(GameCommandRideSetVehicles, GameCommandFlagApply, &trains), 0);
        EXPECT_EQ(GameCommandExecute(GameCommandRideSetVehicles, GameCommandFlagApply, &cars), 0);
        RideSetPriceParams free{ride, 0, 0};
        GameCommandExecute(GameCommandRideSetPrice, GameCommandFlagApply, &free);
        Open();
        return *VehicleGet(gGameState.rides[ride].trainHeads[0]);
    }
    void TickWithGuests(const Vehicle& head) {
        if (head.status <= VehicleStatusWaitingToDepartId) GuestAtEntrance(ride, X / 32 - 1, Y / 32 + 1, Land, 3);
        GameTick();
    }
    // The riders aboard each car (seated, or getting off and not yet off).
    void Aboard(int (&count)[Cars], Person** first = nullptr, uint8_t state = PersonStateOnRide) {
        for (int& n : count) n = 0;
        for (Person& p : PersonsWalk()) {
            if (p.currentRide != ride || p.currentTrain != 0 || p.currentCar >= Cars) continue;
            const bool getting = p.state == PersonStateLeavingRide && p.subState == PersonRideStepGettingOff;
            if (p.state != PersonStateOnRide && !getting) continue;
            count[p.currentCar]++;
            if (first != nullptr && *first == nullptr && p.state == state) *first = &p;
        }
    }
};

// A crash takes the riders of a car whose seat kept through an unload stands
// past an empty one.
TEST_F(VehiclesUnload, ACrashTakesTheRidersOfACarWithAKeptSeat) {
    Vehicle& head = OneTrain();
    Person& rider = *SpriteAsPerson(*GuestCreate(static_cast<int16_t>(X), static_cast<int16_t>(Y), Z));
    rider.state = PersonStateOnRide;
    rider.subState = PersonRideStepSeated;
    rider.currentRide = ride;
    rider.currentTrain = rider.currentCar = 0;
    rider.currentSeat = 1;
    VehicleSeatAssign(head.index, 0, SpriteIndexNone, 0);  // given up
    head.riders[0] = SpriteIndexNone;
    VehicleSeatAssign(head.index, 1, rider.index, 0);
    VehicleRiderBoard(head.index, rider.mass);
    ASSERT_EQ(head.ridersAssigned, 2);
    const uint16_t index = rider.index;
    VehicleCrashRemoveRiders(head);
    EXPECT_EQ(head.ridersSeated, 0);
    EXPECT_EQ(head.riders[1], SpriteIndexNone);
    const Sprite* s = SpriteGet(index);
    EXPECT_TRUE(s == nullptr || SpriteAsPerson(*s) == nullptr) << "the rider is lost";
}

class VehiclesUnloadRiders : public VehiclesUnload, public ::testing::WithParamInterface<UnloadCase> {};

// A full train of guests comes back: each car counts its riders off one by
// one as they get off, and the train leaves the station only when all have
// gone; a rider taken away otherwise does not keep it waiting.
TEST_P(VehiclesUnloadRiders, CarsCountRidersOffAndTheTrainLeavesWhenAllHaveGone) {
    Vehicle& head = OneTrain();
    const Ride& r = gGameState.rides[ride];
    ASSERT_EQ(r.departureFlags & (RideDepartureWaitForLoad | RideDepartureLoadMask), RideDepartureWaitForLoad | 3);
    // Guests fill the train; it goes round and comes back full.
    int t = 0;
    for (; t < 30000 && head.status != VehicleStatusUnloadingPassengers; t++) TickWithGuests(head);
    ASSERT_EQ(head.status, VehicleStatusUnloadingPassengers) << "after " << t << " ticks";
    int count[Cars];
    Aboard(count);
    for (int k = 0; k < Cars; k++) ASSERT_EQ(count[k], 4) << "car " << k << " full";

    const UnloadCase& c = GetParam();
    bool done = false;
    std::string counts;  // each car's count as it changes
    int was[Cars] = {4, 4, 4};
    for (t = 0; t < 2000 && head.status == VehicleStatusUnloadingPassengers; t++) {
        Person* taken = nullptr;
        if (!done && c.what == UnloadCase::RemoveSeated) Aboard(count, &taken);
        if (!done && c.what == UnloadCase::RemoveGettingOff) Aboard(count, &taken, PersonStateLeavingRide);
        if (taken != nullptr) PersonRemove(*taken), done = true;
        if (!done && c.what == UnloadCase::CloseRide) {
            RideSetStatusParams close{ride, RideStatusClosed};
            ASSERT_EQ(GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &close), 0);
            done = true;
        }
        GameTick();
        Aboard(count);
        int k = 0;
        for (Vehicle* car = &head; car != nullptr && k < Cars; car = VehicleGet(car->nextCar), k++) {
            if (head.status != VehicleStatusUnloadingPassengers) {
                EXPECT_EQ(count[k], 0) << "the train left with riders aboard car " << k;
                continue;
            }
            // Off one at a time: the count is the riders still aboard.
            EXPECT_EQ(car->ridersSeated, count[k]) << "car " << k << " at tick " << t;
            if (car->ridersSeated != was[k]) counts += std::to_string(k) + ":" + std::to_string(car->ridersSeated) + " ";
            was[k] = car->ridersSeated;
        }
    }
    EXPECT_TRUE(done || c.what == UnloadCase::None);
    EXPECT_EQ(head.status, VehicleStatusMovingToEndOfStation) << "still unloading: " << counts;
    for (Vehicle* car = &head; car != nullptr; car = VehicleGet(car->nextCar)) {
        EXPECT_EQ(car->ridersSeated, 0);
        EXPECT_EQ(car->ridersAssigned, 0);
        EXPECT_EQ(car->mass, CarTypeTable[car->carType].mass);
    }
}

// The ride breaks down while the train loads: the riders aboard get off,
// one still walking to its car keeps its seat, boards once the ride is mended
// and gets off after the ride; none stays aboard for ever.
TEST_F(VehiclesUnload, ARiderOnItsWayInKeepsItsSeatThroughAnUnload) {
    Vehicle& head = OneTrain();
    Ride& r = gGameState.rides[ride];
    auto coming = [&]() -> Person* {
        for (Person& p : PersonsWalk())
            if (p.currentRide == ride && p.state == PersonStateInRideArea) return &p;
        return nullptr;
    };
    Person* late = nullptr;
    for (int t = 0; t < 5000 && !(late && Seated(head) > 0); t++) {
        TickWithGuests(head);
        late = coming();
    }
    ASSERT_TRUE(late && Seated(head) > 0);
    const uint16_t lateIndex = late->index;
    r.flags |= RideFlagBrokenDown;
    r.breakdownType = BreakdownVehicleMalfunction;
    int t = 0;
    for (; t < 500 && head.status != VehicleStatusUnloadingPassengers; t++) GameTick();
    for (; t < 1000 && head.status == VehicleStatusUnloadingPassengers; t++) GameTick();
    ASSERT_EQ(head.status, VehicleStatusMovingToEndOfStation) << "unloaded";
    EXPECT_EQ(Seated(head), 0);
    Vehicle* car = &head;
    for (int k = 0; k < late->currentCar; k++) car = VehicleGet(car->nextCar);
    EXPECT_EQ(car->riders[late->currentSeat], lateIndex) << "its seat kept";
    RideFixBreakdown(ride, 0);
    // It boards, rides round and gets off like the others.
    bool rode = false;
    for (t = 0; t < 20000 && !(rode && head.status == VehicleStatusWaitingForPassengers); t++) {
        GameTick();
        rode = rode || (head.status == VehicleStatusTravelling && late->state == PersonStateOnRide);
    }
    EXPECT_TRUE(rode);
    EXPECT_NE(late->state, PersonStateOnRide) << "still aboard after the train unloaded";
    EXPECT_EQ(Seated(head), 0);
}

INSTANTIATE_TEST_SUITE_P(Riders, VehiclesUnloadRiders, ::testing::ValuesIn(UnloadCases),
                         [](const ::testing::TestParamInfo<UnloadCase>& info) { return std::string(info.param.name); });

// A car broken by a restraints breakdown holds its restraints only the way
// the breakdown says; the other way the train goes on with its cycle.
TEST_F(Vehicles, BrokenCarRestraintsFollowTheirBreakdown) {
    Circuit();
    Open();
    Ride& r = gGameState.rides[ride];
    Vehicle& head = *VehicleGet(r.trainHeads[0]);
    for (uint8_t type : {BreakdownRestraintsStuckOpen, BreakdownRestraintsStuckClosed}) {
        SCOPED_TRACE(int(type));
        r.flags = static_cast<uint16_t>((r.flags & ~RideFlagBrokenDown) | RideFlagBreakdownPending);
        r.breakdownType = type;
        head.flags |= VehicleFlagCarBrokenDown;
        head.restraints = 255;
        head.status = VehicleStatusWaitingForPassengers;
        head.subState = 2;
        for (int i = 0; i < 20 && head.status == VehicleStatusWaitingForPassengers; ++i) VehicleUpdate(head);
        if (type == BreakdownRestraintsStuckOpen) {
            EXPECT_EQ(head.status, VehicleStatusWaitingForPassengers);
            EXPECT_EQ(head.restraints, 255);
            EXPECT_TRUE(r.flags & RideFlagBrokenDown);
            continue;
        }
        // Stuck closed: it leaves, and at unloading its rider stays shut in.
        EXPECT_EQ(head.status, VehicleStatusWaitingToDepartId);
        EXPECT_FALSE(r.flags & RideFlagBrokenDown);
        head.status = VehicleStatusUnloadingPassengers;
        Person& rider = *SpriteAsPerson(*GuestCreate(static_cast<int16_t>(X), static_cast<int16_t>(Y), Z));
        rider.state = PersonStateOnRide;
        rider.subState = PersonRideStepSeated;
        rider.currentRide = ride;
        rider.currentTrain = rider.currentCar = rider.currentSeat = 0;
        VehicleSeatAssign(head.index, 0, rider.index, 0);
        VehicleRiderBoard(head.index, rider.mass);
        for (int i = 0; i < 20; ++i) VehicleUpdate(head);
        EXPECT_EQ(head.status, VehicleStatusUnloadingPassengers);
        EXPECT_EQ(head.restraints, 0);
        EXPECT_TRUE(r.flags & RideFlagBrokenDown);
    }
}

TEST_F(Vehicles, ANinthLoggingRideTakesTheOldestRecord) {
    uint8_t rides[9];
    for (auto& r : rides) r = Create(RideTypeWoodenCoaster);
    for (int i = 0; i < 9; i++) {
        gGameState.scenarioTicks = static_cast<uint32_t>(100 + i);
        RideMeasurementStart(rides[i]);
    }
    EXPECT_EQ(gGameState.rides[rides[0]].measurement, 0xFF);
    EXPECT_EQ(gGameState.rideMeasurements[0].ride, rides[8]);
    EXPECT_EQ(gGameState.rides[rides[8]].measurement, 0);
}

}  // namespace

namespace {
class VehiclesLate : public Vehicles {};

// A boat out past 15360 ticks raises the late flag (and its news) once.
TEST_F(VehiclesLate, BoatHireLateNewsOnce) {
    Layout({TrackStationFront, TrackStationFront, TrackLevel});
    Vehicle& head = LoneCar();
    Ride& r = gGameState.rides[ride];
    r.type = RideTypeBoatHire;
    r.mode = RideModeBoatHire;
    r.status = RideStatusOpen;
    r.operationOption = 255;  // out all the time
    ASSERT_TRUE(RideTypeFlagsGet(RideTypeBoatHire) & RideTypeFlagLateTrainNews);
    head.status = VehicleStatusTravellingBoat;
    for (int t = 0; t < 15360; t++) VehicleUpdate(head);
    EXPECT_FALSE(r.flags & RideFlagLateTrainNews);
    VehicleUpdate(head);
    EXPECT_TRUE(r.flags & RideFlagLateTrainNews);
    EXPECT_EQ(head.ticksSinceDeparture, 15361);
    // The news names the boat and the dock in the boat hire's own words.
    char text[256];
    TextFormat(2033, gFormatArgs, sizeof gFormatArgs, text, sizeof text);
    const std::string news = text;
    EXPECT_NE(news.find("Boat 1 on "), std::string::npos) << news;
    EXPECT_NE(news.find(" hasn't returned to the docking platform yet!"), std::string::npos) << news;
}
}  // namespace

namespace {
// Two docks and a level piece heading -x from (X, Y), for four rowing boats.
class VehiclesBoats : public Vehicles {
protected:
    Ride& FourRowingBoats() {
        Layout({TrackStationFront, TrackStationFront, TrackLevel});
        Ride& r = gGameState.rides[ride];
        r.vehicleType = 12;  // rowing boats
        r.trainCount = 4;
        r.carsPerTrain = 1;
        return r;
    }
};

// Boats need free water beside the dock: without it nothing is left behind.
TEST_F(VehiclesBoats, DockWithoutWaterFailsCleanly) {
    Ride& r = FourRowingBoats();
    const uint16_t free = SpriteListCount(SpriteListFree);
    TrackPosition dock{static_cast<int16_t>(X), static_cast<int16_t>(Y), TrackAt(X, Y, Z / 4)};
    EXPECT_FALSE(RideCreateTrains(ride, dock, true));
    EXPECT_EQ(SpriteListCount(SpriteListFree), free);
    EXPECT_EQ(SpriteListCount(SpriteListTrainHeads), 0);
    for (uint16_t head : r.trainHeads) EXPECT_EQ(head, SpriteIndexNone);

    SurfaceWaterLevelSet(*MapGetTileElements(X - 32, Y), 6);
    ASSERT_TRUE(RideCreateTrains(ride, dock, true));
    EXPECT_EQ(SpriteListCount(SpriteListTrainHeads), 4);
    for (uint16_t head : r.trainHeads) {
        const Vehicle* boat = VehicleGet(head);
        if (boat == nullptr) continue;
        EXPECT_EQ(boat->x >> 5, (X - 32) >> 5);
        EXPECT_EQ(boat->y >> 5, Y >> 5);
    }
}
}  // namespace

namespace {
// A dock built along a shore, its front piece ending against dry land: the
// boats start on the water off its side.
TEST_F(VehiclesBoats, DockEndingAgainstLandSetsItsBoatsOffItsSide) {
    Ride& r = FourRowingBoats();
    // The front dock at X - 32; ahead of it, at X - 64, the dry land of the shore.
    TrackPosition front{static_cast<int16_t>(X - 32), static_cast<int16_t>(Y), TrackAt(X - 32, Y, Z / 4)};
    ASSERT_NE(front.element, nullptr);
    SurfaceWaterLevelSet(*MapGetTileElements(X - 32, Y + 32), 6);
    ASSERT_TRUE(RideCreateTrains(ride, front, true));
    int afloat = 0;
    for (uint16_t head : r.trainHeads) {
        const Vehicle* boat = VehicleGet(head);
        if (boat == nullptr) continue;
        ++afloat;
        EXPECT_EQ(boat->x >> 5, (X - 32) >> 5);
        EXPECT_EQ(boat->y >> 5, (Y + 32) >> 5);
    }
    EXPECT_EQ(afloat, 4);
}
}  // namespace

namespace {
// Four boats fit beside the dock: opening never fails for the luck of where
// the first ones were put.
TEST_F(VehiclesBoats, BoatsThatFitAreAlwaysPlaced) {
    Ride& r = FourRowingBoats();
    SurfaceWaterLevelSet(*MapGetTileElements(X - 32, Y), 6);
    TrackPosition dock{static_cast<int16_t>(X), static_cast<int16_t>(Y), TrackAt(X, Y, Z / 4)};
    int failed = 0;
    for (uint32_t seed = 0; seed < 300; ++seed) {
        gGameState.randomState[0] = seed * 0x9E3779B9u;
        gGameState.randomState[1] = seed ^ 0x5bd1e995u;
        if (RideCreateTrains(ride, dock, true)) RideRemoveTrains(ride);
        else ++failed;
    }
    EXPECT_EQ(failed, 0);
    // More than the water beside the dock holds still fail, leaving nothing.
    r.trainCount = 12;
    const uint16_t free = SpriteListCount(SpriteListFree);
    EXPECT_FALSE(RideCreateTrains(ride, dock, true));
    EXPECT_EQ(SpriteListCount(SpriteListFree), free);
}
}  // namespace

namespace {
class VehiclesSync : public Vehicles {};

// With synchronised departures a train waits for the one at the other station.
TEST_F(VehiclesSync, TrainsOfTwoStationsLeaveTogether) {
    Circuit();
    Ride& r = gGameState.rides[ride];
    r.requestedCars = 1;
    RideUpdateTrainLimits(ride);
    Open();
    ASSERT_GE(r.trainCount, 2);
    Vehicle& a = *VehicleGet(r.trainHeads[0]);
    Vehicle& b = *VehicleGet(r.trainHeads[1]);
    r.stationCount = 2;
    r.departureFlags |= RideDepartureSynchroniseOrMusic;
    r.stationSignals[0] = r.stationSignals[1] = 0x80;
    a.station = 0;
    b.station = 1;
    a.status = b.status = VehicleStatusWaitingToDepartId;
    VehicleUpdate(a);
    EXPECT_EQ(a.status, VehicleStatusWaitingToDepartId);
    EXPECT_TRUE(a.flags & VehicleFlagWaitingForSync);
    VehicleUpdate(b);
    EXPECT_EQ(a.status, VehicleStatusDepartingId);
    EXPECT_EQ(b.status, VehicleStatusDepartingId);
    EXPECT_FALSE(a.flags & VehicleFlagWaitingForSync);
}
}  // namespace

namespace {
class VehiclesMany : public Vehicles {};

// Several trains share the circuit: they queue for the station, never crash,
// and every one completes laps.
TEST_F(VehiclesMany, TrainsShareTheCircuit) {
    Circuit();
    Ride& r = gGameState.rides[ride];
    r.requestedCars = 1;
    RideUpdateTrainLimits(ride);
    Open();
    ASSERT_GE(r.trainCount, 2);
    for (int t = 0; t < 30000; t++) Tick();
    EXPECT_TRUE(r.flags & RideFlagTestComplete);
    EXPECT_FALSE(r.flags & RideFlagCrashed);
    for (int i = 0; i < r.trainCount; i++) {
        const Vehicle* head = VehicleGet(r.trainHeads[i]);
        ASSERT_NE(head, nullptr);
        EXPECT_GE(head->laps, 2) << i;
    }
}
}  // namespace

namespace {
class VehiclesShuttle : public Vehicles {};

// Constant-speed cars shuttle between the terminal stations, turning at each.
TEST_F(VehiclesShuttle, ChairsTurnAtBothTerminals) {
    Layout({TrackStationFront, TrackStationFront, TrackLevel, TrackLevel, TrackLevel, TrackStationFront,
            TrackStationFront});
    Ride& r = gGameState.rides[ride];
    TrackPosition from{static_cast<int16_t>(X), static_cast<int16_t>(Y), TrackAt(X, Y, Z / 4)}, stop;
    ASSERT_TRUE(TrackFindTerminalStations(ride, from, &stop));
    r.type = RideTypeChairlift;
    r.vehicleType = 30;
    r.mode = RideModeStationToStation;
    r.operationOption = 4;
    r.trainCount = 1;
    r.carsPerTrain = 1;
    const TrackPosition second{static_cast<int16_t>(X - 32), static_cast<int16_t>(Y), TrackAt(X - 32, Y, Z / 4)};
    ASSERT_TRUE(RideCreateTrains(ride, second, true));
    Vehicle& car = *VehicleGet(r.trainHeads[0]);
    int32_t minX = car.x, maxX = car.x, turns = 0;
    uint8_t lastVariant = car.pathVariant;
    for (int t = 0; t < 3000; t++) {
        const uint16_t f = VehicleMoveAlongTrack(car, nullptr);
        ASSERT_FALSE(f & VehicleMotionEndOfTrack) << t;
        minX = std::min<int32_t>(minX, car.x);
        maxX = std::max<int32_t>(maxX, car.x);
        if (car.pathVariant != lastVariant && (car.pathVariant == 3 || car.pathVariant == 4)) turns++;
        lastVariant = car.pathVariant;
    }
    EXPECT_GE(turns, 4);
    EXPECT_LE(minX, X - 6 * 32 + 20);  // reaches into the last station tile
    EXPECT_GE(maxX, X + 10);          // and back into the first
}
}  // namespace

namespace {
class VehiclesRoam : public Vehicles {};

// A hired boat keeps to the water and comes back to the dock when its time is up.
TEST_F(VehiclesRoam, BoatReturnsToTheDock) {
    Layout({TrackStationFront});
    Ride& r = gGameState.rides[ride];
    r.vehicleType = 12;
    r.trainCount = 1;
    r.carsPerTrain = 1;
    r.mode = RideModeBoatHire;
    r.operationOption = 1;
    r.status = RideStatusOpen;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = 1; dx <= 3; dx++) SurfaceWaterLevelSet(*MapGetTileElements(X - 32 * dx, Y + 32 * dy), 6);
    TrackPosition dock{static_cast<int16_t>(X), static_cast<int16_t>(Y), TrackAt(X, Y, Z / 4)};
    ASSERT_TRUE(RideCreateTrains(ride, dock, true));
    Vehicle& boat = *VehicleGet(r.trainHeads[0]);
    boat.status = VehicleStatusTravellingBoat;
    boat.station = 0;
    int t = 0;
    for (; t < 5000 && boat.status == VehicleStatusTravellingBoat; t++) {
        VehicleUpdate(boat);
        MapElement* surface = MapGetTileElements(boat.x, boat.y);
        ASSERT_TRUE(SurfaceWaterLevelGet(*surface) != 0 || (boat.x >> 5) == (X >> 5)) << t;
    }
    EXPECT_GE(t, 960);
    EXPECT_EQ(boat.status, VehicleStatusArriving);
    EXPECT_EQ(boat.x >> 5, X >> 5);
}
}  // namespace

namespace {

// Loops, half loops, corkscrews and twists: upright where they join upright
// track, upside down where they join inverted track, and inverted somewhere
// on the way; the vertical loop climbs to its top once and comes down.
TEST(VehiclePaths, ShapedPiecesFollowTheirShape) {
    struct Case {
        uint8_t type;
        uint8_t startBank, endBank;
        uint8_t endDirection;  // of the car, direction 0 piece
    };
    constexpr uint8_t Up = 15;
    const Case cases[] = {
        {40, 0, 0, 16},  {41, 0, 0, 16},  {52, 0, Up, 0},  {53, 0, Up, 0},  {54, Up, 0, 0},  {55, Up, 0, 0},
        {56, 0, Up, 16}, {57, Up, 0, 16}, {58, 0, Up, 24}, {59, 0, Up, 8}, {60, Up, 0, 24}, {61, Up, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        const VehiclePath p = VehiclePathGet(0, static_cast<uint16_t>(c.type << 2));
        ASSERT_GT(p.count, 32);
        EXPECT_EQ(p.points[0].bank, c.startBank);
        EXPECT_EQ(p.points[p.count - 1].bank, c.endBank);
        EXPECT_EQ(p.points[p.count - 1].direction, c.endDirection);
        bool inverted = false;
        for (int i = 0; i < p.count; i++) inverted = inverted || p.points[i].bank == Up;
        EXPECT_TRUE(inverted);
    }
    // The vertical loop: a slope up into a climb, over the top, down the far
    // side onto a slope down; its top is upside down and well above the ends.
    const VehiclePath loop = VehiclePathGet(0, TrackVerticalLoopLeft << 2);
    int top = 0;
    for (int i = 0; i < loop.count; i++)
        if (loop.points[i].z > loop.points[top].z) top = i;
    EXPECT_GE(loop.points[top].z, 112);
    EXPECT_EQ(loop.points[top].bank, 15);
    for (int i = 1; i <= top; i++) ASSERT_GE(loop.points[i].z, loop.points[i - 1].z) << i;
    for (int i = top + 1; i < loop.count; i++) ASSERT_LE(loop.points[i].z, loop.points[i - 1].z) << i;
    bool vertical = false;
    for (int i = 0; i < top; i++) vertical = vertical || loop.points[i].pitch == 10;
    EXPECT_TRUE(vertical);
    EXPECT_TRUE(VehiclePitchSteepUp(loop.points[0].pitch) || loop.points[0].pitch == 2);
    EXPECT_EQ(loop.points[loop.count - 1].pitch, 6);
}

// Diagonal straights move both axes at once all the way.
TEST(VehiclePaths, DiagonalsRunDiagonally) {
    const VehiclePath p = VehiclePathGet(0, TrackDiagonalLevel << 2);
    ASSERT_GT(p.count, 1);
    for (int i = 1; i < p.count; i++) {
        EXPECT_EQ(std::abs(p.points[i].x - p.points[i - 1].x), 1) << i;
        EXPECT_EQ(std::abs(p.points[i].y - p.points[i - 1].y), 1) << i;
        EXPECT_EQ(p.points[i].direction % 8, 4) << i;
    }
}

// Each swing of the ships stays within the frames their pictures have, and
// a bigger amplitude swings further.
TEST(VehicleSwing, FramesGrowWithTheAmplitude) {
    struct Case {
        uint8_t carType;
        int limit;
    };
    for (const Case c : {Case{47, 9}, Case{48, 71}}) {
        int previousPeak = 0;
        for (uint8_t amplitude = 0; amplitude < 4; amplitude++) {
            int peak = 0, step = 0;
            for (int8_t f; (f = VehicleSwingFrame(c.carType, amplitude, step)) != VehicleSwingFramesEnd; step++) {
                ASSERT_LE(std::abs(f), c.limit);
                peak = std::max(peak, std::abs(int(f)));
            }
            EXPECT_EQ(VehicleSwingFrame(c.carType, amplitude, 0), 0);
            EXPECT_GT(step, 8);
            EXPECT_GT(peak, previousPeak) << int(c.carType) << " amplitude " << int(amplitude);
            previousPeak = peak;
        }
    }
}

class VehicleFlat : public Vehicles {};

// The swinging ship builds up while its swings last, dies down and stops.
TEST_F(VehicleFlat, ShipSwingsUpAndDown) {
    Layout({TrackStationFront, TrackStationFront, TrackLevel});
    Vehicle& ship = LoneCar();
    Ride& r = gGameState.rides[ride];
    r.mode = RideModeSwing;
    r.status = RideStatusOpen;
    r.operationOption = 7;
    ship.carType = 47;
    ship.laps = 9;  // from an earlier run
    ship.status = VehicleStatusWaitingToDepartId;
    r.stationSignals[ship.station & 3] = 0x80;
    VehicleUpdate(ship);
    ASSERT_EQ(ship.status, VehicleStatusSwinging);
    std::vector<int> peaks;
    int peak = 0, lastLaps = ship.laps;
    EXPECT_EQ(lastLaps, 0);
    for (int t = 0; t < 20000 && ship.status == VehicleStatusSwinging; t++) {
        VehicleUpdate(ship);
        peak = std::max(peak, std::abs(int(static_cast<int8_t>(ship.pitch))));
        if (ship.laps != lastLaps) {
            peaks.push_back(peak);
            peak = 0;
            lastLaps = ship.laps;
        }
    }
    EXPECT_EQ(ship.status, VehicleStatusArriving);
    EXPECT_EQ(ship.pitch, 0);
    // After swings 1-3 (swings + 3 < 7) the amplitude grows; then it shrinks,
    // and the swing at amplitude 0 is the last.
    const std::vector<int> expected = {3, 5, 7, 9, 7, 5, 3};
    EXPECT_EQ(peaks, expected);
}

// The Ferris wheel turns its laps, forwards or backwards, and stops eight
// frames past where it started.
TEST_F(VehicleFlat, FerrisWheelTurnsItsLapsAndStops) {
    Layout({TrackStationFront, TrackStationFront, TrackLevel});
    Vehicle& wheel = LoneCar();
    Ride& r = gGameState.rides[ride];
    r.status = RideStatusOpen;
    r.operationOption = 2;
    for (const uint8_t mode : {RideModeForwardRotation, RideModeBackwardRotation}) {
        r.mode = mode;
        wheel.status = VehicleStatusFerrisWheelRotating;
        wheel.subState = 0;
        wheel.pitch = 20;
        int frames = 0, t = 0;
        uint8_t last = wheel.pitch;
        for (; t < 20000 && wheel.status == VehicleStatusFerrisWheelRotating; t++) {
            VehicleUpdate(wheel);
            if (wheel.pitch != last) {
                frames++;
                ASSERT_EQ((wheel.pitch - last) & 127, mode == RideModeForwardRotation ? 1 : 127);
                last = wheel.pitch;
            }
        }
        EXPECT_EQ(wheel.status, VehicleStatusArriving);
        EXPECT_EQ(wheel.laps, 2);
        EXPECT_EQ(wheel.pitch, mode == RideModeForwardRotation ? 28 : 12);
        EXPECT_GE(frames, 2 * 128 + 8);
        EXPECT_LT(t, frames * 8);  // faster than the slowest speed all the way
    }
}

// A spinning car in a motor-driven train keeps its spin gentle; without the
// motor it spins freely.
TEST_F(VehicleFlat, PoweredSpinIsLimited) {
    Layout({TrackStationFront, TrackStationFront, TrackLevel, TrackLevel, TrackLevel, TrackLevel});
    Ride& r = gGameState.rides[ride];
    r.trainCount = 1;
    r.carsPerTrain = 2;
    TrackPosition station{static_cast<int16_t>(X), static_cast<int16_t>(Y), TrackAt(X, Y, Z / 4)};
    ASSERT_TRUE(RideCreateTrains(ride, station, true));
    Vehicle& head = *VehicleGet(r.trainHeads[0]);
    Vehicle& spinner = *VehicleGet(head.nextCar);
    constexpr uint8_t Spinning = 7, Motor = 27;
    ASSERT_TRUE(CarTypeFlagsTable[Spinning].flags & CarFlagSpins);
    ASSERT_TRUE(CarTypeFlagsTable[Motor].flags & CarFlagPowered);
    spinner.carType = Spinning;
    struct Case {
        uint8_t headType;
        int16_t spin;
        int16_t low, high;
    };
    const Case cases[] = {
        {Spinning, 0x500, 0x400, 0x500},  // no motor: only its own slow decay
        {Motor, 0x500, 0x1f0, 0x200},     {Motor, -0x500, -0x200, -0x1f0},
        {Motor, 0x100, 0xf0, 0x100},
    };
    for (const Case& c : cases) {
        head.carType = c.headType;
        head.poweredSpeed = 10;
        head.poweredAcceleration = 50;
        head.velocity = 2 * One;
        spinner.spinSpeed = c.spin;
        VehicleMoveAlongTrack(head, nullptr);
        EXPECT_GE(spinner.spinSpeed, c.low) << int(c.headType) << " " << c.spin;
        EXPECT_LE(spinner.spinSpeed, c.high) << int(c.headType) << " " << c.spin;
    }
}

class VehicleTower : public Vehicles {};

// The rotating lift: the cabin climbs the tower, rests 150 ticks at the top,
// comes down and lets its riders off at the base.
TEST_F(VehicleTower, CabinClimbsRestsAndDescends) {
    ride = Create(RideTypeObservationTower);
    Layout({TrackTowerBase});
    // Three sections stacked over the base's centre, over the two it carries.
    ASSERT_NE(TrackAt(X, Y, Z / 4), nullptr);
    for (int k = 0; k < 3; k++) {
        MapElement* e = MapElementInsert(X, Y, static_cast<uint8_t>(Z / 4 + 16 + 8 * k), 0x0F);
        ASSERT_NE(e, nullptr);
        const MapElement model = *TrackAt(X, Y, Z / 4);
        e->typeDirection = model.typeDirection;
        std::memcpy(e->data, model.data, sizeof e->data);
        e->baseHeight = static_cast<uint8_t>(Z / 4 + 16 + 8 * k);
        e->clearanceHeight = static_cast<uint8_t>(e->baseHeight + 8);
        TrackElementTypeSet(*e, TrackTowerVerticalSection);
    }
    Ride& r = gGameState.rides[ride];
    r.mode = RideModeRotatingLift;
    r.status = RideStatusOpen;
    Vehicle& cabin = LoneCar();
    cabin.status = VehicleStatusDepartingId;
    cabin.subState = 0;
    cabin.flags &= ~VehicleFlagJustCreated;
    const int32_t baseZ = cabin.z;
    using StatusList = std::vector<std::pair<uint8_t, uint8_t>>;
    StatusList seen;
    int32_t highest = baseZ;
    int restTicks = 0;
    for (int t = 0; t < 5000 && cabin.status != VehicleStatusUnloadingPassengers; t++) {
        VehicleUpdate(cabin);
        highest = std::max<int32_t>(highest, cabin.z);
        if (cabin.status == VehicleStatusTravelling && cabin.subState == 1) restTicks++;
        if (seen.empty() || seen.back() != std::make_pair(cabin.status, cabin.subState))
            seen.emplace_back(cabin.status, cabin.subState);
    }
    const StatusList expected = {
        {VehicleStatusTravelling, 0}, {VehicleStatusTravelling, 1}, {VehicleStatusTravelling, 2},
        {VehicleStatusArriving, 0},   {VehicleStatusUnloadingPassengers, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(highest, baseZ - RideTypeInfoTable[RideTypeObservationTower].vehicleZ + 64 + 3 * 32 - 16);
    EXPECT_EQ(restTicks, 150);
    EXPECT_EQ(cabin.z, baseZ);
}

}  // namespace

namespace {
class VehicleCourse : public Vehicles {};

// Swan boats run the hire course from the dock; where it ends they go out on
// the water, and at their time they come back onto the course at its start.
TEST_F(VehicleCourse, SwanBoatLeavesTheCourseAndRejoinsIt) {
    Layout({TrackStationFront, TrackLevel, TrackLevel});
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = 0; dx <= 4; dx++) SurfaceWaterLevelSet(*MapGetTileElements(X - 32 * dx, Y + 32 * dy), 6);
    Ride& r = gGameState.rides[ride];
    r.vehicleType = 9;
    r.mode = RideModeBoatHire;
    r.operationOption = 1;
    r.status = RideStatusOpen;
    r.boatHireReturnTile = static_cast<uint16_t>((X >> 5) | (Y >> 5) << 8);
    Vehicle& boat = LoneCar();
    ASSERT_EQ(boat.carType, 9);
    ASSERT_FALSE(CarTypeFlagsTable[9].flags & CarFlagRoams);
    boat.status = VehicleStatusDepartingId;
    boat.subState = 1;
    int t = 0;
    for (; t < 2000 && (boat.status == VehicleStatusDepartingId || boat.status == VehicleStatusTravelling); t++)
        VehicleUpdate(boat);
    EXPECT_EQ(boat.status, VehicleStatusTravellingBoat);
    for (; t < 6000 && boat.status == VehicleStatusTravellingBoat; t++) VehicleUpdate(boat);
    ASSERT_EQ(boat.status, VehicleStatusArriving);
    EXPECT_EQ(boat.trackX, X);
    EXPECT_EQ(boat.trackY, Y);
    EXPECT_EQ(VehicleTrackType(boat), TrackStationFront);
}
}  // namespace

namespace {
class VehicleTurning : public Vehicles {
protected:
    Vehicle* car = nullptr;
    void Start(uint8_t mode, uint8_t option) {
        Layout({TrackStationFront, TrackStationFront, TrackLevel});
        car = &LoneCar();
        Ride& r = gGameState.rides[ride];
        r.mode = mode;
        r.status = RideStatusOpen;
        r.operationOption = option;
        car->status = VehicleStatusWaitingToDepartId;
        r.stationSignals[car->station & 3] = 0x80;
        VehicleUpdate(*car);
    }
};

// A rotating ride speeds up, turns its rotations steadily, slows down and
// stops where it started.
TEST_F(VehicleTurning, RotatingRideTurnsItsRotations) {
    Start(RideModeRotation, 4);
    ASSERT_EQ(car->status, VehicleStatusRotating);
    int ticks = 0, steadyFrom = -1, slowFrom = -1;
    for (; ticks < 20000 && car->status == VehicleStatusRotating; ticks++) {
        VehicleUpdate(*car);
        ASSERT_LT(car->pitch, 32);
        if (car->subState == 1 && steadyFrom < 0) steadyFrom = ticks;
        if (car->subState == 2 && slowFrom < 0) slowFrom = ticks;
    }
    EXPECT_EQ(car->status, VehicleStatusArriving);
    EXPECT_EQ(car->pitch, 0);
    EXPECT_EQ(steadyFrom, RotatingRampLength - 1);
    EXPECT_GT(slowFrom, steadyFrom);
    // Rotations + 1 < 4 keeps it steady: three turns, then it slows over more.
    EXPECT_GE(car->laps, 4);
}

// Under a control failure it never slows, and turns faster as the failure grows.
TEST_F(VehicleTurning, ControlFailureKeepsItTurning) {
    Start(RideModeRotation, 1);
    Ride& r = gGameState.rides[ride];
    r.flags |= RideFlagBreakdownPending;
    r.breakdownType = BreakdownControlFailure;
    r.breakdownSoundModifier = 0;
    for (int t = 0; t < 2000; t++) VehicleUpdate(*car);
    EXPECT_EQ(car->status, VehicleStatusRotating);
    EXPECT_EQ(car->subState, 1);
    const uint8_t slow = car->laps;
    r.breakdownSoundModifier = 255;
    for (int t = 0; t < 2000; t++) VehicleUpdate(*car);
    EXPECT_NEAR(car->laps - slow, 4 * slow, 1);
}

// Films, simulators, rings, gravitrons and the haunted house play the
// animation of their film or mode to its end; the film sets the running time.
TEST_F(VehicleTurning, AnimatedRidesPlayTheirFilmOrMode) {
    struct Case {
        uint8_t mode, status, film;
        int frameLimit;
    };
    for (const Case c : {Case{RideModeFilmAvengingAviators, VehicleStatusSimulatorOperating, 0, 35},
                         Case{RideModeFilmThrillRiders, VehicleStatusSimulatorOperating, 1, 35},
                         Case{RideModeFilm3DMouseTails, VehicleStatusShowingFilm, 0, 1},
                         Case{RideModeFilm3DSpaceRaiders, VehicleStatusShowingFilm, 2, 1},
                         Case{RideModeSpaceRings, VehicleStatusSpaceRingsRotating, 0, 88},
                         Case{RideModeBerserk, VehicleStatusGravitronOperating, 2, 48},
                         Case{RideModeHauntedHouse, VehicleStatusHauntedHouseOperating, 0, 19}}) {
        SCOPED_TRACE(int(c.mode));
        TearDown();
        SetUp();
        Start(c.mode, 1);
        ASSERT_EQ(car->status, c.status);
        EXPECT_EQ(car->subState, c.film);
        int expected = 0;
        for (const FlatRideAnimationStep* s = FlatRideAnimationGet(c.status, c.film); s->ticks != 0; s++)
            expected += s->ticks;
        int ticks = 0;
        for (; ticks < 20000 && car->status == c.status; ticks++) {
            VehicleUpdate(*car);
            ASSERT_LT(car->pitch, c.frameLimit);
        }
        EXPECT_EQ(car->status, VehicleStatusArriving);
        EXPECT_EQ(ticks, expected + 1);
    }
}
}  // namespace

namespace {
class VehicleRing : public Vehicles {
protected:
    // A lone car on straight track heading -x, and a second car dx from it,
    // the last car of its train or the head of another train of one car;
    // the two make the ride's ring. The head is set to move a step or more.
    std::pair<Vehicle*, Vehicle*> TwoCars(bool sameTrain, int dx) {
        Layout({TrackLevel, TrackLevel, TrackLevel, TrackLevel});
        Vehicle& head = LoneCar();
        head.flags &= static_cast<uint16_t>(~VehicleFlagJustCreated);
        Sprite* s = SpriteCreate(false);
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return {&head, nullptr};
        const uint16_t index = s->index;
        s->type = SpriteTypeVehicle;
        Vehicle& other = *SpriteAsVehicle(*s);
        other = head;
        other.index = index;
        other.subtype = sameTrain ? 1 : 0;
        other.nextCar = SpriteIndexNone;
        if (sameTrain) head.nextCar = other.index;
        else gGameState.rides[ride].trainHeads[1] = other.index;
        head.previousOnRide = head.nextOnRide = other.index;
        other.previousOnRide = other.nextOnRide = head.index;
        SpriteMove(*s, static_cast<int16_t>(head.x + dx), head.y, head.z);
        other.velocity = 0;
        head.velocity = 6 * One;  // a step or more this tick
        head.progress = 0;
        head.acceleration = 0;
        return {&head, &other};
    }
};

// The ring of a ride's cars closes from a lone train's head back to its own
// last car: that car lies behind the head, so the head never runs into it; a
// car of another train in the same place is run into.
TEST_F(VehicleRing, ALoneTrainNeverRunsIntoItsOwnLastCar) {
    for (const bool sameTrain : {true, false}) {
        SCOPED_TRACE(sameTrain);
        SetUp();
        // Just ahead of the head, well within its reach.
        auto [head, other] = TwoCars(sameTrain, -20);
        ASSERT_NE(other, nullptr);
        const uint16_t f = VehicleMoveAlongTrack(*head, nullptr);
        EXPECT_EQ((f & VehicleMotionCollision) != 0, !sameTrain);
        EXPECT_EQ(head->velocity > 4 * One, sameTrain);  // a hit swaps halves of the speeds
    }
}

// Two trains of one car each: the car in front of each on the ring is also
// the car right behind it. A head holds only for the car it closes on: one
// leaving the station with the other train just behind moves away from it.
TEST_F(VehicleRing, TwoOneCarTrainsHoldOnlyForTheCarClosedOn) {
    struct Case {
        const char* name;
        int dx;  // where the other car stands; the head heads -x
        bool hit;
    };
    const Case cases[] = {{"the other car just ahead", -20, true}, {"the other car just behind", 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto [head, other] = TwoCars(false, c.dx);
        ASSERT_NE(other, nullptr);
        const int16_t x = head->x;
        const uint16_t f = VehicleMoveAlongTrack(*head, nullptr);
        EXPECT_EQ((f & VehicleMotionCollision) != 0, c.hit);
        EXPECT_EQ(head->x == x, c.hit);  // a held head stays where it was
    }
}

// A run into the train ahead trades halves of the two trains' speeds, which
// their heads hold: the cars behind a head that stopped keep the speed of the
// train's last move. The relative speed of the trains decides a crash.
TEST_F(VehicleRing, ARunIntoTheTrainAheadTradesSpeedsWithThatTrain) {
    struct Case {
        const char* name;
        int32_t mine, ahead, aheadLastCar;  // speeds before the hit
        int32_t mineAfter, aheadAfter;
        bool crash;
    };
    const Case cases[] = {
        {"into a standing train", 6 * One, 0, 2 * One, 0, 3 * One, false},
        {"into a moving train", 6 * One, 4 * One, 4 * One, 2 * One, 3 * One, false},
        {"faster than 14.0 into a standing train", 15 * One, 0, 2 * One, 0, 15 * One / 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Layout({TrackLevel, TrackLevel, TrackLevel, TrackLevel});
        Vehicle& head = LoneCar();
        head.flags &= static_cast<uint16_t>(~VehicleFlagJustCreated);
        // The train ahead: its head and, just within the mover's reach, its last car.
        Vehicle* cars[2];
        for (int k = 0; k < 2; k++) {
            Sprite* s = SpriteCreate(false);
            ASSERT_NE(s, nullptr);
            const uint16_t index = s->index;
            s->type = SpriteTypeVehicle;
            cars[k] = SpriteAsVehicle(*s);
            *cars[k] = head;
            cars[k]->index = index;
            cars[k]->subtype = static_cast<uint8_t>(k);
            SpriteMove(*s, static_cast<int16_t>(head.x - 20 - 34 * (1 - k)), head.y, head.z);
        }
        Vehicle &aheadHead = *cars[0], &aheadLast = *cars[1];
        aheadHead.nextCar = aheadLast.index;
        aheadLast.nextCar = SpriteIndexNone;
        head.previousOnRide = aheadLast.index, aheadLast.nextOnRide = head.index;
        aheadLast.previousOnRide = aheadHead.index, aheadHead.nextOnRide = aheadLast.index;
        aheadHead.previousOnRide = head.index, head.nextOnRide = aheadHead.index;
        gGameState.rides[ride].trainHeads[1] = aheadHead.index;
        aheadHead.velocity = c.ahead;
        aheadLast.velocity = c.aheadLastCar;
        head.velocity = c.mine;
        head.progress = 0;
        head.acceleration = 0;
        const uint16_t f = VehicleMoveAlongTrack(head, nullptr);
        ASSERT_TRUE(f & VehicleMotionCollision);
        EXPECT_EQ(head.velocity, c.mineAfter);
        EXPECT_EQ(aheadHead.velocity, c.aheadAfter);
        EXPECT_EQ((f & VehicleMotionCrashCollision) != 0, c.crash);
    }
}

// Where the motion's integer rounding meets the lowest speeds: a train too
// slow to cover any distance comes to rest instead of keeping that speed for
// ever; one just fast enough crawls on, its friction rounding to nothing; the
// drag of a train going backwards takes the speed's sign before its shift.
TEST_F(Vehicles, MotionRoundingAtTheLowestSpeeds) {
    struct Case {
        const char* name;
        int32_t speed;
        uint16_t mass;
        int32_t acceleration;  // of the train after one move on the level
        bool moves;
    };
    const Case cases[] = {
        {"too slow to move", 1015, 550, -1015, false},
        {"just fast enough to move", 1024, 550, 0, true},
        {"backwards, slowest", -1, 550, 1, true},
        {"forwards, drag rounded down", 258 << 8, 73, -(16 + 4160 / 73), true},
        {"backwards, drag rounded away from zero", -(258 << 8), 73, 17 + 4161 / 73, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Layout({TrackLevel, TrackLevel, TrackLevel, TrackLevel, TrackLevel, TrackLevel});
        Vehicle& head = LoneCar();
        head.mass = c.mass;
        head.velocity = c.speed;
        head.acceleration = 0;
        head.progress = VehicleStepThreshold / 2;
        const int32_t progress = head.progress;
        VehicleMoveAlongTrack(head, nullptr);
        EXPECT_EQ(head.acceleration, c.acceleration);
        EXPECT_EQ(head.progress != progress, c.moves);
        VehicleMoveAlongTrack(head, nullptr);
        if (c.speed > 0 && !c.moves) {
            EXPECT_EQ(head.velocity, 0);
        }
    }
}

// Bumper cars start spread over their floor, a train to a tile, and in their
// heat mode every car loads at once; with a rider in each the heat starts
// and they roam the floor.
TEST_F(VehicleFlat, BumperCarsStartApartLoadTogetherAndRunTheirHeat) {
    ride = Create(RideTypeBumperCars);
    ASSERT_NE(Place(ride, TrackBaseSize4x4, 0, X, Y, Z), Fail);
    Ride& r = gGameState.rides[ride];
    r.trainCount = 3;
    r.carsPerTrain = 1;
    r.status = RideStatusOpen;
    TrackPosition base{static_cast<int16_t>(X), static_cast<int16_t>(Y), TrackAt(X, Y, Z / 4)};
    ASSERT_TRUE(RideCreateTrains(ride, base, true));
    std::vector<std::pair<int, int>> tiles;
    for (int t = 0; t < 3; t++) {
        const Vehicle* car = VehicleGet(r.trainHeads[t]);
        ASSERT_NE(car, nullptr);
        tiles.push_back({car->x / 32, car->y / 32});
        EXPECT_EQ(car->x % 32, 16);
    }
    EXPECT_NE(tiles[0], tiles[1]);
    EXPECT_NE(tiles[1], tiles[2]);
    for (int t = 0; t < 10; t++) Tick();
    for (int t = 0; t < 3; t++) EXPECT_EQ(VehicleGet(r.trainHeads[t])->status, VehicleStatusWaitingForPassengers) << t;
    for (int t = 0; t < 3; t++) {
        Vehicle* car = VehicleGet(r.trainHeads[t]);
        car->ridersAssigned = car->ridersSeated = 1;
    }
    for (int t = 0; t < 200; t++) Tick();
    for (int t = 0; t < 3; t++)
        EXPECT_EQ(VehicleGet(r.trainHeads[t])->status, VehicleStatusTravellingBumperCar) << t;
    EXPECT_TRUE(r.flags & RideFlagHeatRunning);
}

// Both tower rides wait on their base for riders and then go straight up
// the tower and back down.
TEST_F(VehicleTower, CabinsWaitOnTheirBaseAndClimb) {
    for (const auto& [type, mode] : {std::pair{RideTypeObservationTower, RideModeRotatingLift},
                                     std::pair{RideTypeWhoaBelly, RideModeVerticalLaunch}}) {
        SCOPED_TRACE(int(type));
        SetUp();
        ride = Create(type);
        ASSERT_NE(Place(ride, TrackTowerBase, 0, X, Y, Z), Fail);
        Ride& r = gGameState.rides[ride];
        r.mode = mode;
        r.trainCount = 1;
        r.carsPerTrain = 1;
        r.status = RideStatusOpen;
        TrackPosition base{static_cast<int16_t>(X), static_cast<int16_t>(Y), TrackAt(X, Y, Z / 4)};
        ASSERT_TRUE(RideCreateTrains(ride, base, true));
        Vehicle& cabin = *VehicleGet(r.trainHeads[0]);
        const int32_t baseZ = cabin.z;
        for (int t = 0; t < 5; t++) Tick();
        EXPECT_EQ(cabin.status, VehicleStatusWaitingForPassengers);
        cabin.status = VehicleStatusDepartingId;
        cabin.subState = 0;
        int32_t highest = baseZ;
        bool back = false;
        for (int t = 0; t < 3000 && !back; t++) {
            Tick();
            highest = std::max<int32_t>(highest, cabin.z);
            back = cabin.status == VehicleStatusUnloadingPassengers;
        }
        EXPECT_GE(highest, baseZ + 40);
        EXPECT_TRUE(back);
        EXPECT_EQ(cabin.z, baseZ);
    }
}
}  // namespace
