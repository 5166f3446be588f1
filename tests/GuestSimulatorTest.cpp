/*
 * Drives one guest through a motion-simulator ride, calling its state routine directly and
 * checking the exact order of (state, sub-state) pairs it passes through on the way in and on the
 * way out. The fixture builds one open ride at index 0 with a single station, its entrance and
 * exit tiles, a path beyond the exit and one pod sprite waiting at the station. UpdateUntil runs
 * the guest's routine from PersonUpdateTable until a stop test fires and records each distinct
 * pair. The stop tests also sample heights, to show the guest climbs up to the pod and comes back
 * down to the floor.
 */
#include "tests/PersonFixture.h"
#include "people/PersonStates.h"
#include "rides/RideTables.h"
#include "rides/VehicleRecord.h"

namespace {

class Simulator : public PersonFixture {
protected:
    static constexpr uint8_t RideIndex = 0;

    void SetUp() override {
        PersonFixture::SetUp();
        RidesReset();
        gGameState.park.flags = ParkFlagOpen;
        Ride& r = gGameState.rides[RideIndex];
        r.type = RideTypeMotionSimulator;
        r.status = RideStatusOpen;
        for (int s = 0; s < RideStationCount; s++) {
            r.stationStarts[s] = r.stationEntrances[s] = r.stationExits[s] = RideTileNone;
            r.queueHeads[s] = SpriteIndexNone;
        }
        for (uint16_t& t : r.trainHeads) t = SpriteIndexNone;
        r.excitement = r.intensity = r.nausea = RideRatingNone;
        r.value = RideValueNone;
        // Tile positions pack x in the low byte and y in the high byte: station (6,3), entrance
        // (5,3) to its west, exit (6,4).
        r.stationStarts[0] = 6 | 3 << 8;
        r.stationHeights[0] = Land;
        r.stationEntrances[0] = 5 | 3 << 8;
        r.stationExits[0] = 6 | 4 << 8;
        RawPath(6, 5, 1, 0);
        // The pod, waiting at the station.
        Sprite* s = SpriteCreate(false);
        ASSERT_NE(s, nullptr);
        s->type = SpriteTypeVehicle;
        SpriteMoveToList(*s, SpriteListTrainHeads);
        Vehicle& pod = *SpriteAsVehicle(*s);
        pod.status = VehicleStatusWaitingForPassengers;
        pod.capacity = 8;
        pod.nextCar = SpriteIndexNone;
        for (uint16_t& rider : pod.riders) rider = SpriteIndexNone;
        // World units are 32 per tile, so 6 * 32 + 16 is the middle of column 6; the z of Land * 4
        // + 16 is the height the rider is expected to reach.
        SpriteMove(*s, 6 * 32 + 16, 3 * 32 + 24, Land * 4 + 16);
        r.trainHeads[0] = s->index;
        r.trainCount = 1;
        r.stationWaitingTrain[0] = 0;
    }
};

struct Step {
    uint8_t state, subState;
    bool operator==(const Step&) const = default;
};

// Records each new (state, sub-state) until stop says so.
template <typename Stop>
std::vector<Step> UpdateUntil(Person& g, Stop stop) {
    // The starting pair is always the first entry, so a guest that already meets the stop test
    // yields a one-element list.
    std::vector<Step> seen{{g.state, g.subState}};
    // The 2000-call bound makes a guest that never meets the stop test fail the comparison instead
    // of hanging the test.
    for (int i = 0; i < 2000 && !stop(g); ++i) {
        PersonUpdateTable[g.state](g);
        // Only changes are recorded, so the list holds transitions, not the number of calls spent
        // in each pair.
        if (!(seen.back() == Step{g.state, g.subState})) seen.push_back({g.state, g.subState});
    }
    return seen;
}

// In: the station, up the stairs to the pod, on; out: down the stairs,
// to the exit and onto the path.
TEST_F(Simulator, RiderClimbsToThePodAndBackDown) {
    Person& g = PersonAdd(5 * 32 + 16, 3 * 32 + 16, PersonStateQueuing);
    g.outsidePark = 0;
    g.cash = 500;
    g.happiness = g.happinessTarget = 128;
    g.currentRide = RideIndex;
    g.currentStation = 0;
    g.walkDirection = 2;
    g.subState = 0;
    PersonStateChange(g, PersonStateEnteringRide);
    int16_t highest = 0;
    const auto boarded = UpdateUntil(g, [&](const Person& p) {
        // Heights are taken only while the guest has a map position, so calls where x is
        // SpriteLocationNull add nothing to the maximum.
        if (p.x != SpriteLocationNull) highest = std::max(highest, p.z);
        return p.state == PersonStateOnRide;
    });
    const std::vector<Step> in = {{PersonStateEnteringRide, 0}, {PersonStateInRideArea, 1},
                                  {PersonStateInRideArea, 12}, {PersonStateInRideArea, 4},
                                  {PersonStateOnRide, 6}};
    EXPECT_EQ(boarded, in);
    EXPECT_EQ(highest, Land * 4 + 16);  // the top of the stairs

    // The pod unloads its rider.
    PersonStateLeave(g);
    // State and sub-state are set by hand between the leave and enter hooks rather than through
    // PersonStateChange, so that sub-state 7 can be chosen as the starting point.
    g.state = PersonStateLeavingRide;
    g.subState = 7;
    PersonStateEnter(g);
    int16_t lowestOnStairs = 0x7fff;
    const auto left = UpdateUntil(g, [&](const Person& p) {
        // Only heights seen in sub-state 13 count; their minimum must reach Land * 4, 16 below the
        // pod's height.
        if (p.subState == 13) lowestOnStairs = std::min(lowestOnStairs, p.z);
        return p.state == PersonStateFalling;
    });
    const std::vector<Step> out = {{PersonStateLeavingRide, 7}, {PersonStateLeavingRide, 13},
                                   {PersonStateLeavingRide, 8}, {PersonStateLeavingRide, 18},
                                   {PersonStateFalling, 18}};
    EXPECT_EQ(left, out);
    EXPECT_EQ(lowestOnStairs, Land * 4);  // down to the floor before the exit
    // The guest ends on tile (6,5), the path laid beyond the exit at (6,4).
    EXPECT_EQ(g.x / 32, 6);
    EXPECT_EQ(g.y / 32, 5);
    // The whole round trip adds exactly one customer to the ride.
    EXPECT_EQ(gGameState.rides[RideIndex].totalCustomers, 1u);
}

}  // namespace
