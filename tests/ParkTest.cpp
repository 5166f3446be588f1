// Tests of the park record: the rating, the guests' arrival chance, litter
// age, reset defaults, weekly histories and owned tiles.
#include <gtest/gtest.h>
#include "rides/Ride.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "park/Finance.h"
#include "park/Park.h"
#include <cstring>
#include "world/MapInit.h"

namespace {

// Every test starts from a zeroed park record, reset rides and acting player 0, so a test that
// skips ParkReset sees zeros rather than whatever an earlier test left behind.
class ParkTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&gGameState.park, 0, sizeof gGameState.park);
        RidesReset();
        gActingPlayer = 0;
    }
};

// 1000 guests, 600 happy; 10 rides at 10 % downtime; 5 rated at excitement
// 6.00 and intensity 5.20 (75 and 65 after / 8).
constexpr ParkRatingInputs Example{1000, 600, 0, 10, 900, 5, 375, 325, 0};

// Each row pairs hand-worked inputs with the rating expected; the rows just after the example
// change one field each, so each of them isolates one term of the sum.
TEST_F(ParkTest, RatingByHand) {
    // Old litter costs 4 points a piece, up to 150 pieces: 772 - 4 x 10 = 732 and 772 - 4 x 150 =
    // 172, while 30 lost guests take 35 points off the example.
    struct Case {
        const char* name;
        ParkRatingInputs in;
        int32_t rating;
    } cases[] = {
        // 1150 - 74 - 140 - 20 - 130 - 14
        {"example", Example, 772},
        {"example, 30 lost guests", {1000, 600, 30, 10, 900, 5, 375, 325, 0}, 737},
        {"example, 10 old litter", {1000, 600, 0, 10, 900, 5, 375, 325, 10}, 732},
        {"example, 200 old litter counts 150", {1000, 600, 0, 10, 900, 5, 375, 325, 200}, 172},
        {"empty park", {}, 0},
        {"no guests, no rides: never below 0", {0, 0, 500, 0, 0, 0, 0, 0, 150}, 0},
        // Sums far beyond 16 bits: thrills capped, balance -100.
        {"huge sums do not wrap", {0, 0, 0, 255, 25500, 255, 255 * 8191, 255 * 8191, 0}, 400},
        {"perfect park stops at 999", {2000, 2000, 0, 10, 1000, 10, 460, 650, 0}, 999},
        // The sum is signed 16-bit: 7 x 5000 lost guests wraps to a gain.
        {"5025 lost guests wrap the sum", {1000, 600, 5025, 10, 900, 5, 375, 325, 0}, 999},
        {"4700 lost guests do not yet", {1000, 600, 4700, 10, 900, 5, 375, 325, 0}, 0},
    };
    // The case name is streamed into the failure message, so a failing row names itself.
    for (const Case& c : cases) EXPECT_EQ(ParkRatingCompute(c.in), c.rating) << c.name;
}

