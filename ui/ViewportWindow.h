// Views in windows: creating a window's view, zooming and turning it, and
// finding the view under a screen point.
#pragma once
#include <cstdint>
#include "render/Viewport.h"

struct Window;
// A view's focus: a sprite to follow, or a map point.
struct ViewportFocus {
    uint16_t sprite;  // SpriteIndexNone: the map point
    int16_t x, y, z;
    uint8_t zoom;
};
// Exits through the fatal-error exit when all nine slots are in use.
Viewport* ViewportCreate(Window& window, int16_t x, int16_t y, uint16_t width, uint16_t height,
                         const ViewportFocus& focus);

// Centres a window's view on a map point at once, target and position both:
// a view of a point keeps showing it when the main view turns, whose stored
// target was where the old turn showed the point.
void ViewportCentreAt(Window& window, int32_t x, int32_t y, int32_t z);

void ViewportZoomIn(Window& window);
void ViewportZoomOut(Window& window);
void ViewportRotate(Window& window, int step);

// The viewport of the frontmost window under a screen point, or null when
// there is no window there or it has no viewport.
const Viewport* WindowFindViewportAtPoint(int32_t x, int32_t y);
// Sets or clears view flags of the main view, redrawing it when they change.
void MainViewFlagsChange(uint16_t flags, bool set);
// The map point under the centre of the main view; false with no main window
// or when the centre shows no land.
bool MainViewCentreMapPoint(int32_t& x, int32_t& y);
