// Views into the park and the one view rotation they share.
#pragma once
#include <cstdint>

extern uint8_t gViewRotation;  // 0-3

// A view into the park inside a window; a slot is free when its width is 0.
struct Viewport {
    uint16_t width, height;         // screen pixels
    int16_t screenX, screenY;
    int16_t viewX, viewY;           // view units (pixels at zoom 0)
    uint16_t viewWidth, viewHeight; // the size shifted left by the zoom
    uint8_t zoom;                   // 0-2
    uint16_t flags;                 // ViewFlags
};

// The viewport of the frontmost window under a screen point, or null when
// there is no window there or it has no viewport (window manager).
const Viewport* WindowFindViewportAtPoint(int32_t x, int32_t y);
