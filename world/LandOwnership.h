// Land ownership and construction rights: the checks every builder makes,
// the park fences on the boundary, and buying land.
#pragma once
#include <cstdint>
#include "engine/StringIds.h"

// True for a tile on the map whose land the park owns; else false with 1705.
bool LandCheckOwned(int32_t x, int32_t y);
// True on owned land, or where only the rights are owned, for z below the
// land's base or more than 4 height units above it; else false with 1705.
bool LandCheckConstructionRights(int32_t x, int32_t y, int32_t z);
// Recomputes the fence bits of one tile from its owned neighbours.
void ParkFenceUpdate(int32_t x, int32_t y);

struct LandSetOwnershipParams {
    int16_t x;
    int16_t y;
    uint8_t action;  // 0 buy land, 1 unown, 2 buy rights, 3 drop rights, 4-5 mark for sale
};
int32_t LandSetOwnershipCommand(uint16_t flags, LandSetOwnershipParams* params);

// The main view's ownership marks, held while the buying tools need them.
void MainViewLandOwnershipAcquire();
void MainViewLandOwnershipRelease();
void MainViewConstructionRightsAcquire();
void MainViewConstructionRightsRelease();
// Neither held: the windows that held them were dropped with a reset.
void MainViewOwnershipMarksReset();
