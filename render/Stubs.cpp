// Calls into rendering Parts not built yet. Each goes when its owner lands.
#include "render/Paint.h"
uint16_t PaintTargetZoom() { return 0; }
PaintRect PaintTargetRect() { return PaintRect{0, 0, 0, 0}; }
void PaintInteractionSet(uint8_t, void*) {}
void PaintTileOriginSet(int16_t, int16_t) {}
void ViewportPaint(Window&, const DrawTarget&) {}
MapPoint ViewPositionToMap(int32_t, int32_t, uint8_t) { return MapPoint{0, 0, 0}; }
MapPoint ViewportScreenToMap(int32_t, int32_t, Viewport** viewport) {
    if (viewport) *viewport = nullptr;
    return MapPoint{0x8000, 0, 0};
}


#include "render/Graphics.h"
#include "render/Screen.h"
#include "zpk/Display.h"
#include "render/PaintPick.h"
PickResult ViewportPickAtScreenPoint(int32_t, int32_t, uint16_t, const Viewport** picked) { if (picked) *picked = nullptr; return PickResult{0, 0, 0, nullptr}; }
