// The bottom toolbar's redraw requests.
#include "engine/Toolbar.h"

uint16_t gBottomToolbarRedrawFlags;
