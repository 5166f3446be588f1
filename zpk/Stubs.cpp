// Platform calls not built yet. Each goes when its owner lands.
#include "zpk/Display.h"
#include "zpk/System.h"

bool DisplayLockPrimarySurface(uint8_t**, uint32_t*, uint32_t*, uint32_t*) { return false; }
void DisplayUnlockPrimarySurface() {}
bool CursorGetPosition(int32_t* x, int32_t* y) { *x = 0; *y = 0; return false; }
void CursorSetPosition(int32_t, int32_t) {}
