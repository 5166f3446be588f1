// What the game reads and sets of the display presentation.
#pragma once
#include <cstdint>

extern uint32_t gDisplayWholeScreenChanged;  // the whole screen is to be presented
extern uint32_t gDisplayPresentBlitFlag;     // present full screen through the blit path
