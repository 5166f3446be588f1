// The graphics start: image data, fonts, cursors, display mode and palette.
#pragma once

// Once, from the game frame's first call.
void GraphicsInit();
