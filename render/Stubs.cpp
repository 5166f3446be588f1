// Calls into rendering Parts not built yet. Each goes when its owner lands.
#include "render/FormatArgs.h"
#include "render/ImageData.h"

uint8_t gFormatArgs[FormatArgsSize];

const ImageEntry* ImageEntryGet(uint32_t) { return nullptr; }
const uint8_t* ImagePixelsGet(uint32_t, size_t* length) { if (length) *length = 0; return nullptr; }

#include "render/UserString.h"
#include "render/Paint.h"
void UserStringFree(uint16_t) {}
uint16_t PaintTargetZoom() { return 0; }
PaintRect PaintTargetRect() { return PaintRect{0, 0, 0, 0}; }
void PaintInteractionSet(uint8_t, void*) {}
void PaintTileOriginSet(int16_t, int16_t) {}
