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

// Scenario slot n, started as the list starts it: left alone it fails at
// its deadline, though its own rides may be worth more than the objective at
// first (new rides are worth more); the scripted player wins it.
void Play(uint8_t slot) {
    StandInGame game;
    GameFrame();  // set-up, the title screen
    ASSERT_TRUE(HarnessScenarioStart(slot));
    ParkRecord& park = gGameState.park;
    ASSERT_STREQ(gGameState.scenarioName, DatagenScenarios[slot].name);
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

TEST(ScenarioPlaythrough, LakesideMeadow) { Play(0); }
TEST(ScenarioPlaythrough, PineHollow) { Play(1); }
TEST(ScenarioPlaythrough, SunnyFlats) { Play(2); }
TEST(ScenarioPlaythrough, RiverbendPark) { Play(3); }
TEST(ScenarioPlaythrough, HarbourHeights) { Play(4); }
// The later parks run for two to four years each; a suite for each deadline
// year keeps each suite's process well inside the time a test may take.
TEST(ScenarioPlaythroughToYear2, WillowLake) { Play(5); }
TEST(ScenarioPlaythroughToYear2, GreenacrePlains) { Play(6); }
TEST(ScenarioPlaythroughToYear2, TamselsWorld) { Play(7); }
TEST(ScenarioPlaythroughToYear2, DinkyPark) { Play(8); }
TEST(ScenarioPlaythroughToYear2, AquaPark) { Play(9); }
TEST(ScenarioPlaythroughToYear3, CanyonRise) { Play(10); }
TEST(ScenarioPlaythroughToYear3, WoodchipValley) { Play(11); }
TEST(ScenarioPlaythroughToYear3, SummitGardens) { Play(12); }
TEST(ScenarioPlaythroughToYear3, MothballMountain) { Play(13); }
TEST(ScenarioPlaythroughToYear3, ReedwaterMarsh) { Play(14); }
TEST(ScenarioPlaythroughToYear3, FairgroundFields) { Play(15); }
TEST(ScenarioPlaythroughToYear4, BigPier) { Play(16); }
TEST(ScenarioPlaythroughToYear4, ChairliftRidge) { Play(17); }
TEST(ScenarioPlaythroughToYear4, WindyPoint) { Play(18); }
TEST(ScenarioPlaythroughToYear4, BoulderGap) { Play(19); }
TEST(ScenarioPlaythroughToYear4, FarHorizons) { Play(20); }

}  // namespace
