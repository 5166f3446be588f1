// Calls into rendering Parts not built yet. Each goes when its owner lands.
#include "render/FormatArgs.h"
#include "render/ImageData.h"

uint8_t gFormatArgs[FormatArgsSize];


#include "render/Graphics.h"
#include "render/Screen.h"
#include "zpk/Display.h"
void GraphicsLoad() {}
void FontsInit() {}
void CursorsLoad() {}
uint8_t SettingsDisplayGet() { return 0xFF; }
uint32_t DisplayClientWidth() { return 640; }
DrawTarget gScreenDrawTarget;
uint8_t gDrawingEnabled;
void ScreenInvalidateRect(int32_t, int32_t, int32_t, int32_t) {}
bool DisplayModeApply(uint8_t) { return true; }
void DisplaySync() {}
void DisplaySetPaletteEntries(const PaletteColour*, int, int) {}
bool DisplayWindowedOnDeepDesktop() { return false; }
