// The park record: rating, histories, owned land and the entrance fee.
#pragma once

void ParkUpdateHistories();
void ParkCountOwnedTiles();
void ParkCheckEntranceFee();


void ParkClearName();
void ParkReset();
void ParkUpdate();

void ParkWindowOpen();
#include <cstdint>
// The park's name as a text id and its arguments (up to 4 bytes) at args.
uint16_t ParkGetNameText(uint8_t* args);
