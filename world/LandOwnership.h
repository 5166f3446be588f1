// Land ownership and construction rights.
#pragma once
#include <cstdint>

struct LandSetOwnershipParams {
    int16_t x;
    int16_t y;
    uint8_t action;  // 0 buy land, 1 unown, 2 buy rights, 3 drop rights, 4-5 mark for sale
};
int32_t LandSetOwnershipCommand(uint16_t flags, LandSetOwnershipParams* params);
