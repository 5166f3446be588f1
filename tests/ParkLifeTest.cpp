// The running game over the stand-in data: the start-up park is open, and
// guests come in from its spawn point and walk its paths.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "engine/SpriteStore.h"
#include "game/GameFrame.h"
#include "park/Park.h"
#include "people/PersonRecord.h"

namespace {
uint32_t sNow;
uint32_t FakeNow() { return sNow; }
void FakeWait(uint32_t start, uint32_t length) {
    if (sNow - start < length) sNow = start + length;
}
const FrameClock FakeClock = {FakeNow, FakeWait};

TEST(ParkLife, GuestsComeIntoTheStartupPark) {
    StandInInstall install;
    gGameFrameInitialised = 0;
    gPauseFlags = 0;
    gGameRunFlags = 0;
    gGameSettings.startupState = StartupPointerNotInFrame;
    sNow = 100000;
    GameFrameClockSet(&FakeClock);
    int frames = 0;
    // Four ticks a frame; a few game days at most.
    for (; frames < 4000 && gGameState.park.guestsInPark == 0; ++frames) {
        sNow += 124;
        GameFrame();
    }
    GameFrameClockSet(nullptr);
    EXPECT_TRUE(ParkFlagsGet() & ParkFlagOpen);
    EXPECT_GT(gGameState.park.guestsInPark, 0) << "after " << frames << " frames";
    int walking = 0;
    for (uint16_t i = gGameState.spriteListHeads[SpriteListPersons / 2], n = 0; i != SpriteIndexNone && n < SpriteCount;
         i = gGameState.sprites[i].next, ++n)
        walking += gGameState.sprites[i].x != SpriteLocationNull;
    EXPECT_GT(walking, 0);
}
}  // namespace
