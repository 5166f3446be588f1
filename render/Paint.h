// Viewport painting: the target being painted and the state painters share.
#pragma once
#include <cstdint>

struct PaintRect {
    int16_t left, top, right, bottom;  // view units
};

enum ViewportInteractionKind : uint8_t {
    ViewportInteractionNone = 0,
    ViewportInteractionSurface = 1,
    ViewportInteractionSprite = 2,
    ViewportInteractionRide = 3,
    ViewportInteractionWater = 4,
    ViewportInteractionScenery = 5,
    ViewportInteractionFootpath = 6,
    ViewportInteractionFootpathItem = 7,
    ViewportInteractionPark = 8,
    ViewportInteractionWall = 9,
    ViewportInteractionLargeScenery = 10,
    ViewportInteractionHeightMark = 11,
};

uint16_t PaintTargetZoom();
PaintRect PaintTargetRect();
// Kind and subject (map element or sprite) given to the entries that follow.
void PaintInteractionSet(uint8_t kind, void* subject);
void PaintTileOriginSet(int16_t x, int16_t y);

#include "render/DrawTarget.h"
struct Window;
struct Viewport;
// Paints the part of the window's viewport that lies in the screen target.
void ViewportPaint(Window& window, const DrawTarget& target);

struct MapPoint {
    int32_t x, y, z;  // x 0x8000: nothing
};
// Where the view ray through a view point meets the land (no pick).
MapPoint ViewPositionToMap(int32_t viewX, int32_t viewY, uint8_t rotation);
// The land under a screen point, with the viewport it lies in; x 0x8000 for nothing.
MapPoint ViewportScreenToMap(int32_t screenX, int32_t screenY, Viewport** viewport);
