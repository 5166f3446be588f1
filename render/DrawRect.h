// Clearing a DrawTarget and filling rectangles (solid, checkerboard, translucent).
#pragma once
#include <cstdint>
#include "render/DrawTarget.h"

constexpr uint32_t FillCheckerboard = 0x1000000;
constexpr uint32_t FillTranslucent = 0x2000000;

void DrawTargetClear(const DrawTarget& target, uint8_t colour);
// Fills the inclusive rectangle. value: low byte the colour; with
// FillTranslucent each pixel goes through the remap table of (value & 0x7F).
void DrawFillRect(const DrawTarget& target, int16_t left, int16_t right, int16_t top, int16_t bottom, uint32_t value);
