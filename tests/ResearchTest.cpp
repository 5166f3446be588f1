// Tests of research: the list's layout, reset, funding and its weekly
// payment, picking by priority, scenery sets, the stand-in parks' vehicles.
#include <gtest/gtest.h>
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "game/GameCommandTable.h"
#include "park/Finance.h"
#include "world/News.h"
#include "park/Park.h"
#include "park/Research.h"
#include "tests/ResearchListFixture.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "datagen/Datagen.h"
#include "world/SceneryWindow.h"
#include "world/ScenerySets.h"
#include <cstring>
#include <vector>

namespace {

constexpr uint8_t Wooden = 0, Steel = 15, Stall = 28, Maze = 20;

class ResearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&gGameState.park, 0, sizeof gGameState.park);
        std::memset(gGameState.newsQueue, 0, sizeof gGameState.newsQueue);
        std::memset(gGameState.newsArchive, 0, sizeof gGameState.newsArchive);
        gGameState.date = {};
        gGameState.scenarioTicks = 0;
        RidesReset();
        gActingPlayer = 0;
        gGameState.playerNumber = 0;
        gGameCommandNesting = 0;
        gPauseFlags = 0;
        GameCommandTableInstall();
        ParkReset();
    }
    static ParkRecord& Park() { return gGameState.park; }
    // Packed records: read by value.
    static uint32_t Item(int i) { return Park().researchList[i].item; }
    static uint32_t Current() { return Park().researchCurrentItem; }
    static uint32_t Last() { return Park().researchLastItem; }
    static bool Invented(uint8_t type) { return (Park().researchInventedRideTypes[type / 8] >> (type % 8)) & 1; }
    static void List(std::vector<ResearchListEntry> done, std::vector<ResearchListEntry> todo,
                     std::vector<ResearchListEntry> pairs = {}) {
        ASSERT_TRUE(ResearchListBuild(Park().researchList, done.data(), (int)done.size(), todo.data(),
                                      (int)todo.size(), pairs.data(), (int)pairs.size()));
    }
    static ResearchListEntry Ride(uint8_t type) {
        return {ResearchItemRideType(type), ResearchCategoryOfRideType(type)};
    }
    // Runs research steps (one per 32 ticks) until the stage changes count times.
    static int StepsUntilStageChanges(int count) {
        int steps = 0;
        for (int changes = 0; changes < count && steps < 100000; steps++) {
            const uint8_t stage = Park().researchStage;
            gGameState.scenarioTicks += 32;
            ResearchUpdate();
            if (Park().researchStage != stage) changes++;
        }
        return steps;
    }
};

TEST_F(ResearchTest, ResetInventsOnlyTheResearchedItems) {
    List({Ride(Stall), {ResearchItemVehicle(Stall, 30), ResearchCategoryRideImprovements}}, {Ride(Wooden)});
    ResearchReset();
    EXPECT_TRUE(Invented(Stall));
    EXPECT_FALSE(Invented(Wooden));
    EXPECT_FALSE(Invented(Maze));
    EXPECT_TRUE((Park().researchInventedVehicles[30 / 8] >> (30 % 8)) & 1);
    EXPECT_FALSE((Park().researchInventedVehicles[0] & 1));
    EXPECT_EQ(Last(), ResearchItemNone);
    EXPECT_EQ(Park().researchStage, ResearchStageInitial);
    EXPECT_EQ(gResearchCategoryMask, 1u << ResearchCategoryRollerCoaster);
}

TEST_F(ResearchTest, MinimumFundingTakes410StepsAStageAndAnnouncesTheItem) {
    List({Ride(Stall)}, {Ride(Wooden)});
    ResearchReset();
    NewsItemsClear();  // as a scenario's start does after the reset
    Park().researchFundingLevel = 1;
    EXPECT_EQ(StepsUntilStageChanges(1), 410);  // initial research picks the item
    EXPECT_EQ(Park().researchStage, ResearchStageDesigning);
    EXPECT_EQ(Current(), ResearchItemRideType(Wooden));
    EXPECT_NE(Park().researchExpectedDay, 0xFF);
    EXPECT_EQ(StepsUntilStageChanges(1), 410);
    EXPECT_EQ(Park().researchStage, ResearchStageCompleting);
    EXPECT_FALSE(Invented(Wooden));
    EXPECT_EQ(StepsUntilStageChanges(1), 410);
    EXPECT_TRUE(Invented(Wooden));
    EXPECT_EQ(Last(), ResearchItemRideType(Wooden));
    EXPECT_EQ(gResearchCategoryMask, 0u);
    // The news announces it, with the ride type's name.
    EXPECT_EQ(gGameState.newsQueue[0][0], NewsTypeResearch);
    EXPECT_STREQ((const char*)&gGameState.newsQueue[0][12] + 1,
                 "New ride/attraction now available:-\x05Wooden Roller Coaster");
    // Nothing left: research idles in the initial stage with no expected date.
    StepsUntilStageChanges(1);
    EXPECT_EQ(Park().researchStage, ResearchStageInitial);
    EXPECT_EQ(Park().researchExpectedDay, 0xFF);
}

