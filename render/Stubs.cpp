// Calls into rendering Parts not built yet. Each goes when its owner lands.
#include "render/ImageData.h"

const ImageEntry* ImageEntryGet(uint32_t) { return nullptr; }
const uint8_t* ImagePixelsGet(uint32_t, size_t* length) { if (length) *length = 0; return nullptr; }

// Until the settings module lands: its defaults.
#include "render/TextSettings.h"
uint8_t TextCurrencyGet() { return 1; }
uint8_t TextMeasurementUnitsGet() { return 0; }
uint8_t TextTemperatureUnitsGet() { return 0; }
#include "render/Paint.h"
uint16_t PaintTargetZoom() { return 0; }
PaintRect PaintTargetRect() { return PaintRect{0, 0, 0, 0}; }
void PaintInteractionSet(uint8_t, void*) {}
void PaintTileOriginSet(int16_t, int16_t) {}
#include "render/Graphics.h"
#include "render/ScreenRefresh.h"
#include "render/Palette.h"

void GraphicsInit() {}
void DisplaySync() {}
void ScreenDrawFrame() {}
void ScreenFill(uint8_t) {}
void PaletteUpdate() {}
void ScreenDrawOverlays() {}
void ScreenRemoveOverlays() {}
