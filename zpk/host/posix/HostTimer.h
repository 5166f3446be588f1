// One periodic timer calling back on its own thread.
#pragma once
#include <cstdint>

// False when a timer already runs or no thread can be started.
bool HostTimerStart(uint32_t periodMs, void (*callback)());
// Returns once no callback is running.
void HostTimerStop();