TEST_F(ResearchTest, PickingFollowsPrioritiesAndWaitsForTheRideType) {
    // A vehicle of a ride type not yet invented is skipped; the gentle ride is
    // not a priority, so the coaster comes first although listed later.
    List({Ride(Stall)}, {{ResearchItemVehicle(Steel, 4), ResearchCategoryRideImprovements}, Ride(Maze), Ride(Steel)});
    ResearchReset();
    Park().researchPriorities = (1 << ResearchCategoryRollerCoaster) | (1 << ResearchCategoryRideImprovements);
    ResearchPickNextItem();
    EXPECT_EQ(Current(), ResearchItemRideType(Steel));
    // The picked item moves to just before the researched marker.
    EXPECT_EQ(Item(1), ResearchItemRideType(Steel));
    EXPECT_EQ(Item(2), ResearchMarkerResearched);

    ResearchItemComplete(ResearchItemRideType(Steel));
    Park().researchPriorities = 0;  // no priority matches: the second pass takes the first eligible
    ResearchPickNextItem();
    EXPECT_EQ(Current(), ResearchItemVehicle(Steel, 4));
}

TEST_F(ResearchTest, NoFundingStopsResearchAndCostsNothing) {
    List({}, {Ride(Wooden)});
    ResearchReset();
    ResearchSetOptionsParams params{0, 0};
    EXPECT_EQ(GameCommandExecute(GameCommandResearchSetOptions, GameCommandFlagApply, &params), 0);
    EXPECT_EQ(Park().researchFundingLevel, 0);
    EXPECT_EQ(StepsUntilStageChanges(1), 100000);
    EXPECT_EQ(Park().researchExpectedDay, 0xFF);
    const int32_t cash = Park().cash;
    ResearchPayFunding();
    EXPECT_EQ(Park().cash, cash);
}

TEST_F(ResearchTest, FundingIsPaidWeeklyAsAQuarterOfTheMonthlyCost) {
    const int32_t levels[][2] = {{1, 250}, {2, 500}, {3, 1000}};
    for (const auto& level : levels) {
        ResearchSetOptionsParams params{0, (uint8_t)level[0]};
        GameCommandExecute(GameCommandResearchSetOptions, GameCommandFlagApply, &params);
        Park().cash = 10000;
        Park().expenditureTable[0][ExpenditureResearch] = 0;
        ResearchPayFunding();
        EXPECT_EQ(Park().cash, 10000 - level[1]) << level[0];
        EXPECT_EQ(Park().expenditureTable[0][ExpenditureResearch], -level[1]);
    }
    ResearchSetOptionsParams priorities{1, 0x05};
    GameCommandExecute(GameCommandResearchSetOptions, GameCommandFlagApply, &priorities);
    EXPECT_EQ(Park().researchPriorities, 0x05);
}

TEST_F(ResearchTest, ResetLeavesOnlyTheResearchedScenerySetsAvailable) {
    // A new park has every item; the scenario's start keeps the Mine set's only.
    ASSERT_TRUE(SceneryItemAvailable(0x000));
    List({{ResearchItemScenerySet(1), ResearchCategoryScenery}},
         {{ResearchItemScenerySet(3), ResearchCategoryScenery}});
    ResearchReset();
    const struct {
        uint16_t item;
        bool available;
    } cases[] = {
        {0x309, true},   // the Mine set's first item, a large one
        {0x6E, true},    // and its last, small
        {0x000, false},  // a tree of no set: only a new park has it
        {0x01A, false},  // the general set is not researched
        {0x308, false},  // nor the Egyptian, still to come
        {0x106, false},
        {0x224, false},  // the Roman wall
    };
    for (const auto& c : cases) EXPECT_EQ(SceneryItemAvailable(c.item), c.available) << std::hex << c.item;

    // Completing the Egyptian set makes its items available and names it.
    NewsItemsClear();
    ResearchItemComplete(ResearchItemScenerySet(3));
    for (const uint16_t* item = ScenerySetTable[3] + 1; *item != SceneryItemNone; item++)
        EXPECT_TRUE(SceneryItemAvailable(*item)) << std::hex << *item;
    EXPECT_FALSE(SceneryItemAvailable(0x4E));  // a Roman item stays out
    EXPECT_STREQ((const char*)&gGameState.newsQueue[0][12] + 1,
                 "New scenery/themeing now available:-\x05" "Egyptian Themeing Objects");
    EXPECT_TRUE(ResearchItemOpens(ResearchItemScenerySet(3)));

    // A set number no set has (a damaged list) changes nothing and is not announced.
    NewsItemsClear();
    uint32_t before[56];
    std::memcpy(before, Park().scenerySetAvailable, sizeof before);
    ResearchItemComplete(ResearchItemScenerySet(9));
    EXPECT_EQ(std::memcmp(before, Park().scenerySetAvailable, sizeof before), 0);
    EXPECT_EQ(gGameState.newsQueue[0][0], NewsTypeNone);
    EXPECT_FALSE(ResearchItemOpens(ResearchItemScenerySet(9)));
}

