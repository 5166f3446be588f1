// Painting a viewport into a screen target, column by column.
#pragma once
#include "render/DrawTarget.h"
#include "ui/Viewport.h"

// Paints the part of the viewport that lies in the screen target (called by
// window paint procedures with their viewport).
void ViewportPaint(const Viewport& viewport, const DrawTarget& target);
// One band of at most 384 view units: the view rectangle's columns.
void ViewportPaintColumns(const Viewport& viewport, const DrawTarget& screen, int32_t left, int32_t top,
                          int32_t right, int32_t bottom);

// Fills by the weather's gloom level 0-3 (0 none).
extern const uint32_t WeatherGloomFill[4];

// Zoom and rotation of a view. The window owning the viewport passes its
// view target (which the view glides to) and redraws itself when these
// return true; after a rotation it also sends ViewRotated to every window
// and then repositions the sprites (SpritesRepositionAll).
bool ViewportZoomIn(Viewport& viewport, int16_t& viewTargetX, int16_t& viewTargetY);
bool ViewportZoomOut(Viewport& viewport, int16_t& viewTargetX, int16_t& viewTargetY);
void ViewportRotate(Viewport& viewport, int16_t& viewTargetX, int16_t& viewTargetY, int step);
