// Viewport painting: the target being painted and the state painters share.
#pragma once
#include <cstdint>

struct PaintRect {
    int16_t left, top, right, bottom;  // view units
};

constexpr uint8_t ViewportInteractionSprite = 2;

uint16_t PaintTargetZoom();
PaintRect PaintTargetRect();
// Kind and subject (map element or sprite) given to the entries that follow.
void PaintInteractionSet(uint8_t kind, void* subject);
void PaintTileOriginSet(int16_t x, int16_t y);
