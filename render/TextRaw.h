// Drawing a text formatted beforehand, for texts built from several pieces.
#pragma once
#include <cstdint>
#include "render/DrawTarget.h"

// Draws the formatted text wrapped to width from (x, y) in the default font;
// returns y below the last line.
int32_t TextDrawWrappedLeftRaw(const DrawTarget& t, const char* text, uint8_t colour, int32_t x, int32_t y, int width);
