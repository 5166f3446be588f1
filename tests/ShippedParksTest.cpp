// Every park the game ships (the scenarios, which the title sequence also
// shows, and the bonus park), left to run on its own for six game months:
// each pre-built ride keeps completing circuits, no train stands outside a
// station, and the park saves and loads back to the same block.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "datagen/Datagen.h"
#include "engine/Date.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/SavedGame.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/RideUpdate.h"
#include "rides/TrackPieceData.h"
#include "rides/VehicleMotion.h"
#include "rides/VehicleRecord.h"
#include "tests/Harness.h"
#include "ui/Window.h"

namespace {

namespace fs = std::filesystem;

// A minute of game time: one tick stands for TickLengthMs of play.
constexpr uint32_t MinuteTicks = (60 * 1000 + TickLengthMs - 1) / TickLengthMs;
// The longest a train may stand still outside a station.
constexpr uint32_t StandingTicksMax = MinuteTicks;
// The longest a running ride may go without a train leaving its station:
// the longest wait its departure settings allow (255 units of 32 ticks)
// with a circuit and the trains queued ahead of it on top.
constexpr uint32_t DepartureTicksMax = 255 * 32 + 4 * MinuteTicks;
constexpr int RunMonths = 6;
constexpr uint32_t MonthTicks = 0x10000 / DateFractionPerTick;

// A shipped park: its scenario file as installed and its number.
struct ShippedPark {
    std::string file;  // under the install's Scenarios folder
    uint16_t number;
};

// The scenario files of the set and the bonus park, which the game installs
// as SC21.SC4 when it is won.
std::vector<ShippedPark> ShippedParks() {
    std::vector<ShippedPark> parks;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(StandInSetFolder()) / "Scenarios")) {
        const std::string name = e.path().filename().string();
        unsigned number = 0;
        char tail[8] = {};
        if (std::sscanf(name.c_str(), "SC%u.%4s", &number, tail) == 2 && std::strcmp(tail, "SC4") == 0)
            parks.push_back({name, static_cast<uint16_t>(number)});
    }
    if (fs::exists(fs::path(StandInSetFolder()) / "Data/MP.DAT")) parks.push_back({"SC21.SC4", BonusScenarioNumber});
    std::sort(parks.begin(), parks.end(), [](const ShippedPark& a, const ShippedPark& b) { return a.number < b.number; });
    return parks;
}

bool WaitingAtStation(uint8_t status) {
    return status == VehicleStatusMovingToEndOfStation || status == VehicleStatusWaitingForPassengers ||
           status == VehicleStatusWaitingToDepartId;
}

// A train is at its station while any of its cars is on a station piece, or
// while it loads or unloads (boats do so beside their dock).
bool AtStation(const Vehicle& head) {
    if (WaitingAtStation(head.status) || head.status == VehicleStatusUnloadingPassengers) return true;
    int guard = 0;
    for (const Vehicle* c = &head; c != nullptr && guard < 64; c = VehicleGet(c->nextCar), guard++) {
        const uint8_t piece = VehicleTrackType(*c);
        if (piece < TrackElementTypeCount && (TrackElementTileFlagsTable[piece][0] & TrackTileFlagStation)) return true;
    }
    return false;
}

// The head of the train the car belongs to.
const Vehicle* TrainOf(const Ride& ride, const Vehicle& car) {
    for (uint16_t index : ride.trainHeads) {
        int guard = 0;
        for (const Vehicle* c = VehicleGet(index); c != nullptr && guard < 64; c = VehicleGet(c->nextCar), guard++)
            if (c == &car) return VehicleGet(index);
    }
    return nullptr;
}

// A train held up right behind one at its station waits its turn: its head
// stands within the reach of a collision from that train's last car.
bool QueuedForStation(const Ride& ride, const Vehicle& head) {
    const Vehicle* front = VehicleGet(head.previousOnRide);
    const Vehicle* ahead = front ? TrainOf(ride, *front) : nullptr;
    if (ahead == nullptr || ahead == &head || !AtStation(*ahead)) return false;
    return std::abs(head.x - front->x) + std::abs(head.y - front->y) + std::abs(head.z - front->z) <=
           VehicleReach(head, *front);
}

int Riders(const Vehicle& head) {
    int riders = 0, guard = 0;
    for (const Vehicle* c = &head; c != nullptr && guard < 64; c = VehicleGet(c->nextCar), guard++)
        riders += c->ridersSeated;
    return riders;
}

std::string RideName(const Ride& ride) {
    char name[TextBufferSize];
    TextFormat(ride.name, &ride.nameArguments, 4, name, sizeof name);
    return name;
}

// Where a train stands and what it does, for the failure messages.
std::string Where(const Vehicle& head) {
    char text[160];
    std::snprintf(text, sizeof text, "at tile (%d, %d) height %d on piece %d sub-position %u, status %u step %u, speed %d",
                  head.x / 32, head.y / 32, head.z / 8, VehicleTrackType(head), head.subPosition, head.status,
                  head.subState, head.velocity);
    return text;
}

struct TrainWatch {
    int16_t x = 0, y = 0, z = 0;
    uint32_t since = 0;  // its last move, or the last tick it was at a station or excused
    bool loading = false;
    bool reported = false;
};

struct RideWatch {
    TrainWatch trains[RideTrainSlotCount];
    uint32_t departures = 0;
    uint32_t since = 0;  // its last departure, or the last tick it was excused
    bool reported = false;
};

