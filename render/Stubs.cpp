// Calls into rendering Parts not built yet. Each goes when its owner lands.
#include "render/FormatArgs.h"
#include "render/ImageData.h"

uint8_t gFormatArgs[FormatArgsSize];

const ImageEntry* ImageEntryGet(uint32_t) { return nullptr; }
const uint8_t* ImagePixelsGet(uint32_t, size_t* length) { if (length) *length = 0; return nullptr; }

#include "render/TextFormat.h"
#include "render/UserString.h"
#include "render/Graphics.h"
#include "render/ScreenRefresh.h"
#include "render/Palette.h"
#include <cstdio>

// Writes the id's number until the string table lands.
char* TextFormat(uint16_t id, const void*, size_t, char* out, size_t capacity) { if (capacity == 0) return out; int n = std::snprintf(out, capacity, "%u", id); return out + (n < 0 ? 0 : ((size_t)n < capacity ? (size_t)n : capacity - 1)); }
void UserStringsReset() {}
void GraphicsInit() {}
void DisplaySync() {}
void ScreenDrawFrame() {}
void ScreenFill(uint8_t) {}
void PaletteUpdate() {}
void ScreenDrawOverlays() {}
void ScreenRemoveOverlays() {}
