// The one view rotation every view shares; sprites' screen boxes follow it.
#pragma once
#include <cstdint>

extern uint8_t gViewRotation;  // 0-3
