// The frame's run-time values that are not saved: timing, pause, title and intro state.
#include "engine/GameFlags.h"

uint32_t gFrameStartMs;
uint16_t gFrameDeltaMs;
uint32_t gUnpausedTimeMs;
uint8_t gPauseFlags;
uint16_t gGameRunFlags;
uint8_t gIntroState;
uint16_t gTicksSinceSave;
uint16_t gMapFlashFlags;

void GameFlagsReset() {
    gFrameStartMs = 0;
    gFrameDeltaMs = 0;
    gUnpausedTimeMs = 0;
    gPauseFlags = 0;
    gGameRunFlags = 0;
    gIntroState = 0;
    gTicksSinceSave = 0;
    gMapFlashFlags = 0;
}
