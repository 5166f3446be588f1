// Ride entrances and exits: their commands, and the maze walls beside them.
#pragma once
#include <cstdint>

struct RideEntrancePlaceParams {
    int16_t x;
    int16_t y;
    uint8_t ride;
    uint8_t isExit;  // 0 entrance, 1 exit
    uint8_t direction;
    uint16_t station;  // 0-3, or RideEntranceCheckOnly with ride holding a height (16-unit steps)
};
constexpr uint16_t RideEntranceCheckOnly = 0xFFFF;
int32_t RideEntrancePlaceCommand(uint16_t flags, RideEntrancePlaceParams* params);

struct RideEntranceRemoveParams {
    int16_t x;
    int16_t y;
    uint8_t ride;
    uint8_t station;
};
int32_t RideEntranceRemoveCommand(uint16_t flags, RideEntranceRemoveParams* params);

struct MapElement;
// Opens (and closes again) the walls of a maze beside a ride entrance or exit.
void MazeOpenToEntrance(const MapElement& entrance, int32_t x, int32_t y);
void MazeCloseToEntrance(const MapElement& entrance, int32_t x, int32_t y);
