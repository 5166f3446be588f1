// Effect sprites and litter.
#pragma once
#include <cstdint>

// Removes the tile's litter within 32 of z (construction clears its site).
void LitterRemoveAtHeight(int32_t x, int32_t y, int32_t z);

void MiscSpritesUpdate();
// Drops litter of the kind 4 units ahead of the point in the direction (steps of 8).
void LitterCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t kind);
// The explosion and particles of a crash; splashes when it fell into water.
void VehicleCrashEffects(int32_t x, int32_t y, int32_t z, bool water, uint8_t colour1 = 0, uint8_t colour2 = 0);
// Removes the tile's litter within 8 of the point on x and y and 16 in z (a sweeping handyman).
void LitterSweepAt(int32_t x, int32_t y, int32_t z);
