// A scripted player wins the first five stand-in scenarios: started as the
// scenario list starts them, built through the game's windows and commands
// (a coaster from a stored design, stalls beside the streets, queue and exit
// paths, a mechanic and a handyman, ride prices), the park opened and run on
// until the game's own month-end check judges the objective.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "tests/ParkPlayer.h"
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

constexpr int32_t CoasterReserve = 30000;  // cash kept back for wages and stock
constexpr size_t CoastersMax = 6;

// Guests going home, as the weekly look sees them. One whose exit search
// timer has run down to 89 counts as lost in the park rating: it has walked
// 165 tiles since deciding to leave, though no street tile is 100 tiles
// from the gate.
struct GoingHome {
    static constexpr uint8_t LostSearchTimer = 89;
    std::set<uint32_t> seen, lost;
    void Look() {
        for (const Person& p : PersonsWalk()) {
            if (p.personKind != PersonKindGuest || p.outsidePark || !(p.personFlags & PersonFlagLeavingPark)) continue;
            seen.insert(p.personNumber);
            if (p.searchTimer <= LostSearchTimer) lost.insert(p.personNumber);
        }
    }
};

struct ScenarioCase {
    uint8_t slot;
    const char* name;
};
const ScenarioCase Cases[] = {
    {0, "Lakeside Meadow"}, {1, "Pine Hollow"},    {2, "Sunny Flats"},       {3, "Riverbend Park"},
    {4, "Harbour Heights"}, {7, "Tamsel's World"}, {9, "Aqua Park"},         {10, "Canyon Rise"},
    {12, "Summit Gardens"}, {15, "Fairground Fields"}, {17, "Chairlift Ridge"}, {18, "Windy Point"},
};

void Play(const ScenarioCase& c) {
    StandInGame game;
    GameFrame();  // set-up, the title screen
    ASSERT_TRUE(HarnessScenarioStart(c.slot));
    ParkRecord& park = gGameState.park;
    ASSERT_STREQ(gGameState.scenarioName, c.name);
    ASSERT_TRUE(park.objectiveType == ObjectiveGuestsAndRating || park.objectiveType == ObjectiveParkValue);
    const bool byValue = park.objectiveType == ObjectiveParkValue;
    ASSERT_EQ(park.objectiveResult, ObjectiveUndecided);
    const uint16_t deadline = static_cast<uint16_t>(park.objectiveYear * MonthsPerYear);
    // Nothing is won without play: a park left alone fails at its deadline,
    // though its own rides may be worth more than the objective at first
    // (new rides are worth more).
    while (gGameState.date.months < deadline) GameTick();
    ASSERT_EQ(park.objectiveResult, ObjectiveFailed) << "park value " << park.value << ", guests " << park.guestsInPark;
    ASSERT_TRUE(HarnessScenarioStart(c.slot));

    Player player;
    ASSERT_TRUE(player.Begin());
    FinanceSetLoanParams loan{park.maxLoan};
    ASSERT_NE(Player::Run(GameCommandFinanceSetLoan, &loan), GameCommandFailure);
    ASSERT_TRUE(player.CoasterAreaBuild(true)) << player.failure << ", cash " << park.cash;
    ParkSetOpenParams open{1};
    ASSERT_NE(Player::Run(GameCommandParkSetOpen, &open), GameCommandFailure);

    // Weekly look at the park: prices, and another coaster when the cash allows.
    GoingHome home;
    while (gGameState.date.months + 1 < deadline || gGameState.date.fraction < 0xE000) {
        for (int i = 0; i < 512; ++i) GameTick();
        home.Look();
        if (gGameState.scenarioTicks % 2048 != 0) continue;
        player.PricesSet();
        player.SweepersHire();
        if (park.cash > CoasterReserve * 2 && player.coasters.size() < CoastersMax) player.CoasterAreaBuild(false);
    }
    // The month's end in the real frame loop: the game's own check judges it.
    const int frames = game.FramesUntil(4000, [&] { return gGameState.date.months >= deadline; });
    ASSERT_EQ(gGameState.date.months, deadline) << "after " << frames << " frames";
    // Guests going home find the gate along the streets: hardly one in a hundred gets lost.
    EXPECT_GT(home.seen.size(), 0u);
    EXPECT_LE(home.lost.size() * 100, home.seen.size()) << home.lost.size() << " of " << home.seen.size() << " leaving guests lost";
    ::testing::Test::RecordProperty("coasters", static_cast<int>(player.coasters.size()));
    ::testing::Test::RecordProperty("guests", park.guestsInPark);
    ::testing::Test::RecordProperty("rating", park.rating);
    ::testing::Test::RecordProperty("value", park.value);
    EXPECT_NE(park.objectiveResult, ObjectiveUndecided);
    EXPECT_NE(park.objectiveResult, ObjectiveFailed)
        << "guests " << park.guestsInPark << " of " << park.objectiveGuests << ", rating " << park.rating
        << ", park value " << park.value << " of " << park.objectiveParkValue;
    // Won with room to spare: a little less play would still win.
    if (byValue)
        EXPECT_GE(park.value, park.objectiveParkValue + park.objectiveParkValue / 10);
    else
        EXPECT_GE(park.guestsInPark, park.objectiveGuests + park.objectiveGuests / 10);
    const Window* objective = WindowFindByClass(WindowClassPark, 0);
    EXPECT_NE(objective, nullptr) << "the park window shows the won objective";
    EXPECT_EQ(gScenarioIndex.bestValues[c.slot], static_cast<int32_t>(park.objectiveResult))
        << "the win is in the scenario chart";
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

TEST(ScenarioPlaythrough, LakesideMeadow) { Play(Cases[0]); }
TEST(ScenarioPlaythrough, PineHollow) { Play(Cases[1]); }
TEST(ScenarioPlaythrough, SunnyFlats) { Play(Cases[2]); }
TEST(ScenarioPlaythrough, RiverbendPark) { Play(Cases[3]); }
TEST(ScenarioPlaythrough, HarbourHeights) { Play(Cases[4]); }
// The later parks run for two to four years each: too long for every test
// run, they are played on demand (--gtest_also_run_disabled_tests).
TEST(ScenarioPlaythrough, DISABLED_TamselsWorld) { Play(Cases[5]); }
TEST(ScenarioPlaythrough, DISABLED_AquaPark) { Play(Cases[6]); }
TEST(ScenarioPlaythrough, DISABLED_CanyonRise) { Play(Cases[7]); }
TEST(ScenarioPlaythrough, DISABLED_SummitGardens) { Play(Cases[8]); }
TEST(ScenarioPlaythrough, DISABLED_FairgroundFields) { Play(Cases[9]); }
TEST(ScenarioPlaythrough, DISABLED_ChairliftRidge) { Play(Cases[10]); }
TEST(ScenarioPlaythrough, DISABLED_WindyPoint) { Play(Cases[11]); }

}  // namespace
