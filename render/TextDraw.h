// Drawing formatted texts with the bitmap fonts.
#pragma once
#include <cstdint>
#include "render/DrawTarget.h"

// Formats the text with its arguments, wraps it to the width and draws it
// centred on x, the block centred vertically on y.
void TextDrawWrappedCentred(const DrawTarget& target, uint16_t stringId, const uint8_t* args, int32_t x, int32_t y,
                            int32_t width, uint8_t colour);
