// A boat hire built by hand with the game's commands on a flat park: a lake
// flooded, the dock laid piece by piece, its entrance and exit with their
// paths on the bank, three boats of a kind, guests coming to the queue. Every
// boat goes out in its turn; the breakdown a boat hire can have takes effect,
// calls the mechanic hired for it and is fixed.
#include "tests/TrackFixture.h"
#include "tests/RideGuests.h"
#include <algorithm>
#include <string>
#include "engine/PathElement.h"
#include "engine/Weather.h"
#include "game/GameFrame.h"
#include "people/Person.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "rides/RideEntrance.h"
#include "rides/RideUpdate.h"
#include "rides/TrackPieceData.h"
#include "rides/VehicleMotion.h"
#include "rides/VehicleRecord.h"
#include "world/Land.h"
#include "world/PersonRecord.h"
#include "world/Water.h"

namespace {

constexpr int32_t Fail = GameCommandFailure;
constexpr uint8_t Bank = 8;       // the bank's height; the lake's water is level with it
constexpr int DockX = 40, DockY = 40;  // the dock's first tile; it runs towards -x
constexpr uint8_t Boats = 3;
constexpr uint8_t PathTarmac = 1;
constexpr uint32_t Month = 16384;  // ticks
constexpr uint16_t Faults = RideFlagBreakdownPending | RideFlagBrokenDown | RideFlagInspectionDue;

struct BoatCase {
    const char* name;
    uint8_t vehicleType;
    uint32_t guestTicks;  // a guest comes to the entrance so often, at the soonest
};
constexpr uint32_t Busy = 1, Quiet = 4500;
// Every kind of boat the boat hire offers: swan boats run the dock's course
// before they go out on the water; the others set off from beside the dock.
// Busy, a boat fills as soon as it is at the dock; quiet, all wait for riders.
const BoatCase BoatCases[] = {
    {"RowingBoatsBusy", 12, Busy},   {"RowingBoatsQuiet", 12, Quiet}, {"SwanBoatsBusy", 9, Busy},
    {"SwanBoatsQuiet", 9, Quiet},    {"CanoesQuiet", 11, Quiet},      {"BumperBoatsBusy", 15, Busy},
    {"BumperBoatsQuiet", 15, Quiet}, {"WaterTricyclesQuiet", 24, Quiet},
};

class BoatHire : public OpenParkFixture, public ::testing::WithParamInterface<BoatCase> {
protected:
    uint8_t ride = 0;
    int32_t exitX = 0, exitY = 0;  // the path in front of the exit (tile origin)
    uint32_t lastGuest = 0;

    // The lake north of the bank, the dock along the bank, the gates on it.
    void Build(uint8_t vehicleType) {
        RideCreateParams create{RideTypeBoatHire, 0};
        ASSERT_EQ(Run(GameCommandRideCreate, &create), 0);
        ride = create.newRide;
        // The bank raised to the water's height; the lake's bed stays below.
        for (int y = DockY + 1; y <= DockY + 3; y++)
            for (int x = DockX - 8; x <= DockX + 2; x++) {
                LandSetHeightParams bank{static_cast<int16_t>(x * 32), static_cast<int16_t>(y * 32), Bank, 0};
                ASSERT_NE(Run(GameCommandLandSetHeight, &bank), Fail) << x << "," << y;
            }
        for (int y = DockY - 6; y <= DockY; y++)
            for (int x = DockX - 8; x <= DockX + 2; x++) {
                WaterSetHeightParams water{static_cast<int16_t>(x * 32), static_cast<int16_t>(y * 32), Bank};
                ASSERT_NE(Run(GameCommandWaterSetHeight, &water), Fail) << x << "," << y;
            }
        // Three dock pieces and a short course out onto the lake.
        TrackJoint at{DockX * 32, DockY * 32, Bank * 4, 0};
        for (uint8_t piece : {TrackStationFront, TrackStationFront, TrackStationFront, TrackLevel, TrackLevel}) {
            ASSERT_NE(Place(ride, piece, at.direction, at.x, at.y, at.z), Fail) << "piece " << int(piece);
            ASSERT_TRUE(TrackPieceEndJoint(*TrackAt(at.x, at.y, Bank), at.x, at.y, &at));
        }
        // The entrance and exit on the bank facing the dock, a queue and a path from them.
        for (const bool exit : {false, true}) {
            const int x = exit ? DockX - 1 : DockX, y = DockY + 1;
            RideEntrancePlaceParams gate{static_cast<int16_t>(x * 32), static_cast<int16_t>(y * 32), ride, exit, 3, 0};
            ASSERT_NE(Run(GameCommandRideEntrancePlace, &gate), Fail) << (exit ? "exit" : "entrance");
            FootpathPlaceParams path{static_cast<int16_t>(x * 32), static_cast<int16_t>((y + 1) * 32), Bank, 0,
                                     static_cast<uint8_t>(exit ? PathTarmac : FootpathTypeQueue), 0};
            ASSERT_NE(Run(GameCommandFootpathPlace, &path), Fail);
            if (exit) exitX = x * 32, exitY = (y + 1) * 32;
        }
        RideSetVehiclesParams kind{ride, 2, vehicleType}, boats{ride, 0, Boats};
        ASSERT_NE(Run(GameCommandRideSetVehicles, &kind), Fail);
        ASSERT_NE(Run(GameCommandRideSetVehicles, &boats), Fail);
        RideSetPriceParams free{ride, 0, 0};
        Run(GameCommandRideSetPrice, &free);
        RideSetStatusParams open{ride, RideStatusOpen};
        ASSERT_EQ(Run(GameCommandRideSetStatus, &open), 0) << "text " << gGameCommandErrorText;
        ASSERT_EQ(gGameState.rides[ride].trainCount, Boats);
    }

