// The footpath tools' pick: a ride entrance's open side, else the path, the
// water or the land.
#pragma once
#include <cstdint>
#include "render/PaintPick.h"

TilePart ViewportScreenToMapOnPathOrEntranceIn(const Viewport& viewport, int32_t x, int32_t y);
// Through the view of the frontmost window under the point.
TilePart ViewportScreenToMapOnPathOrEntrance(int32_t x, int32_t y);
