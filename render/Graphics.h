// The graphics start: image data, fonts, cursors, display mode and palette.
#pragma once

void GraphicsInit();
