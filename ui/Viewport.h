// Views into the park and the one view rotation they share.
#pragma once
#include <cstdint>

extern uint8_t gViewRotation;  // 0-3

constexpr uint16_t ViewFlagGridlines = 0x0100;
// Sets or clears view flags of the main view, redrawing it when they change.
void MainViewFlagsChange(uint16_t flags, bool set);
