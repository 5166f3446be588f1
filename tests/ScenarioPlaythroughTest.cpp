// A scripted player wins every stand-in scenario: started as the scenario
// list starts them, built through the game's windows and commands (a coaster
// from a stored design, stalls beside the streets, queue and exit paths, a
// mechanic and a handyman, ride prices), the park opened and run on until
// the game's own month-end check judges the objective.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "tests/ParkPlayer.h"
#include "tests/ScenarioPlayer.h"
#include "engine/GameCommand.h"
#include "engine/Date.h"
#include "engine/GameState.h"
#include "engine/MapElement.h"
#include "engine/MapElementStore.h"
#include "engine/RideRecord.h"
#include "engine/ViewRotation.h"
#include "game/GameFrame.h"
#include "park/Award.h"
#include "park/Finance.h"
#include "park/Park.h"
#include "park/ParkCommands.h"
#include "people/Person.h"
#include "people/PersonStates.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "render/Viewport.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/RideEntrance.h"
#include "rides/RideTables.h"
#include "rides/TrackCommands.h"
#include "rides/TrackDesign.h"
#include "rides/TrackDesignFile.h"
#include "rides/TrackElement.h"
#include "engine/ScenarioIndex.h"
#include "ui/Window.h"
#include "world/Footpath.h"
#include "world/Land.h"
#include "engine/PathElement.h"
#include "world/SmallScenery.h"
#include "world/Surface.h"
#include "world/Wall.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace park_player;

// Scenario slot n, started as the list starts it, its deadline in the year
// given: left alone it fails at its deadline, though its own rides may be worth more than the objective at
// first (new rides are worth more); the scripted player wins it.
void Play(uint8_t slot, uint8_t year) {
    StandInGame game;
    GameFrame();  // set-up, the title screen
    ASSERT_TRUE(HarnessScenarioStart(slot));
    ParkRecord& park = gGameState.park;
    ASSERT_STREQ(gGameState.scenarioName, DatagenScenarios[slot].name);
    ASSERT_EQ(park.objectiveYear, year);
    const uint16_t deadline = static_cast<uint16_t>(park.objectiveYear * MonthsPerYear);
    while (gGameState.date.months < deadline) GameTick();
    ASSERT_EQ(park.objectiveResult, ObjectiveFailed) << "park value " << park.value << ", guests " << park.guestsInPark;
    ASSERT_TRUE(HarnessScenarioStart(slot));
    scripted::WinInPlay();
}

// A stored coaster rated by a test run in a park gives the figures its
// design shows in the list.
void StoredCoasterRate(uint8_t rideType, const char* name, Ride* rated, TrackDesignBuffer* design)
{
    StandInGame game;
    GameFrame();
    ASSERT_TRUE(HarnessScenarioStart(0));
    Player player;
    ASSERT_TRUE(player.Begin());
    FinanceSetLoanParams loan{gGameState.park.maxLoan};
    ASSERT_NE(Player::Run(GameCommandFinanceSetLoan, &loan), GameCommandFailure);
    ASSERT_EQ(TrackDesignLoadFile((game.install.dir / (std::string("Tracks/") + name)).c_str(), *design),
              TrackDesignLoadResult::Ok);
    // The ride and the track it needs are invented here, whatever the park's research.
    ParkRecord& park = gGameState.park;
    park.researchInventedVehicles[design->vehicleType / 8] |= static_cast<uint8_t>(1 << (design->vehicleType % 8));
    park.researchSpecialTrackBits[rideType] |= design->featureFlags;
    ASSERT_TRUE(player.CoasterBuild(rideType, name)) << player.failure;
    const Ride& ride = gGameState.rides[player.coasters.back()];
    for (int tick = 0; tick < 20000 && ride.excitement == RideRatingNone; ++tick) GameTick();
    ASSERT_NE(ride.excitement, RideRatingNone);
    *rated = ride;
    // The figures the ride gives, as a design saved from it records them.
    ASSERT_TRUE(TrackDesignCreateFromRide(player.coasters.back()));
    const TrackDesignBuffer& run = gTrackDesignBuffer;
    EXPECT_EQ(+design->excitement, +run.excitement) << name;
    EXPECT_EQ(+design->intensity, +run.intensity) << name;
    EXPECT_EQ(+design->nausea, +run.nausea) << name;
    EXPECT_EQ(+design->maxSpeed, +run.maxSpeed) << name;
    EXPECT_EQ(+design->averageSpeed, +run.averageSpeed) << name;
    EXPECT_EQ(+design->rideLength, +run.rideLength) << name;
    EXPECT_EQ(+design->maxPositiveG, +run.maxPositiveG) << name;
    EXPECT_EQ(+design->maxNegativeG, +run.maxNegativeG) << name;
    EXPECT_EQ(+design->maxLateralG, +run.maxLateralG) << name;
    EXPECT_EQ(+design->drops, +run.drops) << name;
    EXPECT_EQ(+design->highestDrop, +run.highestDrop) << name;
}

// The stored wooden coaster is one a player builds for the thrill of it: a
// tall lift, a long drop and a hill to float over.
TEST(ScenarioPlaythrough, StoredCoasterRatesAsItsDesignSays) {
    Ride ride{};
    TrackDesignBuffer design{};
    StoredCoasterRate(RideTypeWoodenCoaster, "Wooden Ring.TD4", &ride, &design);
    // Every mark of a wooden coaster but its length.
    EXPECT_GE(ride.highestDrop, 24);
    EXPECT_GE(ride.maxSpeed, 10 << 16);
    EXPECT_LE(ride.maxNegativeVerticalG, 10);
    EXPECT_GE(ride.drops & 0x3F, 2);
    EXPECT_GE(ride.excitement, 200);
    EXPECT_GE(ride.intensity, 200);
}

