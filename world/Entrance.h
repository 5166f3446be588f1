// Entrance elements, and the park entrance and its commands.
#pragma once
#include <cstdint>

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

#include "engine/EntranceElement.h"

// Sides (relative to the element's direction) where a footpath may join.
inline uint8_t EntranceOpenSides(const MapElement& e) {
    return EntranceOpenSidesGet(EntranceKindGet(e), EntrancePartGet(e));
}

// The entrance element at the tile (any height with 0xFF, any kind with -1), or null.
MapElement* EntranceFind(int32_t x, int32_t y, uint8_t base, int kind);
// Map animation kinds 0 and 3; true when the element is gone.
bool RideEntranceAnimate(int32_t x, int32_t y, uint8_t baseHeight);
bool ParkEntranceAnimate(int32_t x, int32_t y, uint8_t baseHeight);
