// Views into the park: the nine viewport slots, the active list, the one
// view rotation they share, and moving, zooming and turning a view.
#pragma once
#include <cstdint>
#include <cstddef>

extern uint8_t gViewRotation;  // 0-3

constexpr uint16_t ViewFlagGridlines = 0x0100;

struct Viewport {
    uint16_t width, height;  // screen pixels; width 0: the slot is free
    int16_t x, y;            // screen position
    int16_t viewX, viewY;    // view units (pixels at zoom 0)
    uint16_t viewWidth, viewHeight;  // size << zoom
    uint8_t zoom;            // 0-2
    uint16_t flags;          // ViewFlags
};
static_assert(sizeof(Viewport) == 20);
static_assert(offsetof(Viewport, zoom) == 16);
static_assert(offsetof(Viewport, flags) == 18);

constexpr int ViewportCount = 9;
extern Viewport gViewports[ViewportCount];
// Every slot in use, in slot order, ended by null.
extern Viewport* gActiveViewportList[ViewportCount + 1];

struct ViewPoint {
    int32_t x, y;
};
// Where a world point shows in view units for a rotation (halves towards minus infinity).
ViewPoint ViewProject(int32_t x, int32_t y, int32_t z, uint8_t rotation);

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
void ViewportListRebuild();
void ViewportsReset();
// The view position that centres the world point in the viewport.
ViewPoint ViewportCentreOn(const Viewport& viewport, int32_t x, int32_t y, int32_t z);

void ViewportZoomIn(Window& window);
void ViewportZoomOut(Window& window);
void ViewportRotate(Window& window, int step);

// Code of the fatal exit taken when no viewport slot is free.
constexpr uint32_t ViewportFatalNoSlot = 0xFF000001;
