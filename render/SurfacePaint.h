// Land surface painting: terrain, overlays, cliff faces, water and park fences.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

// The painter of Surface elements (rotated direction, base z).
void SurfacePaint(MapElement& element, uint8_t direction, int32_t z);
