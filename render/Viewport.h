// Views into the park: the nine viewport slots, the active list, the one
// view rotation they share, the projection, and marking views changed.
#pragma once
#include <cstdint>
#include <cstddef>

#include "engine/Sprite.h"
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
// Headless, or with every view closed, there is nothing to mark for redraw.
inline bool ViewportsAnyActive() { return gActiveViewportList[0] != nullptr; }

struct ViewPoint {
    int32_t x, y;
};
// Where a world point shows in view units for a rotation (halves towards minus infinity).
inline ViewPoint ViewProject(int32_t x, int32_t y, int32_t z, uint8_t rotation) {
    switch (rotation & 3) {
    case 0: return {y - x, ((x + y) >> 1) - z};
    case 1: return {-x - y, ((y - x) >> 1) - z};
    case 2: return {x - y, ((-x - y) >> 1) - z};
    default: return {x + y, ((x - y) >> 1) - z};
    }
}

void ViewportListRebuild();
void ViewportsReset();
// The view position that centres the world point in the viewport.
ViewPoint ViewportCentreOn(const Viewport& viewport, int32_t x, int32_t y, int32_t z);

// Mark what a sprite or a tile column covers to be redrawn in every view
// (up to zoom 1, zoom 0, zoom 2 or below 2 as named).
void SpriteInvalidate(const Sprite& sprite);
void SpriteInvalidateZoom0(const Sprite& sprite);
// A sprite's view box, kept across a move.
struct SpriteBox {
    int16_t left, top, right, bottom;
};
inline SpriteBox SpriteBoxOf(const Sprite& s) { return {s.boxLeft, s.boxTop, s.boxRight, s.boxBottom}; }
// SpriteInvalidateMoved past its quick answer.
void SpriteInvalidateMovedMarks(const Sprite& sprite, const SpriteBox& before);
// Whether a view rectangle (right and bottom exclusive) shows in a viewport
// of zoom at most maxZoom. One branch for the four sides and the zoom: each
// term is negative when its side lets the rectangle show, so their AND is
// negative only when all do. Whether a moving sprite shows changes from one
// sprite to the next, which a branch per side mispredicts.
inline bool ViewportShows(const Viewport& v, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t maxZoom) {
    const int32_t vl = v.viewX, vt = v.viewY;
    return ((vl - right) & (left - vl - v.viewWidth) & (vt - bottom) & (top - vt - v.viewHeight) &
            (static_cast<int32_t>(v.zoom) - maxZoom - 1)) < 0;
}
// Marks (up to zoom 1) what a sprite covered before a move and covers now.
// Inline: most steps are taken outside the one view there mostly is, and
// the box around both places (a box not drawn holds anything: it only widens
// it) tells so with a few compares.
inline void SpriteInvalidateMoved(const Sprite& s, const SpriteBox& before) {
    const Viewport* v = gActiveViewportList[0];
    if (!v) return;
    if (!gActiveViewportList[1]) {
        const int32_t left = before.left < s.boxLeft ? before.left : s.boxLeft;
        const int32_t right = before.right > s.boxRight ? before.right : s.boxRight;
        const int32_t top = before.top < s.boxTop ? before.top : s.boxTop;
        const int32_t bottom = before.bottom > s.boxBottom ? before.bottom : s.boxBottom;
        if (!ViewportShows(*v, left, top, right, bottom, 1)) return;
    }
    SpriteInvalidateMovedMarks(s, before);
}
void MapInvalidateTile(int32_t x, int32_t y, int32_t topZ, int32_t bottomZ);
void MapInvalidateTileZoom0(int32_t x, int32_t y, int32_t topZ, int32_t bottomZ);
void MapInvalidateTileZoomBelow2(int32_t x, int32_t y, int32_t topZ, int32_t bottomZ);
void MapInvalidateTileColumn(int32_t x, int32_t y);

// Code of the fatal exit taken when no viewport slot is free.
constexpr uint32_t ViewportFatalNoSlot = 0xFF000001;
