// A long run of the start-up park: no guest stays stuck in one riding
// sub-state, whatever phase of the tick counter its routine runs on.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "engine/SpriteStore.h"
#include "game/GameFrame.h"
#include "world/PersonRecord.h"
#include "people/PersonStates.h"
#include <map>

namespace {

// The sub-state last seen for one guest and the scenario tick since which it has stayed unchanged.
struct Seen {
    uint8_t subState;
    uint32_t since;
};

TEST(GuestRideLongRun, NoGuestStaysInOneLeavingSubStateForThousandsOfTicks) {
    StandInGame game;
    game.Start();
    std::map<uint16_t, Seen> leaving;
    uint32_t longest = 0, gotOff = 0;
    // By the inline comment's count of four ticks a frame, 9000 frames come to about 36,000 ticks,
    // far more than the 2000-tick limit checked at the end.
    for (int frame = 0; frame < 9000; ++frame) {
        gFakeClockMs += 124;  // four ticks a frame
        GameFrame();
        const uint32_t now = gGameState.scenarioTicks;
        std::map<uint16_t, Seen> next;
        // n caps the walk at SpriteCount steps, so a damaged, looping person list ends the scan
        // instead of hanging the test.
        for (uint16_t i = gGameState.spriteListHeads[SpriteListPersons / 2], n = 0;
             i != SpriteIndexNone && n < SpriteCount; i = gGameState.sprites[i].next, ++n) {
            const Person* p = SpriteAsPerson(gGameState.sprites[i]);
            if (!p || p->state != PersonStateLeavingRide) continue;
            auto old = leaving.find(i);
            Seen seen{p->subState, now};
            // The earlier start tick is carried over only while the sub-state is unchanged, so any
            // change restarts the count at now.
            if (old != leaving.end() && old->second.subState == p->subState) seen.since = old->second.since;
            // Counts guests that move out of sub-state 7; the check after the loop needs at least
            // one, so the run cannot pass with nobody getting off.
            if (old != leaving.end() && old->second.subState == 7 && p->subState != 7) gotOff++;
            longest = std::max(longest, now - seen.since);
            next[i] = seen;
        }
        // The map is rebuilt each frame, so a guest that leaves the state and later comes back
        // starts a fresh count.
        leaving.swap(next);
    }
    EXPECT_GT(gotOff, 0u);
    EXPECT_LT(longest, 2000u);
}

}  // namespace
