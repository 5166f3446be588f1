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

#include "engine/MapElement.h"

enum EntranceKind : uint8_t {
    EntranceKindRideEntrance = 0,
    EntranceKindRideExit = 1,
    EntranceKindPark = 2,
};

inline bool EntranceIs(const MapElement& e) { return MapElementTypeIs(e, MapElementTypeEntrance); }
inline uint8_t EntranceKindGet(const MapElement& e) { return e.data[0]; }
inline uint8_t EntrancePartGet(const MapElement& e) { return e.data[1] & 0x0F; }
inline uint8_t EntranceStationGet(const MapElement& e) { return e.data[1] >> 4; }
inline uint8_t EntranceRideGet(const MapElement& e) { return e.data[3]; }
// Sides (relative to the element's direction) where a footpath may join.
inline uint8_t EntranceOpenSides(const MapElement& e) { return EntranceOpenSidesGet(e.data[0], e.data[1] & 0x0F); }

// The entrance element at the tile (any height with 0xFF, any kind with -1), or null.
MapElement* EntranceFind(int32_t x, int32_t y, uint8_t base, int kind);
// Map animation kinds 0 and 3; true when the element is gone.
bool RideEntranceAnimate(int32_t x, int32_t y, uint8_t baseHeight);
bool ParkEntranceAnimate(int32_t x, int32_t y, uint8_t baseHeight);
