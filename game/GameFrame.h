// The game frame: one call per pass of the main loop. The first call brings
// every subsystem up; every call runs the frame's input, sound, up to four
// game ticks, the drawing, and the 25 ms pacing wait.
#pragma once
#include <cstdint>

constexpr uint32_t FrameMinimumMs = 25;

// Where the frame reads its time and how it waits. Tests run the frame on a
// fake clock.
struct FrameClock {
    uint32_t (*nowMs)();
    // Returns once now - startMs >= lengthMs.
    void (*waitUntil)(uint32_t startMs, uint32_t lengthMs);
};
extern const FrameClock FrameClockReal;  // TimeGetMs and a sleeping wait
void GameFrameClockSet(const FrameClock* clock);  // null: the real clock

extern uint8_t gGameFrameInitialised;  // 0 until the first call has set everything up
// The pacing between frames and the start-up probe's pointer as at start.
void GameFrameStateReset();
// The next call is the first again, with its set-up, on the real clock.
void GameFrameRestart();

void GameFrame();
void GameTick();
// The first call's set-up, in the fixed order.
void GameFirstCallInit(const FrameClock& clock);
