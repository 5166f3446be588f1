// Land ownership and construction rights.
#pragma once
#include <cstdint>

struct LandSetOwnershipParams {
    int16_t x;
    int16_t y;
    uint8_t action;  // 0 buy land, 1 unown, 2 buy rights, 3 drop rights, 4-5 mark for sale
};
int32_t LandSetOwnershipCommand(uint16_t flags, LandSetOwnershipParams* params);

// Whether the park owns the tile; failure sets 1705.
bool LandCheckOwned(int32_t x, int32_t y);
// Whether the park may build at z on the tile; failure sets 1705.
bool LandCheckConstructionRights(int32_t x, int32_t y, int32_t z);
// Recomputes one tile's park fence bits.
void ParkFenceUpdate(int32_t x, int32_t y);
