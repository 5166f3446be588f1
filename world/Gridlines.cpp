#include "engine/Settings.h"
#include "render/Viewport.h"
#include "ui/ViewportWindow.h"
#include "world/Land.h"

namespace {
uint8_t gGridlinesCount;  // run-time only
}

void MainViewGridlinesAcquire() {
    if (gGridlinesCount == 0) MainViewFlagsChange(ViewFlagGridlines, true);
    if (gGridlinesCount != 0xFF) ++gGridlinesCount;
}

// An unpaired release must not wrap the count and leave the lines held.
void MainViewGridlinesRelease() {
    if (gGridlinesCount == 0) return;
    if (--gGridlinesCount == 0 && !gGameSettings.gridlines) MainViewFlagsChange(ViewFlagGridlines, false);
}

uint8_t MainViewGridlinesCount() { return gGridlinesCount; }
