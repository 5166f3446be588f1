// The shown picture's palette: the system's fixed colours in entries 0-9 and
// 246-255, the entries between that the game animates, each entry packed as
// the window's 32-bit colour, and which entries changed since the last present.
#pragma once
#include <cstdint>
#include "zpk/Display.h"

constexpr int PaletteFirstAnimated = 10;
constexpr int PaletteLastAnimated = 245;

struct DisplayPalette {
    PaletteColour colours[256];
    uint32_t packed[256];  // 0xFFRRGGBB
    uint8_t changed[256];  // 1: the entry's colour changed since the last present
    int changedLow, changedHigh;  // the span of changed entries; none while low > high
};
extern DisplayPalette gDisplayPalette;

// The palette a back end of that kind starts with: the system's colours and
// a grey ramp between them; no entry counts as changed.
void DisplayPaletteReset(uint32_t kind);
// colours points at entry 0 of a 256-entry table; only 10-245 change.
void DisplayPaletteSet(const PaletteColour* colours, int first, int count);
bool DisplayPaletteChanged();
void DisplayPaletteChangesForget();
