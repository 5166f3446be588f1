// The MIDI player's clock: a thread that reports the time passed since its
// last call, every period, in place of a multimedia timer.
#pragma once
#include <cstdint>

// False when the clock already runs or no thread can be started.
bool HostMidiClockStart(uint32_t periodMs, void (*tick)(uint64_t microseconds));
// Returns once no tick is running; safe when not started.
void HostMidiClockStop();
