// Two trains at one station: a guest is given a seat only on a train that is
// still loading, and the trains take turns at the platform as the ride's
// departure settings say.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "tests/CircuitFixture.h"
#include "tests/RideGuests.h"
#include "game/GameFrame.h"
#include "people/PersonStates.h"
#include "rides/VehicleRecord.h"
#include "world/PersonRecord.h"

namespace {

constexpr int TicksPerMonth = 16384;
constexpr uint8_t FullLoad = 3;

class TrainsAtStation : public CircuitFixture {
protected:
    static constexpr int Trains = 2;
    Ride& Record() const { return gGameState.rides[ride]; }
    Vehicle& Head(int train) const { return *VehicleGet(Record().trainHeads[train]); }
    bool Loading(int train) const {
        return Head(train).status == VehicleStatusWaitingForPassengers && Head(train).subState == VehicleStepLoading;
    }
    // Two trains of two cars, which both fit on the platform; rides are free.
    void TwoTrains(uint8_t departure) {
        Circuit();
        RideSetVehiclesParams cars{ride, 1, 2}, trains{ride, 0, Trains};
        ASSERT_EQ(GameCommandExecute(GameCommandRideSetVehicles, GameCommandFlagApply, &cars), 0);
        ASSERT_EQ(GameCommandExecute(GameCommandRideSetVehicles, GameCommandFlagApply, &trains), 0);
        RideSetOperatingSettingParams flags{ride, RideSettingDepartureFlags, departure};
        ASSERT_EQ(GameCommandExecute(GameCommandRideSetOperatingSetting, GameCommandFlagApply, &flags), 0);
        RideSetPriceParams free{ride, 0, 0};
        ASSERT_EQ(GameCommandExecute(GameCommandRideSetPrice, GameCommandFlagApply, &free), 0);
        Open();
        ASSERT_EQ(Record().trainCount, Trains);
    }
    Person* GuestAt() const {
        return GuestAtEntrance(ride, CircuitEntranceTileX, CircuitEntranceTileY, Land, CircuitEntranceInward);
    }
    // A tick of the game with a mechanic always at hand: a breakdown is mended at once.
    void TickMended() {
        if (Record().flags & (RideFlagBrokenDown | RideFlagBreakdownPending)) RideFixBreakdown(ride, 0);
        GameTick();
    }
};

// A guest who comes to the entrance once the first train has stopped taking
// riders: each row is a state of that train after its loading.
struct LateArrival {
    const char* name;
    uint8_t status;
    int subState;  // -1: any
};
const LateArrival LateArrivals[] = {
    {"RestraintsClosing", VehicleStatusWaitingForPassengers, VehicleStepClosingRestraints},
    {"WaitingForTheLight", VehicleStatusWaitingToDepartId, -1},
    {"PullingOut", VehicleStatusDepartingId, -1},
};

class TrainsAtStationLate : public TrainsAtStation, public ::testing::WithParamInterface<LateArrival> {};

// The guest waits at the entrance and boards the next train, the one that
// loads after the first has gone: never a seat on a train that is leaving.
TEST_P(TrainsAtStationLate, AGuestWhoComesLateBoardsTheNextTrain) {
    const LateArrival& c = GetParam();
    TwoTrains(RideDepartureMinimumWait | RideDepartureMaximumWait | FullLoad);
    ASSERT_FALSE(HasFailure());
    const auto reached = [&] {
        const Vehicle& h = Head(0);
        return h.status == c.status && (c.subState < 0 || h.subState == c.subState);
    };
    int t = 0;
    for (; t < 5000 && !reached(); t++) {
        GameTick();
        // The light turns red as a minimum wait after a departure turns it,
        // so that the train stands at it.
        if (c.status == VehicleStatusWaitingToDepartId && Head(0).subState == VehicleStepClosingRestraints)
            Record().stationSignals[0] = 10;
    }
    ASSERT_TRUE(reached()) << "after " << t << " ticks: status " << int(Head(0).status);
    Person* guest = GuestAt();
    ASSERT_NE(guest, nullptr);
    const uint16_t index = guest->index;
    bool seated = false, seatedWhileLoading = false;
    for (t = 0; t < 20000 && guest->state != PersonStateOnRide; t++) {
        const bool loading[Trains] = {Loading(0), Loading(1)};
        GameTick();
        guest = SpriteAsPerson(*SpriteGet(index));
        ASSERT_NE(guest, nullptr);
        if (!seated && guest->state == PersonStateInRideArea) {
            seated = true;
            seatedWhileLoading = guest->currentTrain < Trains && loading[guest->currentTrain];
        }
    }
    ASSERT_EQ(guest->state, PersonStateOnRide) << "after " << t << " ticks";
    EXPECT_TRUE(seatedWhileLoading) << "given a seat on train " << int(guest->currentTrain) + 1 << " while it was not loading";
    EXPECT_EQ(int{guest->currentTrain}, 1) << "the next train is the second";
}

INSTANTIATE_TEST_SUITE_P(States, TrainsAtStationLate, ::testing::ValuesIn(LateArrivals),
                         [](const ::testing::TestParamInfo<LateArrival>& info) { return std::string(info.param.name); });

// The departure settings a player ticks in the ride's operating page; the
// load to wait for is a full one, the waiting times are the new ride's.
struct Turns {
    const char* name;
    bool waitFor, leave;
};
const Turns TurnsCases[] = {
    {"NoWaitNoLeave", false, false},
    {"WaitForAFullLoad", true, false},
    {"LeaveWhenAnotherArrives", false, true},
    {"WaitButLeaveWhenAnotherArrives", true, true},
};

class TrainsAtStationTurns : public TrainsAtStation, public ::testing::WithParamInterface<Turns> {};

// A trickle of guests, too few ever to fill a train, over two game months.
// A loading train waits out its longest wait while the other stands behind
// it only when it waits for a load and does not leave for another train;
// no train stands still for good.
TEST_P(TrainsAtStationTurns, TrainsTakeTurnsAtThePlatform) {
    const Turns& c = GetParam();
    TwoTrains(static_cast<uint8_t>(RideDepartureMinimumWait | RideDepartureMaximumWait | FullLoad |
                                   (c.waitFor ? RideDepartureWaitForLoad : 0) |
                                   (c.leave ? RideDepartureLeaveIfAnotherArrives : 0)));
    ASSERT_FALSE(HasFailure());
    const int longest = Record().maxWaitingTime * 32;
    const auto behind = [&](int train) {
        const uint8_t s = Head(train).status;
        return s == VehicleStatusArriving || s == VehicleStatusUnloadingPassengers ||
               s == VehicleStatusMovingToEndOfStation;
    };
    bool waitedOut = false;
    int still[Trains] = {}, stillMost[Trains] = {}, departures[Trains] = {};
    int16_t x[Trains] = {}, y[Trains] = {};
    uint8_t status[Trains] = {};
    for (int t = 0; t < 2 * TicksPerMonth; t++) {
        if (t % 400 == 0) GuestAt();
        TickMended();
        for (int k = 0; k < Trains; k++) {
            const Vehicle& h = Head(k);
            if (Loading(k) && h.waitTimer > longest && behind(1 - k)) waitedOut = true;
            still[k] = h.x == x[k] && h.y == y[k] ? still[k] + 1 : 0;
            stillMost[k] = std::max(stillMost[k], still[k]);
            departures[k] += h.status == VehicleStatusDepartingId && status[k] != VehicleStatusDepartingId;
            x[k] = h.x, y[k] = h.y, status[k] = h.status;
        }
    }
    EXPECT_EQ(waitedOut, c.waitFor && !c.leave);
    for (int k = 0; k < Trains; k++) {
        // At most its own longest wait at the platform after one behind the other's.
        EXPECT_LT(stillMost[k], 2 * longest + 1000) << "train " << k + 1;
        EXPECT_GE(departures[k], 4) << "train " << k + 1;
    }
    RecordProperty("departures", departures[0] + departures[1]);
}

INSTANTIATE_TEST_SUITE_P(Flags, TrainsAtStationTurns, ::testing::ValuesIn(TurnsCases),
                         [](const ::testing::TestParamInfo<Turns>& info) { return std::string(info.param.name); });

}  // namespace
