// The game's screen: the whole-screen draw target, whether drawing is
// enabled, invalidation and the display mode steps of the graphics start.
#pragma once
#include <cstdint>
#include "render/DrawTarget.h"

extern DrawTarget gScreenDrawTarget;
extern uint8_t gDrawingEnabled;

// Marks the screen rectangle (left, top inclusive; right, bottom exclusive) to be redrawn.
void ScreenInvalidateRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
// Applies a display setting (0 window, 1-3 full screen); false when no mode could be set.
bool DisplayModeApply(uint8_t setting);
// Takes the screen size and target from the platform's screen buffer.
void DisplaySync();
