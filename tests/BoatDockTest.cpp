// A boat hire of dock pieces alone, as a player builds it in a shipped park:
// chosen in the new ride window, three docks laid with the construction
// window's buttons, its gates placed with the window's tools, opened with the
// ride window's Open button. One row a kind of boat: the swan boats that ride
// their course before they go out, and boats that set off from beside the
// dock. Every boat goes out on the water and comes back to the dock.
#include <gtest/gtest.h>
#include <string>
#include "tests/Harness.h"
#include "tests/ParkRides.h"
#include "tests/RideGuest.h"
#include "game/GameFrame.h"
#include "park/Research.h"
#include "rides/RideWindow.h"
#include "rides/VehicleRecord.h"

namespace {
using namespace park_player;

constexpr uint8_t ParkSlot = 3;  // Riverbend Park
constexpr int DockPieces = 3;
constexpr int RideOpenWidget = 15;
constexpr uint32_t TicksMost = 16384;  // a month

struct DockCase {
    const char* name;
    uint8_t vehicleType;
};
const DockCase Cases[] = {
    {"SwanBoats", 9},
    {"RowingBoats", 12},
};

class BoatDock : public ::testing::TestWithParam<DockCase> {};

TEST_P(BoatDock, EveryBoatGoesOutAndComesBack) {
    const DockCase& c = GetParam();
    StandInGame game;
    Player player;
    ASSERT_NO_FATAL_FAILURE(ParkStartOpen(ParkSlot, player));
    gGameState.park.cash = 10000000;
    RideTypeInvent(RideTypeBoatHire);
    ResearchItemComplete(ResearchItemVehicle(RideTypeBoatHire, c.vehicleType));
    ASSERT_TRUE(NewRideChoose(player, RideTypeBoatHire)) << player.failure;
    if (Window* list = WindowFindByClass(WindowClassTrackDesignList, 0)) {
        WindowEventArgs a{};  // the list's first row: "Build custom design"
        a.widget = 3;
        a.y = 4;
        WindowEventSend(*list, WindowEventScrollMouseDown, a);
    }
    DatagenTrackPlan docks;
    docks.pieces.assign(DockPieces, TrackStationFront);
    RideBuilt built;
    ASSERT_TRUE(HandTrackBuild(player, RideTypeBoatHire, docks, built)) << player.failure;
    const uint8_t ride = built.ride;
    RideSetVehiclesParams kind{ride, 2, c.vehicleType};
    ASSERT_NE(Player::Run(GameCommandRideSetVehicles, &kind), GameCommandFailure);

    RideWindowOpen(ride);
    StandInGame::Frame(31);
    StandInGame::ClickWidget(WindowFindByClass(WindowClassRide, ride), RideOpenWidget);
    const Ride& r = gGameState.rides[ride];
    ASSERT_EQ(r.status, RideStatusOpen) << "error text " << gGameCommandErrorText;
    ASSERT_GT(r.trainCount, 0);
    WindowCloseByClass(WindowClassRide, ride);

    GuestWay queue;
    for (const GateLine& g : built.gates)
        if (!g.exit && !g.path.empty()) queue = {g.path.front().x, g.path.front().y, g.facing};
    ASSERT_GE(queue.tx, 0);
    bool out[RideTrainSlotCount] = {}, back[RideTrainSlotCount] = {};
    const auto allBack = [&] {
        for (int t = 0; t < r.trainCount; ++t)
            if (!back[t]) return false;
        return true;
    };
    for (uint32_t tick = 0; tick < TicksMost && !allBack(); ++tick) {
        // A rider for every boat, one at a time at the entrance.
        if (r.queueLengths[0] == 0 && tick % 64 == 0) RideGuestSend(ride, queue, player.height);
        GameTick();
        for (int t = 0; t < r.trainCount; ++t) {
            const Vehicle* head = VehicleGet(r.trainHeads[t]);
            if (head == nullptr) continue;
            out[t] = out[t] || head->status == VehicleStatusTravellingBoat;
            back[t] = back[t] || (out[t] && head->status == VehicleStatusUnloadingPassengers);
        }
    }
    for (int t = 0; t < r.trainCount; ++t) {
        const Vehicle* head = VehicleGet(r.trainHeads[t]);
        EXPECT_TRUE(out[t] && back[t]) << "boat " << t + 1 << " of " << int(r.trainCount) << (out[t] ? " out" : "")
                                       << (back[t] ? " back" : "") << ", status "
                                       << (head ? int(head->status) : -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoatDock, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<DockCase>& info) { return info.param.name; });

}  // namespace
