// Platform calls not built yet. Each goes when its owner lands.
#include "zpk/Display.h"

bool DisplayLockPrimarySurface(uint8_t**, uint32_t*, uint32_t*, uint32_t*) { return false; }
void DisplayUnlockPrimarySurface() {}
