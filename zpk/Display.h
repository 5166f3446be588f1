// What the game reads and sets of the display presentation.
#pragma once
#include <cstdint>

extern uint32_t gDisplayWholeScreenChanged;  // the whole screen is to be presented
extern uint32_t gDisplayPresentBlitFlag;     // present full screen through the blit path

// Colour tables are 4-byte entries blue, green, red, unused.
struct PaletteColour {
    uint8_t blue, green, red, unused;
};
// Sets entries first..first + count - 1 (colours points at entry 0 of a 256-entry table).
void DisplaySetPaletteEntries(const PaletteColour* colours, int first, int count);
// True while the display is a window on a desktop of more than 8 bits per pixel.
bool DisplayWindowedOnDeepDesktop();
