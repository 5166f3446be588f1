// A scripted player wins every stand-in scenario: started as the scenario
// list starts them, built through the game's windows and commands (a coaster
// from a stored design, stalls beside the streets, queue and exit paths, a
// mechanic and a handyman, ride prices), the park opened and run on until
// the game's own month-end check judges the objective.
#include <gtest/gtest.h>
#include "tests/ScenarioPlayer.h"

namespace {

using namespace scripted;

// Scenario slot n, started as the list starts it, won by the scripted player.
void Play(uint8_t slot) {
    StandInGame game;
    GameFrame();  // set-up, the title screen
    ASSERT_TRUE(HarnessScenarioStart(slot));
    ASSERT_STREQ(gGameState.scenarioName, DatagenScenarios[slot].name);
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

