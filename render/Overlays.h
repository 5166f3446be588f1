// The frame overlays drawn over the finished screen and removed before the
// next frame: the image dragged with the mouse, and rain over the views.
#pragma once
#include <cstdint>

struct CursorDragImage {
    uint32_t imageId;  // ImageIdNone: nothing dragged
    int16_t x;
    int16_t y;
};
extern CursorDragImage gCursorDragImage;

// A screen rectangle: left and top inclusive, right and bottom exclusive.
struct ScreenRect {
    int32_t left, top, right, bottom;
};

// One rain layer: pixel (X, Y) is rained on when X = T - column (mod 32)
// and (Y - speed x T - phase) mod 32 is 0, 1 or 2.
struct RainLayer {
    uint8_t column;
    uint8_t speed;
    uint8_t phase;
};

constexpr int RainUndoCapacity = 8192;
constexpr int RainUndoRowLimit = 7992;  // a row is rained on only up to this count
extern uint32_t gRainUndoList[RainUndoCapacity];  // pixel offset x 256 + old value
extern int gRainUndoCount;

// A window as the rain sees it, back to front.
struct OverlayWindow {
    ScreenRect frame;
    bool hasViewport;
    ScreenRect viewport;
};
constexpr int OverlayWindowMax = 11;

void ScreenDrawOverlays();
void ScreenRemoveOverlays();
// One rain layer into one screen rectangle of gScreenDrawTarget at tick T.
void RainDraw(const ScreenRect& rect, const RainLayer& layer, uint32_t ticks);
// Rains the layers on the parts of each window's view that no window in front covers.
void RainDrawOverWindows(const OverlayWindow* windows, int count, const RainLayer* layers, int layerCount,
                         uint32_t ticks);
// Forgets the recorded rain pixels (after a display change).
void RainUndoForget();
