// Chairlifts built by hand in Greenacre Plains, one named row each: a
// station at either end of a level line laid with the construction window's
// buttons, each station's entrance and exit beside where its chairs stop,
// joined to a street, opened with so many chairs, a mechanic hired. The
// chairs turn round at both ends of the line, where a chair turning back
// meets the one coming up behind it. For eight game months (a year of the
// park) no chair stands still while the ride is open and unbroken for more
// than a minute beyond the longest wait at a station its options allow,
// none waits at a station on another's spot, and guests ride from both
// stations.
#include "tests/Harness.h"
#include "tests/ParkRides.h"
#include "rides/VehicleRecord.h"
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace park_player;

constexpr uint8_t ParkSlot = 6;  // Greenacre Plains
constexpr int Months = 8;
// A chair standing still a game minute (2,048 ticks) longer than the ride
// lets one wait at a station for its load is stuck: the one queued behind
// a chair that waits the longest stands about as long as it does.
constexpr uint32_t StillTicksMost = 2048;
constexpr uint32_t TicksPerWaitingSecond = 32;
constexpr int ChairsMost = 0;  // the row asks for as many chairs as its stations allow

struct ChairliftCase {
    const char* name;
    int stationPieces;  // at each end
    int chairs;         // asked for in the ride's vehicle settings, or ChairsMost
    int running;        // the chairs that then run
    bool leaveSeated;   // set to leave once their riders sit; else a new ride's waits
};

const ChairliftCase Cases[] = {
    // As the player had it: a new ride's options, each chair waiting up to
    // a minute for a full load.
    {"TwoChairs", 3, 2, 2, false},
    {"ThreeChairs", 3, 3, 3, false},
    // Chairs as long as a tile: twelve station tiles hold the most a ride
    // may run, more than the track behind the first station's front holds
    // when they are set out. There the chairs set out queue for the place
    // that the chairs coming back take too: waiting for loads, the last of
    // them would stand through many waits.
    {"MostChairs", 12, ChairsMost, RideTrainSlotCount, true},
};

// The line: a station, a level run, a station.
DatagenTrackPlan LineOf(const ChairliftCase& c) {
    DatagenTrackPlan plan;
    plan.pieces.assign(static_cast<size_t>(c.stationPieces), TrackStationFront);
    plan.pieces.insert(plan.pieces.end(), 3, TrackLevel);
    plan.pieces.insert(plan.pieces.end(), static_cast<size_t>(c.stationPieces), TrackStationFront);
    return plan;
}

// The line's shape with its gates where a player puts them, beside the
// tiles where the chairs stop (or next to them): at the first station's
// end towards the line, where the chairs coming back stop, and at the far
// end of the last station, before its bullwheel.
RideShape LineShape(const ChairliftCase& c, uint8_t direction) {
    const DatagenTrackPlan plan = LineOf(c);
    RideShape shape = PlanShape(plan, direction);
    const int last = static_cast<int>(plan.pieces.size()) - 1;
    std::erase_if(shape.gates, [&](const GateSpot& g) {
        const int along = g.gate.x * Step[direction][0] + g.gate.y * Step[direction][1];
        return std::abs(along - (g.run == 0 ? c.stationPieces - 1 : last)) > 1;
    });
    return shape;
}

// A chair's place and the tick it last moved.
struct ChairSeen {
    int16_t x, y, z;
    uint32_t since;
    uint8_t status;
};

// One chairlift of the park and what was seen of it.
struct Watched {
    const ChairliftCase* row;
    uint8_t ride;
    std::vector<std::string>* found;
    std::map<uint16_t, ChairSeen> seen;  // by sprite
    uint32_t stillMost = 0;
    std::string stillWhere{}, shared{};
    int carried[RideStationCount] = {};  // riders who set off from each station
};

bool AtStationStop(const Vehicle& chair) {
    return chair.status == VehicleStatusWaitingForPassengers || chair.status == VehicleStatusWaitingToDepartId;
}

