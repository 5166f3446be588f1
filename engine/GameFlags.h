// The game frame's run-time values (not saved) that many modules read: frame
// timing, pause, title and intro state, and the save and highlight counters.
#pragma once
#include <cstdint>

constexpr uint16_t FrameDeltaMaxMs = 500;
constexpr uint16_t TickLengthMs = 31;

enum PauseFlag : uint8_t {
    PauseFlagPlayer = 0x01,      // paused by the player
    PauseFlagSavePrompt = 0x02,  // while the save prompt is open
};

enum GameRunFlag : uint16_t {
    GameRunFlagTitleMode = 0x0001,       // the title sequence runs
    GameRunFlagQuitRequested = 0x0002,   // the player asked the window to close
};

enum MapFlashFlag : uint16_t {
    MapFlashGuest = 0x0001,
    MapFlashGuestLastFrame = 0x0002,
    MapFlashStaff = 0x0004,
    MapFlashStaffLastFrame = 0x0008,
    MapFlashBlinkPhase = 0x8000,
};

extern uint32_t gFrameStartMs;     // clock at the start of the current frame
extern uint16_t gFrameDeltaMs;     // length of the last frame, at most 500
extern uint32_t gUnpausedTimeMs;   // sum of the unpaused frames' lengths
extern uint8_t gPauseFlags;        // any bit set: no ticks
extern uint16_t gGameRunFlags;     // GameRunFlag bits
extern uint8_t gIntroState;        // start-up screens run while not 0
extern uint16_t gTicksSinceSave;   // stops at 65535
extern uint16_t gMapFlashFlags;    // MapFlashFlag bits
void GameFlagsReset();             // all of them as a fresh program has them

inline bool GameTitleMode() { return (gGameRunFlags & GameRunFlagTitleMode) != 0; }
