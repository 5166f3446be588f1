// The shown picture's palette and the entries that changed since the last present.
#include "zpk/DisplayPalette.h"
#include <algorithm>
#include <cstring>

// All tables start zeroed, with changedLow 256 above changedHigh -1, the empty range
// DisplayPaletteChanged tests for.
DisplayPalette gDisplayPalette = {{}, {}, {}, 256, -1};

// The system's fixed colours in entries 0-9 and 246-255 (red, green, blue).
static const uint8_t SystemColours[20][3] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// Entries are compared in this packed form, so only red, green and blue count and the unused byte
// never marks a change.
static uint32_t ColourPack(const PaletteColour& c) {
    return 0xFF000000u | ((uint32_t)c.red << 16) | ((uint32_t)c.green << 8) | c.blue;
}

void DisplayPaletteReset(uint32_t kind) {
    DisplayPalette& p = gDisplayPalette;
    for (int i = 0; i < 256; i++) {
        // The windowed back end starts from the grey ramp i, full screen from i - 9.
        uint8_t grey = (uint8_t)(kind == DisplayBackendDirectDraw ? std::max(i - 9, 0) : i);
        p.colours[i] = {grey, grey, grey, 0};
    }
    for (int i = 0; i < 10; i++) {
        // The table holds red, green, blue and the entries hold blue, green, red, hence the
        // reversed indices.
        p.colours[i] = {SystemColours[i][2], SystemColours[i][1], SystemColours[i][0], 0};
        p.colours[246 + i] = {SystemColours[10 + i][2], SystemColours[10 + i][1], SystemColours[10 + i][0], 0};
    }
    for (int i = 0; i < 256; i++) p.packed[i] = ColourPack(p.colours[i]);
    // A reset marks nothing as changed.
    std::memset(p.changed, 0, sizeof p.changed);
    p.changedLow = 256;
    p.changedHigh = -1;
}

void DisplayPaletteSet(const PaletteColour* colours, int first, int count) {
    if (!colours || first < 0 || first >= 256 || count <= 0) return;
    DisplayPalette& p = gDisplayPalette;
    // Only the entries between the system's colours change.
    int from = std::max(first, PaletteFirstAnimated);
    int to = std::min(first + count, PaletteLastAnimated + 1);
    for (int i = from; i < to; i++) {
        // colours is indexed by absolute entry number, not from first.
        p.colours[i] = colours[i];
        p.colours[i].unused = 0;
        const uint32_t packed = ColourPack(p.colours[i]);
        if (packed == p.packed[i]) continue;
        p.packed[i] = packed;
        p.changed[i] = 1;
        // The changed range only widens. For example, setting 100-104, with only 102 different,
        // makes it 102-102.
        p.changedLow = std::min(p.changedLow, i);
        p.changedHigh = std::max(p.changedHigh, i);
    }
}

bool DisplayPaletteChanged() { return gDisplayPalette.changedHigh >= gDisplayPalette.changedLow; }

void DisplayPaletteChangesForget() {
    DisplayPalette& p = gDisplayPalette;
    if (DisplayPaletteChanged())
        std::memset(p.changed + p.changedLow, 0, (size_t)(p.changedHigh - p.changedLow + 1));
    p.changedLow = 256;
    p.changedHigh = -1;
}