// One tick of a chairlift: how long each chair has stood, whom it carried
// away from which station, and whether two wait at one spot.
void Watch(Watched& w, int month) {
    const Ride& r = gGameState.rides[w.ride];
    const uint32_t now = gGameState.scenarioTicks;
    // Judged only while open and unbroken: a breakdown stops the chairs.
    const bool running = r.status == RideStatusOpen && !(r.flags & (RideFlagBreakdownPending | RideFlagBrokenDown));
    std::vector<const Vehicle*> waiting;
    for (int t = 0; t < r.trainCount && t < RideTrainSlotCount; ++t) {
        const Vehicle* chair = VehicleGet(r.trainHeads[t]);
        if (chair == nullptr) continue;
        const std::string where = "chair " + std::to_string(t + 1) + " at (" + std::to_string(chair->x) + ", " +
                                  std::to_string(chair->y) + ") status " + std::to_string(chair->status) + ", month " +
                                  std::to_string(month + 1);
        if (AtStationStop(*chair)) {
            for (const Vehicle* other : waiting)
                if (w.shared.empty() && other->x == chair->x && other->y == chair->y && other->z == chair->z &&
                    other->direction == chair->direction)
                    w.shared = where;
            waiting.push_back(chair);
        }
        const auto [it, fresh] = w.seen.try_emplace(chair->index, ChairSeen{chair->x, chair->y, chair->z, now, chair->status});
        ChairSeen& s = it->second;
        if (chair->status == VehicleStatusDepartingId && s.status != VehicleStatusDepartingId)
            w.carried[chair->station % RideStationCount] += chair->ridersSeated;
        s.status = chair->status;
        if (fresh || !running || chair->x != s.x || chair->y != s.y || chair->z != s.z) {
            s = {chair->x, chair->y, chair->z, now, chair->status};
        } else if (now - s.since > w.stillMost) {
            w.stillMost = now - s.since;
            w.stillWhere = where;
        }
    }
}

std::map<std::string, std::vector<std::string>> gFound;

// The rows' park: each chairlift built by hand and opened, then a year run.
void ParkRun() {
    for (const ChairliftCase& c : Cases) gFound[c.name] = {"its park did not start"};
    StandInGame game;
    Player player;
    ASSERT_NO_FATAL_FAILURE(ParkStartOpen(ParkSlot, player));
    gGameState.park.cash = 10000000;

    std::vector<Watched> lifts;
    for (const ChairliftCase& c : Cases) {
        std::vector<std::string>& found = gFound[c.name];
        found.clear();
        RideTypeInvent(RideTypeChairlift);
        RideBuilt built;
        if (!NewRideChoose(player, RideTypeChairlift) ||
            !HandTrackBuild(player, RideTypeChairlift, LineOf(c), built, [&](uint8_t d) { return LineShape(c, d); })) {
            found.push_back("not built: " + player.failure);
            continue;
        }
        const Ride& r = gGameState.rides[built.ride];
        RideSetVehiclesParams chairs{built.ride, 0, static_cast<uint8_t>(c.chairs == ChairsMost ? r.maxTrains : c.chairs)};
        // Leaving once their riders sit, as the ride's operating options set it.
        RideSetOperatingSettingParams leave{built.ride, RideSettingDepartureFlags, 0};
        if (Player::Run(GameCommandRideSetVehicles, &chairs) == GameCommandFailure ||
            (c.leaveSeated && Player::Run(GameCommandRideSetOperatingSetting, &leave) == GameCommandFailure) ||
            !RideOpenWithMechanic(player, RideTypeChairlift, built)) {
            found.push_back("not opened: " + player.failure);
            continue;
        }
        if (r.trainCount != c.running)
            found.push_back("runs " + std::to_string(r.trainCount) + " chairs, not " + std::to_string(c.running));
        lifts.push_back({&c, built.ride, &found, {}});
    }

    for (int month = 0; month < Months; ++month) {
        const GameDate end{static_cast<uint16_t>(gGameState.date.months + 1), gGameState.date.fraction};
        while (gGameState.date.months < end.months ||
               (gGameState.date.months == end.months && gGameState.date.fraction < end.fraction)) {
            GameTick();
            for (Watched& w : lifts) Watch(w, month);
        }
    }
    for (const Watched& w : lifts) {
        const Ride& r = gGameState.rides[w.ride];
        const uint32_t longestWait =
            (r.departureFlags & RideDepartureMaximumWait) ? r.maxWaitingTime * TicksPerWaitingSecond : 0;
        if (w.stillMost > StillTicksMost + longestWait)
            w.found->push_back("still for " + std::to_string(w.stillMost) + " ticks: " + w.stillWhere);
        if (!w.shared.empty()) w.found->push_back("waiting on another chair's spot: " + w.shared);
        for (int s = 0; s < r.stationCount && s < RideStationCount; ++s)
            if (w.carried[s] == 0) w.found->push_back("nobody set off from station " + std::to_string(s + 1));
        ::testing::Test::RecordProperty(std::string(w.row->name) + "_carried",
                                        std::to_string(w.carried[0]) + "+" + std::to_string(w.carried[1]));
        ::testing::Test::RecordProperty(std::string(w.row->name) + "_still", static_cast<int>(w.stillMost));
    }
}

const std::vector<std::string>& Found(const ChairliftCase& c) {
    if (!gFound.count(c.name)) ParkRun();
    return gFound[c.name];
}

class ChairliftShuttle : public ::testing::TestWithParam<ChairliftCase> {};

TEST_P(ChairliftShuttle, ChairsKeepMovingForAYear) {
    for (const std::string& f : Found(GetParam())) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Chairs, ChairliftShuttle, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ChairliftCase>& info) { return info.param.name; });

}  // namespace
