// Calls into rendering Parts not built yet. Each goes when its owner lands.
#include "render/ScreenRefresh.h"

void ScreenDrawFrame() {}
void ScreenFill(uint8_t) {}


#include "render/Graphics.h"
#include "render/Screen.h"
#include "zpk/Display.h"
void FontsInit() {}
void CursorsLoad() {}
DrawTarget gScreenDrawTarget;
uint8_t gDrawingEnabled;
void ScreenInvalidateRect(int32_t, int32_t, int32_t, int32_t) {}
// Until the screen refresh lands: the mode itself, without its fallback.
bool DisplayModeApply(uint8_t setting) { return setting <= 3 && DisplaySetMode(setting == 0 ? DisplayModeWindowed : DisplayModeFullScreen640x480 + (setting - 1)) != 0; }
void DisplaySync() {}
#include "render/PaintText.h"
void DrawTextWavy(const DrawTarget&, const char*, uint8_t, int16_t, int16_t, const int8_t*) {}
#include "render/SurfacePaint.h"
void SurfacePaint(MapElement&, uint8_t, int32_t) {}