// The set lists: every item in the range of its kind, on the tab the set
// names, and no item in two sets.
TEST_F(ResearchTest, ScenerySetsListItemsOfTheirTabOnce) {
    std::vector<int> owner(0x400, -1);
    for (int set = 0; set < ScenerySetCount; set++) {
        const int tab = ScenerySetTab((uint32_t)set);
        ASSERT_GE(tab, 0);
        ASSERT_LT(tab, SceneryTabCount);
        for (const uint16_t* item = ScenerySetTable[set] + 1; *item != SceneryItemNone; item++) {
            ASSERT_LT(*item, 0x400);
            EXPECT_EQ(owner[*item], -1) << std::hex << *item << " in two sets";
            owner[*item] = set;
        }
    }
    EXPECT_EQ(ScenerySetTab(ScenerySetCount), -1);
    EXPECT_EQ(owner[0x4D], 0);
    EXPECT_EQ(owner[0x4E], 2);
    EXPECT_EQ(owner[0x105], 5);
    EXPECT_EQ(owner[0x7], -1);
    EXPECT_EQ(owner[0x301], -1);
}

TEST_F(ResearchTest, ResetSwapsPairsByTheRandomBits) {
    // Over many seeds both orders of the pair occur, and the list keeps its items.
    bool sawKept = false, sawSwapped = false;
    for (uint32_t seed = 1; seed < 40; seed++) {
        gGameState.randomState[0] = seed * 2654435761u;
        gGameState.randomState[1] = seed;
        List({}, {Ride(Wooden), Ride(Steel)}, {Ride(Wooden), Ride(Steel)});
        ResearchReset();
        const uint32_t first = Item(1);
        sawKept |= first == ResearchItemRideType(Wooden);
        sawSwapped |= first == ResearchItemRideType(Steel);
        EXPECT_EQ(Item(1) + Item(2),
                  ResearchItemRideType(Wooden) + ResearchItemRideType(Steel));
    }
    EXPECT_TRUE(sawKept);
    EXPECT_TRUE(sawSwapped);
}

// Every stand-in park's research to come brings vehicle designs only to
// ride types that run vehicles, each its own type's: the news and the
// research window name the ride the design is for.
TEST_F(ResearchTest, StandInParksResearchVehiclesOfTheirOwnRideTypes) {
    int parks = 0, vehicles = 0;
    for (int number = 0; number < 32; number++) {
        if (!DatagenParkTermsSet(number)) continue;
        parks++;
        bool toCome = false;
        for (int i = 0; i < ResearchListCount; i++) {
            const uint32_t item = Item(i);
            if (item == ResearchMarkerToResearch || item == ResearchMarkerEnd) break;
            if (item == ResearchMarkerResearched) toCome = true;
            if (!toCome) continue;
            if (item < ResearchItemVehicleBase || item >= ResearchItemSpecialTrackBase) continue;
            vehicles++;
            NewsItemsClear();
            ResearchItemComplete(item);
            const uint8_t rideType = (uint8_t)(item >> 8), vehicle = (uint8_t)item;
            SCOPED_TRACE(testing::Message() << "park " << number << ": "
                                            << (const char*)&gGameState.newsQueue[0][12] + 1);
            ASSERT_LT(rideType, RideTypeCount);
            EXPECT_FALSE(RideTypeFlagsGet(rideType) & RideTypeFlagNoVehicles);
            bool listed = false;
            for (uint8_t v : RideTypeVehicleLists[rideType]) listed |= v == vehicle;
            EXPECT_TRUE(listed);
        }
    }
    EXPECT_GE(parks, 5);
    EXPECT_GT(vehicles, 0);
}

}  // namespace
