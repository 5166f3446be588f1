// Calls into rendering Parts not built yet. Each goes when its owner lands.
#include "render/Paint.h"
uint16_t PaintTargetZoom() { return 0; }
PaintRect PaintTargetRect() { return PaintRect{0, 0, 0, 0}; }
void PaintInteractionSet(uint8_t, void*) {}
void PaintTileOriginSet(int16_t, int16_t) {}
#include "render/ScreenRefresh.h"

void ScreenDrawFrame() {}
void ScreenFill(uint8_t) {}


#include "render/Graphics.h"
#include "render/Screen.h"
#include "zpk/Display.h"
DrawTarget gScreenDrawTarget;
uint8_t gDrawingEnabled;
void ScreenInvalidateRect(int32_t, int32_t, int32_t, int32_t) {}
// Until the screen refresh lands: the mode itself, without its fallback.
bool DisplayModeApply(uint8_t setting) { return setting <= 3 && DisplaySetMode(setting == 0 ? DisplayModeWindowed : DisplayModeFullScreen640x480 + (setting - 1)) != 0; }
void DisplaySync() {}
