// A whole scenario played by the scripted player of tests/ParkPlayer.h: a
// coaster with its stalls and staff, the park opened, then week by week
// prices set and another coaster built while the cash allows, until the
// game's own month-end check judges the objective.
#pragma once
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "tests/ParkPlayer.h"
#include "engine/Date.h"
#include "engine/GameState.h"
#include "engine/ScenarioIndex.h"
#include "park/Award.h"
#include "park/Finance.h"
#include "park/ParkCommands.h"
#include "people/Person.h"
#include "people/PersonStates.h"
#include "rides/Ride.h"
#include "ui/Window.h"
#include <map>
#include <set>

namespace scripted {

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

// Guests in a riding state, given a seat (in the ride's station, on it, or
// getting off it and out), as a look every 64 ticks sees them: none stays
// there more than 10 game days on a ride that is not broken down. A guest's
// days start again whenever its ride is seen broken down.
struct Riding {
    static constexpr int DaysMost = 10;
    struct Since {
        uint32_t personNumber;
        int day;
    };
    int day = 0;  // day boundaries passed since the first look
    int dayOfMonth = -1;
    std::map<uint16_t, Since> since;  // by sprite index
    int longest = 0;
    uint32_t longestGuest = 0;
    uint8_t longestRide = 0, longestState = 0, longestSubState = 0;
    static bool RidingState(uint8_t state) {
        return state == PersonStateInRideArea || state == PersonStateOnRide || state == PersonStateLeavingRide;
    }
    void Look() {
        const int today = DateDayOfMonth(gGameState.date.months, gGameState.date.fraction);
        if (dayOfMonth >= 0 && today != dayOfMonth) ++day;
        dayOfMonth = today;
        std::map<uint16_t, Since> next;
        for (const Person& p : PersonsWalk()) {
            if (p.personKind != PersonKindGuest || !RidingState(p.state)) continue;
            const Ride* ride = RideGet(p.currentRide);
            const auto old = since.find(p.index);
            Since s{p.personNumber, day};
            if (old != since.end() && old->second.personNumber == p.personNumber) s = old->second;
            if (ride == nullptr || (ride->flags & RideFlagBrokenDown)) s.day = day;
            next[p.index] = s;
            if (day - s.day <= longest) continue;
            longest = day - s.day;
            longestGuest = p.personNumber;
            longestRide = p.currentRide;
            longestState = p.state;
            longestSubState = p.subState;
        }
        since.swap(next);
    }
};

// Plays the running scenario, nothing built by the player yet, to its
// deadline; the objective must be won with room to spare and the win
// written to the scenario index.
inline void WinInPlay() {
    ParkRecord& park = gGameState.park;
    ASSERT_TRUE(park.objectiveType == ObjectiveGuestsAndRating || park.objectiveType == ObjectiveParkValue);
    const bool byValue = park.objectiveType == ObjectiveParkValue;
    ASSERT_EQ(park.objectiveResult, ObjectiveUndecided);
    const uint16_t deadline = static_cast<uint16_t>(park.objectiveYear * MonthsPerYear);

    park_player::Player player;
    ASSERT_TRUE(player.Begin());
    FinanceSetLoanParams loan{park.maxLoan};
    ASSERT_NE(park_player::Player::Run(GameCommandFinanceSetLoan, &loan), GameCommandFailure);
    ASSERT_TRUE(player.CoasterAreaBuild(true)) << player.failure << ", cash " << park.cash;
    ParkSetOpenParams open{1};
    ASSERT_NE(park_player::Player::Run(GameCommandParkSetOpen, &open), GameCommandFailure);

    // Weekly look at the park (every fourth look at its guests): prices, and
    // another coaster when the cash allows.
    GoingHome home;
    Riding riding;
    for (int look = 1; gGameState.date.months + 1 < deadline || gGameState.date.fraction < 0xE000; ++look) {
        for (int i = 1; i <= 512; ++i) {
            GameTick();
            if (i % 64 == 0) riding.Look();
        }
        home.Look();
        if (look % 4 != 0) continue;
        player.PricesSet();
        player.SweepersHire();
        if (park.cash > CoasterReserve * 2 && player.coasters.size() < CoastersMax) player.CoasterAreaBuild(false);
    }
    // The month's end in the real frame loop: the game's own check judges it.
    const int frames = StandInGame::FramesUntil(4000, [&] { return gGameState.date.months >= deadline; });
    ASSERT_EQ(gGameState.date.months, deadline) << "after " << frames << " frames";
    // Guests going home find the gate along the streets: hardly one in a hundred gets lost.
    EXPECT_GT(home.seen.size(), 0u);
    EXPECT_LE(home.lost.size() * 100, home.seen.size()) << home.lost.size() << " of " << home.seen.size() << " leaving guests lost";
    // More day boundaries than the days allowed: a stay of more than that many days.
    EXPECT_LE(riding.longest, Riding::DaysMost)
        << "guest " << riding.longestGuest << " in state " << int(riding.longestState) << "/"
        << int(riding.longestSubState) << " at ride " << int(riding.longestRide) << " for " << riding.longest
        << " day boundaries";
    ::testing::Test::RecordProperty("ridingDays", riding.longest);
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
    EXPECT_EQ(gScenarioIndex.bestValues[gGameState.scenarioNumber], static_cast<int32_t>(park.objectiveResult))
        << "the win is in the scenario chart";
}

}  // namespace scripted
