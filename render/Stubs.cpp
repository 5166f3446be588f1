// Calls into rendering Parts not built yet. Each goes when its owner lands.
#include "render/SurfacePaint.h"

void SurfacePaint(MapElement&, uint8_t, int32_t) {}
#include "render/Supports.h"
SupportResult SupportsPaintWooden(uint8_t, int32_t, uint8_t, uint32_t) { return {false, false}; }
