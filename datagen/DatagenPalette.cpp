// The stand-in palette: 18 ramps of 12 shades (entries 10-225), greys,
// the cycling colours 230-242 and three spare colours.
#include "datagen/Datagen.h"

// Base colours (red, green, blue) of the ramps, at their brightest full shade.
static const uint8_t RampBase[DatagenRampCount][3] = {
    {200, 200, 200}, // grey
    {190, 150, 100}, // light brown
    {150, 90, 40},   // brown
    {120, 130, 60},  // olive
    {70, 160, 50},   // grass green
    {60, 200, 80},   // bright green
    {40, 150, 140},  // teal
    {90, 180, 230},  // light blue
    {50, 90, 220},   // blue
    {40, 40, 140},   // dark blue
    {140, 70, 190},  // purple
    {230, 100, 180}, // pink
    {220, 40, 40},   // red
    {140, 20, 30},   // dark red
    {240, 140, 30},  // orange
    {240, 220, 50},  // yellow
    {230, 170, 140}, // salmon
    {110, 100, 90},  // dark grey-brown
};

// Where each ramp sits in the palette. The park map draws with fixed entries
// (sand 0x28, martian red 0x3E, grass 0x49, trees 0x63, dirt 0x6C, water 0xC3),
// so the ramps of those looks sit where those entries fall.
static const uint8_t RampSlot[DatagenRampCount] = {0, 1, 8, 3, 7, 5, 6, 15, 12, 9, 10, 11, 4, 13, 14, 2, 16, 17};

static int RampAtSlot(int slot)
{
    for (int ramp = 0; ramp < DatagenRampCount; ramp++)
        if (RampSlot[ramp] == slot) return ramp;
    return 0;
}

uint8_t DatagenRampShade(int ramp, int shade) { return static_cast<uint8_t>(10 + RampSlot[ramp] * DatagenRampShades + shade); }

// The game's 27 colour names, in order, each drawn from the ramp nearest its name.
static const DatagenColourLook ColourLooks[] = {
    {0, -6},  // Black
    {0, -2},  // Grey
    {0, 3},   // White
    {10, -3}, // Dark Purple
    {10, 2},  // Light Purple
    {11, -1}, // Bright Purple
    {9, 0},   // Dark Blue
    {7, 0},   // Light Blue
    {7, 3},   // Icy Blue
    {6, -2},  // Dark Water
    {6, 2},   // Light Water
    {5, 0},   // Saturated Green
    {4, -3},  // Dark Green
    {4, 0},   // Moss Green
    {5, 2},   // Bright Green
    {3, 1},   // Olive Green
    {3, -2},  // Dark Olive Green
    {15, 2},  // Bright Yellow
    {15, 0},  // Yellow
    {15, -3}, // Dark Yellow
    {14, 2},  // Light Orange
    {14, -2}, // Dark Orange
    {1, 0},   // Light Brown
    {2, 0},   // Saturated Brown
    {2, -3},  // Dark Brown
    {16, 0},  // Salmon Pink
    {13, 0},  // Bordeaux Red
};
constexpr int ColourLookCount = sizeof(ColourLooks) / sizeof(ColourLooks[0]);

DatagenColourLook DatagenColourLookGet(int colour) { return ColourLooks[colour >= 0 && colour < ColourLookCount ? colour : 0]; }

uint8_t DatagenColourShade(int colour, int shade)
{
    const DatagenColourLook look = DatagenColourLookGet(colour);
    const int s = shade + look.lift;
    return DatagenRampShade(look.ramp, s < 0 ? 0 : s > 11 ? 11 : s);
}

static void RampColour(int ramp, int shade, int rgb[3])
{
    // Shades 0-8 darken towards black, 9-11 lighten towards white.
    for (int c = 0; c < 3; c++) {
        int base = RampBase[ramp][c];
        if (shade <= 8)
            rgb[c] = base * (shade + 2) / 10;
        else
            rgb[c] = base + (255 - base) * (shade - 8) / 4;
    }
}

// The cycle colours 230-242 as first shown (set A water, set B fire, set C lights).
static void CycleColour(int index, int rgb[3])
{
    if (index < 235) {
        int s = index - 230;
        rgb[0] = 40 + s * 20; rgb[1] = 100 + s * 25; rgb[2] = 200 + s * 10;
    } else if (index < 240) {
        int s = index - 235;
        rgb[0] = 200 + s * 10; rgb[1] = 80 + s * 30; rgb[2] = 20;
    } else {
        int s = index - 240;
        rgb[0] = s == 0 ? 255 : 60; rgb[1] = s == 1 ? 255 : 60; rgb[2] = s == 2 ? 255 : 60;
    }
}

static void PaletteRgb(int index, int rgb[3])
{
    if (index >= 10 && index < 226) {
        RampColour(RampAtSlot((index - 10) / DatagenRampShades), (index - 10) % DatagenRampShades, rgb);
    } else if (index >= 226 && index < 230) {
        int v = 40 + (index - 226) * 70;
        rgb[0] = rgb[1] = rgb[2] = v;
    } else if (index >= 230 && index < 243) {
        CycleColour(index, rgb);
    } else if (index >= 243 && index < 246) {
        static const int spare[3][3] = {{255, 255, 255}, {0, 0, 0}, {255, 255, 160}};
        for (int c = 0; c < 3; c++)
            rgb[c] = spare[index - 243][c];
    } else {
        // The system's own colours: black below, white above.
        rgb[0] = rgb[1] = rgb[2] = index < 10 ? 0 : 255;
    }
}

void DatagenPaletteColour(int index, uint8_t bgr[3])
{
    int rgb[3];
    PaletteRgb(index, rgb);
    bgr[0] = static_cast<uint8_t>(rgb[2]);
    bgr[1] = static_cast<uint8_t>(rgb[1]);
    bgr[2] = static_cast<uint8_t>(rgb[0]);
}

uint8_t DatagenPaletteNearest(int red, int green, int blue)
{
    // The fixed colours, worked out once: this runs for every entry of the blend tables.
    static int colours[230][3];
    static bool known = false;
    if (!known) {
        for (int i = 10; i < 230; i++)
            PaletteRgb(i, colours[i]);
        known = true;
    }
    int best = 10;
    int bestDistance = 1 << 30;
    for (int i = 10; i < 230; i++) {
        const int* rgb = colours[i];
        int dr = rgb[0] - red, dg = rgb[1] - green, db = rgb[2] - blue;
        int distance = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}
