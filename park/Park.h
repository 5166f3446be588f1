// The park record: rating, histories, owned land and the entrance fee.
#pragma once

void ParkUpdateHistories();
void ParkCountOwnedTiles();
void ParkCheckEntranceFee();


void ParkClearName();
void ParkReset();
void ParkUpdate();

void ParkWindowOpen();
