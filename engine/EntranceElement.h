// The bytes of an entrance element: kind, park entrance part, station and
// ride. Below the world so that the tile queries name what is in the way.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

enum EntranceKind : uint8_t {
    EntranceKindRideEntrance = 0,
    EntranceKindRideExit = 1,
    EntranceKindPark = 2,
};

// How high a ride's gate stands over its base, in height units: an entrance
// higher than an exit.
constexpr uint8_t RideGateClearance(bool isExit) { return isExit ? 12 : 20; }

inline bool EntranceIs(const MapElement& e) { return MapElementTypeIs(e, MapElementTypeEntrance); }
inline uint8_t EntranceKindGet(const MapElement& e) { return e.data[0]; }
inline uint8_t EntrancePartGet(const MapElement& e) { return e.data[1] & 0x0F; }
inline uint8_t EntranceStationGet(const MapElement& e) { return e.data[1] >> 4; }
inline uint8_t EntranceRideGet(const MapElement& e) { return e.data[3]; }
inline void EntranceStationSet(MapElement& e, uint8_t station) {
    e.data[1] = (uint8_t)((e.data[1] & 0x0F) | station << 4);
}
// A new entrance's four bytes; byte 6 stays clear.
inline void EntranceInit(MapElement& e, uint8_t kind, uint8_t part, uint8_t station, uint8_t ride) {
    e.data[0] = kind;
    e.data[1] = (uint8_t)(part | station << 4);
    e.data[2] = 0;
    e.data[3] = ride;
}
