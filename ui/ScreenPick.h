// The pick and the tools' map conversions through the view of the frontmost
// window under a screen point.
#pragma once
#include <cstdint>
#include "render/PaintPick.h"

// The pick in the viewport of the frontmost window under the point.
PickResult ViewportPickAtScreenPoint(int32_t x, int32_t y, uint16_t mask, const Viewport** picked = nullptr);
MapPoint ViewportScreenToMap(int32_t x, int32_t y, const Viewport** picked = nullptr);
MapPoint ViewportScreenToMapAtHeight(int32_t x, int32_t y, int32_t z);
TilePart ViewportScreenToTileQuarter(int32_t x, int32_t y);
TilePart ViewportScreenToTileQuarterNoCentre(int32_t x, int32_t y);
TilePart ViewportScreenToTileEdge(int32_t x, int32_t y);
TilePart ViewportScreenToMapOnPath(int32_t x, int32_t y);
TilePart ViewportScreenToMapOnWater(int32_t x, int32_t y);