// The small stored wooden coaster is still a coaster: its train climbs
// the lift, takes the steep drop at speed and comes home, and the ride
// rates as a gentle one (too short and too low for the full marks of its
// type, whose ratings halve for each mark missed).
TEST(ScenarioPlaythrough, StoredSmallCoasterRatesAsItsDesignSays) {
    Ride ride{};
    TrackDesignBuffer design{};
    StoredCoasterRate(RideTypeWoodenCoaster, "Wooden Hopper.TD4", &ride, &design);
    std::printf("Wooden Hopper: excitement %d, intensity %d, nausea %d, max speed %d, drops %d, highest %d\n",
                ride.excitement, ride.intensity, ride.nausea, ride.maxSpeed >> 16, ride.drops & 0x3F, ride.highestDrop);
    EXPECT_GE(ride.drops & 0x3F, 1);
    EXPECT_GE(ride.highestDrop, 16);
    EXPECT_GE(ride.maxSpeed, 10 << 16);
    EXPECT_GT(ride.excitement, 0);
    EXPECT_LT(ride.intensity, 300);
}

// The small stored coaster placed from the list beside a street of the
// first park, its entrance and exit side by side on the street's side of
// its short station: with the park open, guests queue for it and ride it
// within two game months.
TEST(ScenarioPlaythrough, GuestsRideTheSmallStoredCoaster) {
    StandInGame game;
    GameFrame();
    ASSERT_TRUE(HarnessScenarioStart(0));
    Player player;
    ASSERT_TRUE(player.Begin());
    FinanceSetLoanParams loan{gGameState.park.maxLoan};
    ASSERT_NE(Player::Run(GameCommandFinanceSetLoan, &loan), GameCommandFailure);
    ASSERT_TRUE(player.CoasterBuild(RideTypeWoodenCoaster, "Wooden Hopper.TD4")) << player.failure;
    ParkSetOpenParams open{1};
    ASSERT_NE(Player::Run(GameCommandParkSetOpen, &open), GameCommandFailure);
    const Ride& ride = gGameState.rides[player.coasters.back()];
    const uint16_t end = static_cast<uint16_t>(gGameState.date.months + 2);
    while (ride.totalCustomers == 0 && gGameState.date.months < end) GameTick();
    EXPECT_GT(ride.totalCustomers, 0u) << gGameState.park.guestsInPark << " guests in the park";
}

// The stored mine train turns through the diagonal out of its station: it
// is placed from the list and runs.
TEST(ScenarioPlaythrough, StoredDiagonalCoasterRatesAsItsDesignSays) {
    Ride ride{};
    TrackDesignBuffer design{};
    StoredCoasterRate(RideTypeMineTrainCoaster, "Mine Train Run.TD4", &ride, &design);
    bool diagonal = false;
    for (int i = 0; i < TrackDesignPieceCount(design); ++i) diagonal |= design.list[i * 2] == TrackLeftCurveLargeToDiagonal;
    EXPECT_TRUE(diagonal);
}

// Every scenario by its slot, in suites by deadline year: the later parks
// run for two to four years each, and a suite for each year keeps each
// suite's process well inside the time a test may take.
struct Playthrough {
    const char* name;
    uint8_t slot;
    uint8_t year;  // the objective's deadline
};

const Playthrough Playthroughs[] = {
    {"LakesideMeadow", 0, 1},   {"PineHollow", 1, 1},      {"SunnyFlats", 2, 1},
    {"RiverbendPark", 3, 1},    {"HarbourHeights", 4, 1},  {"WillowLake", 5, 2},
    {"GreenacrePlains", 6, 2},  {"TamselsWorld", 7, 2},    {"DinkyPark", 8, 2},
    {"AquaPark", 9, 2},         {"CanyonRise", 10, 3},     {"WoodchipValley", 11, 3},
    {"SummitGardens", 12, 3},   {"MothballMountain", 13, 3}, {"ReedwaterMarsh", 14, 3},
    {"FairgroundFields", 15, 3}, {"BigPier", 16, 4},       {"ChairliftRidge", 17, 4},
    {"WindyPoint", 18, 4},      {"BoulderGap", 19, 4},     {"FarHorizons", 20, 4},
};

void PrintTo(const Playthrough& p, std::ostream* os) { *os << p.name; }

std::vector<Playthrough> DueInYear(uint8_t year) {
    std::vector<Playthrough> due;
    for (const Playthrough& p : Playthroughs)
        if (p.year == year) due.push_back(p);
    return due;
}

class ScenarioPlaythrough : public ::testing::TestWithParam<Playthrough> {};

TEST_P(ScenarioPlaythrough, WonInPlay) { Play(GetParam().slot, GetParam().year); }

const auto PlaythroughName = [](const ::testing::TestParamInfo<Playthrough>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Year1, ScenarioPlaythrough, ::testing::ValuesIn(DueInYear(1)), PlaythroughName);
INSTANTIATE_TEST_SUITE_P(Year2, ScenarioPlaythrough, ::testing::ValuesIn(DueInYear(2)), PlaythroughName);
INSTANTIATE_TEST_SUITE_P(Year3, ScenarioPlaythrough, ::testing::ValuesIn(DueInYear(3)), PlaythroughName);
INSTANTIATE_TEST_SUITE_P(Year4, ScenarioPlaythrough, ::testing::ValuesIn(DueInYear(4)), PlaythroughName);

}  // namespace
