// What the game reads and sets of the display presentation.
#pragma once
#include <cstdint>

extern uint32_t gDisplayWholeScreenChanged;  // the whole screen is to be presented
extern uint32_t gDisplayPresentBlitFlag;     // present full screen through the blit path

// Sets display palette entries first..first + count - 1 from blue, green,
// red, 0 quads (colours points at entry 0 of a 256-entry table).
void DisplaySetPaletteEntries(const uint8_t* colours, uint32_t first, uint32_t count);
// True while the display is a window on a desktop of more than 8 bits per pixel.
bool DisplayWindowedOnDeepDesktop();
