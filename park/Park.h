// The park record: rating, histories, owned land and the entrance fee.
#pragma once

void ParkUpdateHistories();
void ParkCountOwnedTiles();
void ParkCheckEntranceFee();


void ParkClearName();
void ParkReset();
void ParkUpdate();

#include <cstdint>
constexpr uint32_t ParkFlagOpen = 0x01;
constexpr uint32_t ParkFlagLandscapeForbidden = 0x04;
uint32_t ParkFlagsGet();
