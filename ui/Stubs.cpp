// Calls into ui Parts not built yet. Each goes when its owner lands.

#include "render/Overlays.h"
int WindowOverlayListGet(OverlayWindow*, int) { return 0; }
