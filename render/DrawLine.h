// One-pixel lines, clipped to the target.
#pragma once
#include <cstdint>
#include "render/DrawTarget.h"

void DrawLine(const DrawTarget& target, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);