// Watches the park's rides after every frame; each fault is reported once
// per train or ride, naming the park, the ride and where its train stood.
struct ParkWatch {
    std::string park;
    RideWatch rides[RideCount];

    explicit ParkWatch(std::string name) : park(std::move(name)) {
        for (RideWatch& r : rides) {
            r.since = gGameState.scenarioTicks;
            for (TrainWatch& t : r.trains) t.since = r.since;
        }
    }

    void Observe() {
        const uint32_t now = gGameState.scenarioTicks;
        for (int index = 0; index < RideCount; index++) {
            const Ride& ride = gGameState.rides[index];
            RideWatch& watch = rides[index];
            if (ride.type == RideTypeNone || !(ride.flags & RideFlagTrainsExist)) continue;
            if ((ride.flags & RideFlagCrashed) && !watch.reported) {
                watch.reported = true;
                ADD_FAILURE() << park << ": " << RideName(ride) << " crashed by tick " << now;
            }
            const uint32_t flags = RideTypeFlagsGet(ride.type);
            const bool cutOut = (ride.flags & (RideFlagBrokenDown | RideFlagBreakdownPending)) &&
                                ride.breakdownType == BreakdownSafetyCutOut;
            // Without mechanics a broken-down ride stays down; a ride that
            // leaves only with riders waits for them.
            bool excused = ride.status != RideStatusOpen || (ride.flags & (RideFlagBrokenDown | RideFlagCrashed));
            bool riders = false;
            for (int slot = 0; slot < RideTrainSlotCount; slot++) {
                const Vehicle* head = VehicleGet(ride.trainHeads[slot]);
                if (head == nullptr) continue;
                riders = riders || Riders(*head) > 0;
                TrainWatch& t = watch.trains[slot];
                if (WaitingAtStation(head->status)) {
                    t.loading = t.loading || head->status == VehicleStatusWaitingForPassengers;
                } else if (t.loading) {
                    t.loading = false;
                    watch.departures++;
                    watch.since = now;
                }
                // Flat rides' cars stay on their base; their runs are counted as departures.
                const bool moved = head->x != t.x || head->y != t.y || head->z != t.z;
                t.x = head->x, t.y = head->y, t.z = head->z;
                if (moved || (flags & RideTypeFlagFlatRide) || cutOut || AtStation(*head) ||
                    QueuedForStation(ride, *head)) {
                    t.since = now;
                    continue;
                }
                if (now - t.since <= StandingTicksMax || t.reported) continue;
                t.reported = true;
                ADD_FAILURE() << park << ": train " << slot + 1 << " of " << RideName(ride) << " has stood since tick "
                              << t.since << " outside its station, " << Where(*head);
            }
            excused = excused || ((flags & RideTypeFlagLeavesOnlyWithRiders) && !riders);
            if (excused) watch.since = now;
            if (now - watch.since <= DepartureTicksMax || watch.reported) continue;
            watch.reported = true;
            std::string trains;
            for (int slot = 0; slot < RideTrainSlotCount; slot++)
                if (const Vehicle* head = VehicleGet(ride.trainHeads[slot])) trains += "; train " + std::to_string(slot + 1) + " " + Where(*head);
            ADD_FAILURE() << park << ": no train of " << RideName(ride) << " has left its station since tick "
                          << watch.since << " (" << watch.departures << " departures before)" << trains;
        }
    }
};

// Starts the park as a player would, runs it for six months with no player
// action, watching its rides, then saves and loads it.
void ParkRunsOnItsOwn(const ShippedPark& shipped) {
    StandInGame game;
    GameFrame();
    if (shipped.number == BonusScenarioNumber) {
        ScenarioInstallBonus();
        GameFrame();  // the index takes it in at the next title frame
    }
    ASSERT_TRUE(HarnessScenarioStart(static_cast<uint8_t>(shipped.number))) << shipped.file;
    const std::string park = std::string(ScenarioNameOf(gGameState)) + " (" + shipped.file +
                             (DatagenIsTitlePark(shipped.number) ? ", a title park)" : ")");
    SCOPED_TRACE(park);
    // Drawn or not, the park runs the same; with no window open the frames
    // draw nothing, which takes four fifths off the run.
    WindowManagerReset();
    auto watch = std::make_unique<ParkWatch>(park);
    const uint16_t end = static_cast<uint16_t>(gGameState.date.months + RunMonths);
    game.FramesUntil(RunMonths * MonthTicks / 4 + 100, [&] {
        watch->Observe();
        return gGameState.date.months >= end;
    });
    EXPECT_EQ(gGameState.date.months, end);

    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%s",
                  (game.install.dir / ("Saved Games/" + shipped.file + ".SV4")).c_str());
    ASSERT_TRUE(GameSave());
    static GameState saved;
    std::memcpy(&saved, &gGameState, sizeof saved);
    ASSERT_TRUE(HarnessLoadEndsFrame());
    const auto* a = reinterpret_cast<const uint8_t*>(&gGameState);
    const auto* b = reinterpret_cast<const uint8_t*>(&saved);
    size_t first = 0;
    while (first < sizeof saved && a[first] == b[first]) ++first;
    EXPECT_EQ(first, sizeof saved) << "the loaded block first differs at offset 0x" << std::hex << first;
}

TEST(ShippedParks, EveryPreBuiltRideKeepsRunningAndTheParkSavesAndLoads) {
    const std::vector<ShippedPark> parks = ShippedParks();
    ASSERT_FALSE(parks.empty());
    for (const ShippedPark& park : parks) ParkRunsOnItsOwn(park);
}

}  // namespace
