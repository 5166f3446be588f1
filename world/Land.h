// Land height, slope and terrain editing and their commands.
#pragma once
#include <cstdint>

struct LandSetHeightParams {
    int16_t x;
    int16_t y;
    uint8_t baseHeight;
    uint8_t slope;
};
int32_t LandSetHeightCommand(uint16_t flags, LandSetHeightParams* params);

struct LandChangeTypeParams {
    int16_t x0;
    int16_t y0;
    int16_t x1;
    int16_t y1;
    uint8_t terrain;
    uint8_t edge;  // 0xFF keep
};
int32_t LandChangeTypeCommand(uint16_t flags, LandChangeTypeParams* params);

// Raise, lower and smooth over an area.
struct LandAreaParams {
    int16_t centreX;
    int16_t centreY;
    int16_t x0;
    int16_t x1;
    int16_t y0;
    int16_t y1;
    uint8_t selection;  // selected part of the tile
    int8_t direction;   // smoothing only: +1 raise, -1 lower
};
int32_t LandRaiseCommand(uint16_t flags, LandAreaParams* params);
int32_t LandLowerCommand(uint16_t flags, LandAreaParams* params);
int32_t LandSmoothCommand(uint16_t flags, LandAreaParams* params);

// New slope (bits 0-4) for part p (0-3 a corner, 4 the whole tile) and the
// current slope; bit 5 moves the base one step as well.
extern const uint8_t LandCornerRaiseTable[5][32];
extern const uint8_t LandCornerLowerTable[5][32];
// Price per tile of each terrain style.
extern const int16_t TerrainPriceTable[8];

// The main view's grid lines, held while any tool or window needs them.
void MainViewGridlinesAcquire();
// A new main view holds no lines: windows dropped without closing never release.
void MainViewGridlinesReset();
void MainViewGridlinesRelease();
uint8_t MainViewGridlinesCount();
// The construction aids of the main view: 0 none, 1 underground view, 2 height marks.
void MainViewSetConstructionAid(uint8_t aid);
