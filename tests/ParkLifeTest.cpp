// The running game over the stand-in data: the start-up park is open, and
// guests come in from its spawn point, walk its paths, ride its coaster and
// buy from its stall.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "engine/SpriteStore.h"
#include "game/GameFrame.h"
#include "park/Park.h"
#include "world/PersonRecord.h"
#include "engine/RideRecord.h"
#include "rides/RideTables.h"
#include <vector>

namespace {
TEST(ParkLife, GuestsComeIntoTheStartupPark) {
    StandInGame game;
    game.Start();
    // Four ticks a frame; a few game days at most.
    const int frames = game.FramesUntil(4000, [] { return gGameState.park.guestsInPark != 0; });
    EXPECT_TRUE(ParkFlagsGet() & ParkFlagOpen);
    EXPECT_GT(gGameState.park.guestsInPark, 0) << "after " << frames << " frames";
    int walking = 0;
    for (uint16_t i = gGameState.spriteListHeads[SpriteListPersons / 2], n = 0; i != SpriteIndexNone && n < SpriteCount;
         i = gGameState.sprites[i].next, ++n)
        walking += gGameState.sprites[i].x != SpriteLocationNull;
    EXPECT_GT(walking, 0);
}

// A guest has finished a ride on the coaster and a guest has bought from the
// stall: both rides count a customer once the guest is done with them.
TEST(ParkLife, GuestsRideTheCoasterAndBuyFromTheStall) {
    StandInGame game;
    game.Start();
    const Ride& coaster = gGameState.rides[0];
    const Ride& stall = gGameState.rides[1];
    ASSERT_EQ(coaster.type, RideTypeWoodenCoaster);
    ASSERT_EQ(stall.type, RideTypeDrinkStall);
    // Bounded: about a game month.
    const int frames = 1 + game.FramesUntil(19999, [&] { return coaster.totalCustomers != 0 && stall.totalCustomers != 0; });
    RecordProperty("frames", frames);
    EXPECT_GT(coaster.totalCustomers, 0u) << "after " << frames << " frames";
    EXPECT_GT(stall.totalCustomers, 0u) << "after " << frames << " frames";
}
// Guests short of money decide on their slow updates to go home, head for
// the gate, pass it and walk off the map.
TEST(ParkLife, GuestsGoHomeAndLeaveThePark) {
    StandInGame game;
    game.Start();
    const int frames = game.FramesUntil(8000, [] { return gGameState.park.guestsInPark >= 5; });
    ASSERT_GE(gGameState.park.guestsInPark, 5) << "after " << frames << " frames";
    // Empty pockets: each slow update of a walking guest may now send it home.
    struct Watched {
        uint16_t index;
        uint32_t number;
        bool leavingState;
    };
    std::vector<Watched> watched;
    for (uint16_t i = gGameState.spriteListHeads[SpriteListPersons / 2], n = 0; i != SpriteIndexNone && n < SpriteCount;
         i = gGameState.sprites[i].next, ++n) {
        Person& p = *SpriteAsPerson(gGameState.sprites[i]);
        if (p.personKind != PersonKindGuest || p.outsidePark) continue;
        p.cash = 0;
        watched.push_back({i, p.personNumber, false});
    }
    const auto gone = [](const Watched& w) {
        const Sprite& s = gGameState.sprites[w.index];
        return s.type != SpriteTypePerson || s.listId != SpriteListPersons ||
               SpriteAsPerson(s)->personNumber != w.number;
    };
    bool left = false, decided = false, countFell = false;
    int leaveFrames = 0;
    for (; leaveFrames < 20000 && !left; ++leaveFrames) {
        gFakeClockMs += 124;
        const uint16_t before = gGameState.park.guestsInPark;
        GameFrame();
        countFell = countFell || gGameState.park.guestsInPark < before;
        for (Watched& w : watched) {
            if (gone(w)) {
                left = left || w.leavingState;
                continue;
            }
            const Person& p = *SpriteAsPerson(gGameState.sprites[w.index]);
            decided = decided || (p.personFlags & PersonFlagLeavingPark);
            if (p.state == PersonStateLeavingPark) w.leavingState = true;
        }
    }
    RecordProperty("frames", leaveFrames);
    EXPECT_TRUE(decided);
    EXPECT_TRUE(countFell);
    EXPECT_TRUE(left) << "after " << leaveFrames << " frames";
}
}  // namespace
