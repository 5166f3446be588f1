// Calls into ui Parts not built yet. Each goes when its owner lands.
#include "ui/Toolbar.h"
#include "ui/Window.h"
uint16_t gBottomToolbarRedrawFlags;
void ScreenInvalidateAll() {}
#include "ui/Viewport.h"
#include "ui/Tool.h"

uint8_t gViewRotation;
void SpriteInvalidate(const Sprite&) {}
void MapInvalidateTileColumn(int32_t, int32_t) {}
MapSelection gMapSelection;
void CursorShow(uint8_t) {}
