// The back end's slots that need no window system: off-screen 8-bit surfaces
// in our own memory, the description of the display, copies onto the shown
// picture, the batch and the palette entries.
#pragma once
#include "zpk/Display.h"

// Fills those slots of gDisplayBackend; the window's own (shutdown, the
// batch copy that ends the program when it fails, the palette realise hook)
// are the back end's to fill.
void DisplayMemorySlotsFill();
// The batch copy to x, y of the display; 0 without an open batch or a source to copy.
int DisplayMemoryBatchCopy(const DisplayRect* sourceRect, int x, int y);
// Frees every surface made and closes the batch.
void DisplayMemorySurfacesFree();
