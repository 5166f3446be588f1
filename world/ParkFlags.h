// The park's flags and its entrance tile: what the map's commands and
// painters read of the park.
#pragma once
#include <cstdint>

constexpr uint32_t ParkFlagOpen = 0x01;
constexpr uint32_t ParkFlagObjectiveNameDue = 0x02;
constexpr uint32_t ParkFlagLandscapeForbidden = 0x04;
constexpr uint32_t ParkFlagTallSceneryRemovalForbidden = 0x08;
uint32_t ParkFlagsGet();

// The middle tile of the park entrance; x 0x8000 when there is none.
struct ParkEntranceRecord {
    int16_t x;  // world units
    int16_t y;
    int16_t z;  // 16 x height
    uint8_t direction;
};
ParkEntranceRecord ParkEntranceGet();
void ParkEntranceSet(const ParkEntranceRecord& entrance);
