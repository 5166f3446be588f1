// Painting a viewport into a screen target, column by column.
#pragma once
#include "render/DrawTarget.h"
#include "render/Viewport.h"

// Paints the part of the viewport that lies in the screen target (called by
// window paint procedures with their viewport).
void ViewportPaint(const Viewport& viewport, const DrawTarget& target);
// One band of at most 384 view units: the view rectangle's columns.
void ViewportPaintColumns(const Viewport& viewport, const DrawTarget& screen, int32_t left, int32_t top,
                          int32_t right, int32_t bottom);

// Fills by the weather's gloom level 0-3 (0 none).
extern const uint32_t WeatherGloomFill[4];

