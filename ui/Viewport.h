// Views into the park: the nine viewport slots, the active list, the one
// view rotation they share, and moving, zooming and turning a view.
#pragma once
#include <cstdint>
#include <cstddef>

#include "engine/ViewRotation.h"

// ViewFlags
constexpr uint16_t ViewFlagUnderground = 0x0001;
constexpr uint16_t ViewFlagSeeThroughRides = 0x0002;
constexpr uint16_t ViewFlagSeeThroughScenery = 0x0004;
constexpr uint16_t ViewFlagInvisibleSupports = 0x0008;
constexpr uint16_t ViewFlagLandHeightMarks = 0x0010;
constexpr uint16_t ViewFlagTrackHeightMarks = 0x0020;
constexpr uint16_t ViewFlagPathHeightMarks = 0x0040;
constexpr uint16_t ViewFlagUnderwater = 0x0080;
constexpr uint16_t ViewFlagGridlines = 0x0100;
constexpr uint16_t ViewFlagLandOwnershipMarks = 0x0200;
constexpr uint16_t ViewFlagConstructionRightsMarks = 0x0400;
constexpr uint16_t ViewFlagSoundViewport = 0x0800;
constexpr uint16_t ViewFlagInvisiblePeople = 0x1000;


struct Viewport {
    uint16_t width, height;  // screen pixels; width 0: the slot is free
    int16_t screenX, screenY;  // screen position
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

// The viewport of the frontmost window under a screen point, or null when
// there is no window there or it has no viewport.
const Viewport* WindowFindViewportAtPoint(int32_t x, int32_t y);
// Sets or clears view flags of the main view, redrawing it when they change.
void MainViewFlagsChange(uint16_t flags, bool set);
// The map point under the centre of the main view; false with no main window
// or when the centre shows no land.
bool MainViewCentreMapPoint(int32_t& x, int32_t& y);
