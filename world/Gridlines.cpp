// The main view's gridlines, held by the tools that need them and the construction aid.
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

void MainViewGridlinesReset() { gGridlinesCount = 0; }

// An unpaired release must not wrap the count and leave the lines held.
void MainViewGridlinesRelease() {
    if (gGridlinesCount == 0) return;
    if (--gGridlinesCount == 0 && !gGameSettings.gridlines) MainViewFlagsChange(ViewFlagGridlines, false);
}

uint8_t MainViewGridlinesCount() { return gGridlinesCount; }

void MainViewSetConstructionAid(uint8_t aid) {
    constexpr uint16_t toggles = 0x007F | ViewFlagInvisiblePeople;
    if (aid == 0) MainViewFlagsChange(toggles, false);
    if (aid == 1) MainViewFlagsChange(ViewFlagUnderground, true);
    if (aid == 2) MainViewFlagsChange(ViewFlagTrackHeightMarks, true);
}
