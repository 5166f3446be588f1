// The running game over months: the title park's rating, cash and guest
// arrivals move month by month, its rides earn money, wear, are rated and
// break down.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "park/Finance.h"
#include "engine/RideRecord.h"
#include "rides/RideTables.h"

namespace {
TEST(ParkMonths, MonthsOfTheTitlePark) {
    StandInGame game;
    game.Start();
    const ParkRecord& park = gGameState.park;
    const Ride& coaster = gGameState.rides[0];
    ASSERT_EQ(coaster.type, RideTypeWoodenCoaster);
    const uint16_t months = gGameState.date.months;
    const uint16_t reliability = coaster.reliability;
    uint32_t arrivals = 0;
    uint16_t guestsBefore = park.guestsInPark;
    // Four ticks a frame, 16384 ticks a month.
    for (int frames = 0; frames < 13000 && gGameState.date.months < months + 3; ++frames) {
        gFakeClockMs += 124;
        GameFrame();
        if (park.guestsInPark > guestsBefore) arrivals += park.guestsInPark - guestsBefore;
        guestsBefore = park.guestsInPark;
    }
    ASSERT_EQ(gGameState.date.months, months + 3);

    EXPECT_GT(arrivals, 0u);
    EXPECT_NE(park.ratingHistory[0], 0xFF);
    EXPECT_NE(park.guestCountHistory[0], 0xFF);
    EXPECT_GT(park.rating, 0);
    // The cash history shows the months moving.
    EXPECT_NE(park.cashHistory[0], park.cashHistory[2]);

    EXPECT_GT(coaster.totalCustomers, 0u);
    // Between breakdowns the coaster may not earn its running costs; the stall sells.
    const Ride& stall = gGameState.rides[1];
    ASSERT_EQ(stall.type, RideTypeDrinkStall);
    EXPECT_GT(stall.totalProfit, 0);
    // Ride tickets, drinks and running costs each book under their own column.
    int64_t tickets = 0, drinks = 0, running = 0;
    for (const auto& month : park.expenditureTable) {
        tickets += month[ExpenditureRideTickets];
        drinks += month[ExpenditureFoodDrinkSales];
        running += month[ExpenditureRideRunningCosts];
    }
    EXPECT_GT(tickets, 0);
    EXPECT_GT(drinks, 0);
    EXPECT_LT(running, 0);
    EXPECT_NE(coaster.excitement, 0xFFFF) << "the coaster was never rated";
    EXPECT_NE(coaster.runningCost, 0xFFFF);
    EXPECT_LT(coaster.reliability, reliability) << "the coaster never wore";

    // Worn, it breaks down within the year; with no mechanics it stays down.
    game.FramesUntil(40000, [&] { return (coaster.flags & RideFlagBrokenDown) != 0; });
    EXPECT_TRUE(coaster.flags & RideFlagBrokenDown) << "no breakdown by month " << gGameState.date.months;
}
}  // namespace
