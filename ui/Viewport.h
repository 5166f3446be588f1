// Views into the park and the one view rotation they share.
#pragma once
#include <cstdint>

extern uint8_t gViewRotation;  // 0-3
