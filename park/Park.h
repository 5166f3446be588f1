// The park record: rating, histories, owned land and the entrance fee.
#pragma once

void ParkUpdateHistories();
void ParkCountOwnedTiles();
void ParkCheckEntranceFee();


#include <cstdint>

// The middle tile of the park entrance; x 0x8000 when there is none.
struct ParkEntranceRecord {
    int16_t x;  // world units
    int16_t y;
    int16_t z;  // 16 x height
    uint8_t direction;
};
ParkEntranceRecord ParkEntranceGet();
void ParkEntranceSet(const ParkEntranceRecord& entrance);

void ParkClearName();
void ParkReset();
void ParkUpdate();
