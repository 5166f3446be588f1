// What lies under a screen point: the pick over the paint list.
#pragma once
#include <cstdint>
#include "ui/Viewport.h"

struct PickResult {
    uint8_t kind;  // ViewportInteractionKind, 0 nothing
    int16_t mapX, mapY;
    void* element;  // the MapElement, or the Sprite for kind Sprite
};

// The pick in the viewport of the frontmost window under the point.
PickResult ViewportPickAtScreenPoint(int32_t x, int32_t y, uint16_t mask, const Viewport** picked = nullptr);