// Ratings of 0 and 200 give a base of 50, 500 gives 350, and 850 and 999 give 700. A fee above the
// ride value, guests over capacity and more than 2000 guests each quarter the chance with integer
// division, as does half the fee still above the value: 700 -> 175 -> 43 and 50 -> 12 -> 3.
TEST_F(ParkTest, ArrivalChanceByHand) {
    // The award entries act in turn: the first and last each add a quarter, the middle one takes a
    // quarter away, all with integer division, giving 700 + 175 = 875, 875 - 218 = 657 and 657 +
    // 164 = 821.
    const uint16_t untidyInTheMiddle[] = {3, 0, 1};
    struct Case {
        const char* name;
        ParkGuestGenerationInputs in;
        uint32_t chance;
    } cases[] = {
        {"rating 200", {200, 0, 0, 0, 0, nullptr, 0}, 50},
        {"rating 0", {0, 0, 0, 0, 0, nullptr, 0}, 50},
        {"rating 850", {850, 0, 0, 0, 0, nullptr, 0}, 700},
        {"rating 999", {999, 0, 0, 0, 0, nullptr, 0}, 700},
        {"rating 500", {500, 0, 0, 0, 0, nullptr, 0}, 350},
        {"fee above the ride value", {850, 0, 0, 100, 60, nullptr, 0}, 175},
        {"half the fee above it too", {850, 0, 0, 200, 60, nullptr, 0}, 43},
        {"fee above, rating 200", {200, 0, 0, 100, 60, nullptr, 0}, 12},
        {"fee twice above, rating 200", {200, 0, 0, 200, 60, nullptr, 0}, 3},
        {"fee equal to the value", {850, 0, 0, 60, 60, nullptr, 0}, 700},
        {"more guests than capacity", {850, 11, 10, 0, 0, nullptr, 0}, 175},
        {"over 2000 guests", {850, 2001, 0, 0, 0, nullptr, 0}, 43},
        {"over 2000 within capacity", {850, 2001, 5000, 0, 0, nullptr, 0}, 175},
        // 700 -> 875 -> 657 -> 821
        {"awards compound in slot order", {850, 0, 0, 0, 0, untidyInTheMiddle, 3}, 821},
    };
    for (const Case& c : cases) EXPECT_EQ(ParkGuestGenerationCompute(c.in), c.chance) << c.name;
}

TEST_F(ParkTest, OnlyLitterOfAge7680Counts) {
    SpritesReset();
    gGameState.globalTicks = 100000;
    // These are ages of 0, 7679, 7680 and 20000 ticks, so exactly the last two reach 7680.
    const uint32_t stamps[] = {100000, 100000 - 7679, 100000 - 7680, 100000 - 20000};
    for (uint32_t stamp : stamps) {
        Sprite* litter = SpriteCreate(false);
        ASSERT_NE(litter, nullptr);
        litter->type = SpriteTypeLitter;
        SpriteMoveToList(*litter, SpriteListLitter);
        // The creation tick goes into the first four bytes of typeData, copied bytewise.
        std::memcpy(litter->typeData, &stamp, 4);
    }
    EXPECT_EQ(ParkRatingGather().oldLitter, 2u);
}

TEST_F(ParkTest, ResetDefaults) {
    // A nonzero player number shows that ParkReset clears it.
    gGameState.playerNumber = 3;
    ParkReset();
    const ParkRecord& park = gGameState.park;
    EXPECT_EQ(gGameState.playerNumber, 0);
    EXPECT_EQ(park.name, ParkNameDefault);
    EXPECT_EQ(park.entranceX, (int16_t)0x8000);
    EXPECT_EQ(park.entranceFee, 100);
    EXPECT_EQ(park.spawnPoints[0].x, 0xFFFF);
    EXPECT_EQ(park.spawnPoints[1].x, 0xFFFF);
    EXPECT_EQ(park.cash, 1000000);
    EXPECT_EQ(park.loan, 1000000);
    EXPECT_EQ(park.objectiveResult, 0x80000000u);
    EXPECT_EQ(park.staffUniformColours[0], 0x18);
    EXPECT_EQ(park.staffUniformColours[2], 0x0E);
    EXPECT_EQ(park.researchFundingLevel, 1);
    EXPECT_EQ(park.researchPriorities, 0xFF);
    const uint32_t marker = park.researchList[1].item;  // packed, unaligned
    EXPECT_EQ(marker, 0xFFFFFFFEu);
    EXPECT_EQ(park.researchInventedRideTypes[6], 0x01);  // ride type 48, the last
    EXPECT_EQ(park.researchInventedRideTypes[7], 0x00);
    EXPECT_EQ(park.ratingHistory[31], 0xFF);
    EXPECT_EQ(park.cashHistory[127], INT32_MIN);
    EXPECT_EQ(park.scenerySetAvailable[55], 0xFFFFFFFFu);
    // Clearing the name leaves string id 0, not the default name id.
    ParkClearName();
    EXPECT_EQ(park.name, 0);
}

