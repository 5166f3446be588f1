// Calls into ui Parts not built yet. Each goes when its owner lands.
#include "ui/Toolbar.h"
#include "ui/Window.h"
uint16_t gBottomToolbarRedrawFlags;
void ScreenInvalidateAll() {}
