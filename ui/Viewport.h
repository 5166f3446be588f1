// Views into the park and the one view rotation they share.
#pragma once
#include <cstdint>

extern uint8_t gViewRotation;  // 0-3

// The map point under the centre of the main view; false with no main window
// or when the centre shows no land.
bool MainViewCentreMapPoint(int32_t& x, int32_t& y);
