// The game frame's state and exits that other modules read or call.
#pragma once
#include <cstdint>

// Milliseconds of unpaused frames; drives the colour cycling.
extern uint32_t gUnpausedTimeMs;
// Ends the program with an error report (both texts are StringIds).
void FatalErrorExitWithTitle(uint16_t title, uint16_t message);
