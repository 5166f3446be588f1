// Calls into rendering Parts not built yet. Each goes when its owner lands.
#include "render/SurfacePaint.h"

void SurfacePaint(MapElement&, uint8_t, int32_t) {}
