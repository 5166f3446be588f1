#include "engine/Toolbar.h"

uint16_t gBottomToolbarRedrawFlags;
