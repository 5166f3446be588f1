// Calls into rendering Parts not built yet. Each goes when its owner lands.


#include "render/Graphics.h"
#include "render/Screen.h"
#include "zpk/Display.h"
#include "render/Text.h"
#include "render/SurfacePaint.h"
void SurfacePaint(MapElement&, uint8_t, int32_t) {}
