// Ride and park entrances and their commands.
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

inline bool EntranceIs(const MapElement& e) { return MapElementTypeOf(e) == MapElementTypeEntrance; }
inline uint8_t EntranceKindGet(const MapElement& e) { return e.data[0]; }
inline uint8_t EntrancePartGet(const MapElement& e) { return e.data[1] & 0x0F; }
inline uint8_t EntranceStationGet(const MapElement& e) { return e.data[1] >> 4; }
inline uint8_t EntranceRideGet(const MapElement& e) { return e.data[3]; }
// Sides (relative to the element's direction) where a footpath may join.
inline uint8_t EntranceOpenSides(const MapElement& e) { return EntranceOpenSidesGet(e.data[0], e.data[1] & 0x0F); }

// Puts the riders of the ride out at its exit.
void RideEjectPersonsAtExit(uint8_t ride);
// Opens (and closes again) the walls of a maze beside a ride entrance or exit.
void MazeOpenToEntrance(const MapElement& entrance, int32_t x, int32_t y);
void MazeCloseToEntrance(const MapElement& entrance, int32_t x, int32_t y);
// Map animation kinds 0 and 3; true when the element is gone.
bool RideEntranceAnimate(int32_t x, int32_t y, uint8_t baseHeight);
bool ParkEntranceAnimate(int32_t x, int32_t y, uint8_t baseHeight);