    // A guest who wants a boat, at the entrance whenever none waits there.
    void GuestsCome(uint32_t every) {
        if (gGameState.scenarioTicks - lastGuest < every) return;
        if (GuestAtEntrance(ride, DockX, DockY + 1, Bank, 3)) lastGuest = gGameState.scenarioTicks;
    }

    Vehicle& Boat(int k) { return *VehicleGet(gGameState.rides[ride].trainHeads[k]); }

    // Game ticks with guests coming, until done() or the limit: the boats'
    // departures in their order. Boats back at the dock take turns: none
    // waiting there sees another boat set off twice.
    struct Outings {
        std::string order;  // the boats' numbers as they set off
        std::string outOfTurn;
    };
    template <typename Done>
    Outings Ticks(uint32_t limit, Done done) {
        Outings run;
        uint8_t was[Boats];
        int passed[Boats][Boats] = {};  // [j][k]: boat k's departures while j waited
        for (int k = 0; k < Boats; k++) was[k] = Boat(k).status;
        for (uint32_t t = 1; t <= limit && !done(); t++) {
            GuestsCome(GetParam().guestTicks);
            GameTick();
            gGameState.weather.rainLevel = 0;
            for (int k = 0; k < Boats; k++) {
                const uint8_t now = Boat(k).status;
                if (now == was[k]) continue;
                if (was[k] == VehicleStatusWaitingToDepartId && now != VehicleStatusUnloadingPassengers) {
                    run.order += static_cast<char>('1' + k);
                    for (int& n : passed[k]) n = 0;
                    for (int j = 0; j < Boats; j++)
                        if (j != k && Waiting(Boat(j).status) && ++passed[j][k] == 2)
                            run.outOfTurn += "boat " + std::to_string(k + 1) + " out again past boat " +
                                             std::to_string(j + 1) + " at tick " + std::to_string(t) + "; ";
                }
                was[k] = now;
            }
        }
        return run;
    }
    // At the dock: moving up, loading or waiting for the light.
    static bool Waiting(uint8_t status) { return status <= VehicleStatusWaitingToDepartId; }
};

// A month of guests: every boat goes out, each in its turn.
TEST_P(BoatHire, EveryBoatTakesItsTurn) {
    Build(GetParam().vehicleType);
    const Outings run = Ticks(Month, [] { return false; });
    for (int k = 0; k < Boats; k++)
        EXPECT_NE(run.order.find(static_cast<char>('1' + k)), std::string::npos)
            << "boat " << k + 1 << " never left the dock: " << run.order;
    EXPECT_EQ(run.outOfTurn, "") << run.order;
}

// Each breakdown a boat hire can have, forced once a boat is out on the
// water: it takes effect on a boat at the dock, the mechanic hired on the
// exit's path is called and fixes it, and every boat goes out again.
TEST_P(BoatHire, EachBreakdownIsFixedByTheMechanic) {
    Build(GetParam().vehicleType);
    StaffHireParams hire{StaffTypeMechanic, static_cast<int16_t>(exitX + 16), static_cast<int16_t>(exitY + 16),
                         Bank * 4, SpriteIndexNone};
    ASSERT_EQ(Run(GameCommandStaffHire, &hire), 0);
    const Person& mechanic = *SpriteAsPerson(*SpriteGet(hire.newSpriteIndex));
    Ride& r = gGameState.rides[ride];
    const uint32_t mask = RideTypeBreakdownMask[RideTypeBoatHire];
    ASSERT_NE(mask, 0u);
    int fixes = 0;
    for (uint8_t type = 0; type < BreakdownTypeCount; type++) {
        if (!(mask & (1u << type))) continue;
        SCOPED_TRACE("breakdown " + std::to_string(type));
        Ticks(Month, [&] { return Boat(0).status == VehicleStatusTravellingBoat; });
        r.reliability = 0x64FF;  // none other meanwhile
        RideStartBreakdown(ride, type);
        ASSERT_TRUE(r.flags & RideFlagBreakdownPending);
        bool inEffect = false, called = false;
        Ticks(Month, [&] {
            if (!inEffect && (r.flags & RideFlagBrokenDown)) {
                inEffect = true;
                EXPECT_EQ(Boat(r.brokenTrain).status, VehicleStatusDepartingId) << "held as it set off";
            }
            called = called || r.mechanicStatus == RideMechanicHeading;
            return inEffect && !(r.flags & Faults);
        });
        EXPECT_TRUE(inEffect) << "still pending";
        EXPECT_EQ(r.lastBreakdownType, type);
        EXPECT_TRUE(called);
        EXPECT_FALSE(r.flags & Faults) << "not fixed, the mechanic in state " << int(mechanic.state);
        EXPECT_EQ(mechanic.spentOnEntry, ++fixes) << "rides fixed";
        // Every boat on the water again after the fix.
        const Outings after = Ticks(Month, [&] { return false; });
        for (int k = 0; k < Boats; k++)
            EXPECT_NE(after.order.find(static_cast<char>('1' + k)), std::string::npos)
                << "boat " << k + 1 << " never left the dock after the fix: " << after.order;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoatHire, ::testing::ValuesIn(BoatCases),
                         [](const ::testing::TestParamInfo<BoatCase>& info) { return std::string(info.param.name); });

// Boats back from the water wait in line on the dock: each rejoins the course
// at the return point and rides it in, the first to the dock's stopping
// place, the others behind it, never nearer one another than a boat's reach
// (less the one step that found it), whatever order they came back in. First
// at the case's pace, then every boat taken out by a burst of riders and the
// ride closed, which calls them all home at once: swan boats, which come back
// along the course in the order they left, meet only then, at the return point.
class BoatHireWaiting : public BoatHire {
protected:
    bool out[Boats] = {};  // the boat has been out on the water
    int together = 0;      // ticks with two or more boats back at the dock
    std::string fault;

    // A tick's look at the boats back at the dock.
    void Look(uint32_t t) {
        const Ride& r = gGameState.rides[ride];
        int back = 0;
        for (int k = 0; k < Boats; k++) {
            const Vehicle& b = Boat(k);
            out[k] = out[k] || b.status == VehicleStatusTravellingBoat;
            if (!out[k] || !Waiting(b.status)) continue;
            back++;
            TrackPosition on;
            if (!VehicleTrackPosition(b, &on) || !(TrackElementTileFlags(VehicleTrackType(b), 0) & TrackTileFlagStation))
                fault = "boat " + std::to_string(k + 1) + " waits off the dock";
            else if (r.stationWaitingTrain[0] == k && (VehicleTrackType(b) != TrackStationFront || b.subPosition <= 17))
                fault = "boat " + std::to_string(k + 1) + " loads short of the stopping place";
            for (int j = 0; j < k && fault.empty(); j++) {
                const Vehicle& o = Boat(j);
                if (!out[j] || !Waiting(o.status)) continue;
                const int32_t reach = VehicleReach(b, o);
                const int32_t apart = std::abs(b.x - o.x) + std::abs(b.y - o.y);
                if (apart < reach - 2)
                    fault = "boats " + std::to_string(j + 1) + " and " + std::to_string(k + 1) + " wait " +
                            std::to_string(apart) + " apart";
            }
            if (!fault.empty()) fault += " at tick " + std::to_string(t);
        }
        if (back >= 2) together++;
    }
    void Tick(uint32_t t) {
        GameTick();
        gGameState.weather.rainLevel = 0;
        Look(t);
    }
};

TEST_P(BoatHireWaiting, BoatsBackFromTheWaterWaitApartOnTheDock) {
    Build(GetParam().vehicleType);
    for (uint32_t t = 0; t < 3 * Month && fault.empty() && together < 256; t++) {
        GuestsCome(GetParam().guestTicks);
        Tick(t);
    }
    EXPECT_EQ(fault, "") << "at the case's pace";
    EXPECT_GE(together, 256) << "boats never came back to wait together";

    // Every boat out again, then the ride closed while they are on the water.
    fault.clear();
    together = 0;
    std::fill(out, out + Boats, false);
    uint32_t t = 0;
    for (; t < Month && !std::all_of(out, out + Boats, [](bool b) { return b; }); t++) {
        GuestsCome(Busy);
        Tick(t);
    }
    ASSERT_TRUE(std::all_of(out, out + Boats, [](bool b) { return b; })) << "a burst of riders left a boat at the dock";
    RideSetStatusParams shut{ride, RideStatusClosed};
    ASSERT_EQ(Run(GameCommandRideSetStatus, &shut), 0);
    for (const uint32_t end = t + Month; t < end && fault.empty() && together < 256; t++) Tick(t);
    EXPECT_EQ(fault, "") << "called home at once";
    EXPECT_GE(together, 256) << "boats called home never waited together";
}

// Quiet: the boats come back and wait for riders.
INSTANTIATE_TEST_SUITE_P(Kinds, BoatHireWaiting,
                         ::testing::Values(BoatCases[1], BoatCases[3], BoatCases[4], BoatCases[6], BoatCases[7]),
                         [](const ::testing::TestParamInfo<BoatCase>& info) { return std::string(info.param.name); });

}  // namespace