// ParkReset leaves both spawn points at 0xFFFF, as ResetDefaults checks; generation must then
// return no guest and leave both random state words as they were, so no random number is drawn.
TEST_F(ParkTest, NoSpawnPointNoGuestAndNoDraw) {
    ParkReset();
    const uint32_t state[2] = {gGameState.randomState[0], gGameState.randomState[1]};
    EXPECT_EQ(ParkGenerateGuest(), nullptr);
    EXPECT_EQ(gGameState.randomState[0], state[0]);
    EXPECT_EQ(gGameState.randomState[1], state[1]);
}

TEST_F(ParkTest, WeeklyHistories) {
    ParkReset();
    ParkRecord& park = gGameState.park;
    park.guestsLastWeek = 100;
    park.guestsInPark = 2600;
    park.cash = 5000;
    park.loan = 8000;
    park.value = 1234;
    park.profitSum = 700;
    park.profitSamples = 7;
    // One call sets the trend from last week's count, stores this week's count, cash minus loan
    // (5000 - 8000 = -3000), the average profit (700 / 7 = 100) and the value, then clears the
    // profit sums.
    ParkUpdateHistories();
    EXPECT_EQ(park.guestTrend, 2);
    EXPECT_EQ(park.guestsLastWeek, 2600);
    EXPECT_EQ(park.guestCountHistory[0], 250);
    // Slot 1 still holds the 0xFF that ParkReset left until the next call shifts 250 into it.
    EXPECT_EQ(park.guestCountHistory[1], 0xFF);
    EXPECT_EQ(park.cashHistory[0], -3000);
    EXPECT_EQ(park.weeklyProfitHistory[0], 100);
    EXPECT_EQ(park.valueHistory[0], 1234);
    EXPECT_EQ(park.profitSum, 0);
    EXPECT_EQ(park.profitSamples, 0);

    park.guestsInPark = 2581;  // -19: steady
    park.profitSum = -35;      // one sample: the sum itself
    park.profitSamples = 1;
    ParkUpdateHistories();
    EXPECT_EQ(park.guestTrend, 0);
    // Each history moves one slot per call, with the newest entry at index 0.
    EXPECT_EQ(park.guestCountHistory[1], 250);
    EXPECT_EQ(park.weeklyProfitHistory[0], -35);
    EXPECT_EQ(park.weeklyProfitHistory[1], 100);
    park.guestsInPark = 2561;  // -20: falling
    ParkUpdateHistories();
    EXPECT_EQ(park.guestTrend, 1);
}

TEST_F(ParkTest, CountsOwnedAndRightsTiles) {
    MapInit();
    // The lambda steps from the tile's first element, at 32 units a tile, until it meets a surface
    // element, so it relies on each tile having one.
    auto surface = [](int tx, int ty) -> MapElement& {
        MapElement* e = MapGetTileElements(tx * 32, ty * 32);
        while (MapElementTypeOf(*e) != MapElementTypeSurface) e++;
        return *e;
    };
    surface(3, 4).data[3] |= 0x20;    // owned
    surface(100, 7).data[3] |= 0x10;  // construction rights
    surface(5, 5).data[3] |= 0xC0;    // for sale only
    // Of the three marked tiles, only the 0x20 and 0x10 bits count, so the 0xC0 tile is left out
    // and the count is 2.
    ParkCountOwnedTiles();
    EXPECT_EQ(gGameState.park.ownedTiles, 2);
}

TEST_F(ParkTest, UpdateRecomputesEvery512Ticks) {
    ParkReset();
    // A tick count of 512 falls on the interval the test name gives, so this update recomputes the
    // values checked below.
    gGameState.scenarioTicks = 512;
    ParkUpdate();
    EXPECT_EQ(gGameState.park.rating, 0);  // an empty park
    EXPECT_EQ(gGameState.park.guestGenerationProbability, 3);  // 50, the fee of 100 above no ride value, twice
    EXPECT_EQ(gGameState.park.companyValue, 0);
}

}  // namespace
