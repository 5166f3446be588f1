// Screen refresh: the frame's drawing step and the display sync.
#pragma once
#include <cstdint>
#include "render/Screen.h"  // DisplaySync

void ScreenDrawFrame();
// Fills the whole screen with one colour.
void ScreenFill(uint8_t colour);
