// The display palette: loading and fading the game palette, the per-frame
// colour cycles and the lightning flash.
#pragma once
#include <cstdint>
#include "zpk/Display.h"

constexpr int PaletteGameFirst = 10;
constexpr int PaletteGameCount = 236;
constexpr int PaletteCycleFirst = 230;
constexpr int PaletteCycleCount = 13;

extern PaletteColour gPaletteEntries[256];
// 0 none, 1 flash this frame, 2 restore on the next frame.
extern uint8_t gLightningFlashState;

void PaletteLoad();
void PaletteSetFaded(uint32_t paletteImage, uint8_t brightness);
// Once per frame after the frame is drawn.
void PaletteUpdate();
// The colour cycle variant 0-2 for a weather gloom level.
int PaletteCycleVariant(uint8_t gloom);
// Writes the 13 cycling colours for time t (milliseconds) and a variant.
void PaletteCycleApply(uint32_t t, int variant);
