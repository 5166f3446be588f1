// Ride and park entrances and their commands.
#pragma once
#include <cstdint>

struct RideEntrancePlaceParams {
    int16_t x;
    int16_t y;
    uint8_t ride;
    uint8_t isExit;  // 0 entrance, 1 exit
    uint8_t direction;
    uint8_t station;
};
int32_t RideEntrancePlaceCommand(uint16_t flags, RideEntrancePlaceParams* params);

struct RideEntranceRemoveParams {
    int16_t x;
    int16_t y;
    uint8_t ride;
    uint8_t station;
};
int32_t RideEntranceRemoveCommand(uint16_t flags, RideEntranceRemoveParams* params);

struct ParkEntrancePlaceParams {
    int16_t x;
    int16_t y;
    uint8_t height;
    uint8_t direction;
};
int32_t ParkEntrancePlaceCommand(uint16_t flags, ParkEntrancePlaceParams* params);

struct ParkEntranceRemoveParams {
    int16_t x;
    int16_t y;
};
int32_t ParkEntranceRemoveCommand(uint16_t flags, ParkEntranceRemoveParams* params);

struct MapElement;
// Paints one entrance element (rotated direction, base z).
void EntrancePaint(MapElement& element, uint8_t direction, int32_t z);

// Sides (bits, relative to the direction) where a path may join an entrance of this kind and part.
uint8_t EntranceOpenSidesGet(uint8_t kind, uint8_t part);
#include "engine/MapElement.h"
// Sets down every guest entering, on or leaving the ride at its exit.
void RideEjectPersonsAtExit(uint8_t ride);
// Opens the hedge walls of the maze tile in front of a maze entrance or exit.
void MazeOpenToEntrance(MapElement* entrance, int16_t x, int16_t y);
