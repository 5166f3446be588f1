// Floating texts of the paint list (the money effect) and how they are drawn.
#pragma once
#include <cstdint>
#include "render/DrawTarget.h"

// Draws formatted text at (x, y), each glyph moved down by its entry of
// yOffsets; provided by the text drawing.
void DrawTextWavy(const DrawTarget& target, const char* text, uint8_t colour, int16_t x, int16_t y,
                  const int8_t* yOffsets);
