// What the game reads and sets of the display presentation.
#pragma once
#include <cstdint>

extern uint32_t gDisplayWholeScreenChanged;  // the whole screen is to be presented
extern uint32_t gDisplayPresentBlitFlag;     // present full screen through the blit path

// Locks the display's primary surface for reading; false when there is none.
bool DisplayLockPrimarySurface(uint8_t** pixels, uint32_t* pitch, uint32_t* width, uint32_t* height);
void DisplayUnlockPrimarySurface();
