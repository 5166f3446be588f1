// The bytes of a track map element: direction, highlight and chain lift in
// byte 0, the piece type, tile index, station or speed bits and the ride.
// Below the world so that footpaths and land read the track they meet.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

constexpr uint8_t TrackFlagHighlight = 0x40;  // byte 0
constexpr uint8_t TrackFlagChainLift = 0x80;  // byte 0

// The maze's one piece: a tile of it keeps its hedge mask in bytes 1 and 2,
// where other pieces keep their tile index and station. It is the only tile
// of its piece and belongs to station 0.
constexpr uint8_t TrackElementTypeMazeTile = 101;

inline bool TrackElementIs(const MapElement& e) { return MapElementTypeIs(e, MapElementTypeTrack); }
inline uint8_t TrackElementTypeGet(const MapElement& e) { return e.data[0]; }
inline void TrackElementTypeSet(MapElement& e, uint8_t type) { e.data[0] = type; }
inline bool TrackElementIsMazeTile(const MapElement& e) { return e.data[0] == TrackElementTypeMazeTile; }
inline uint8_t TrackElementTileIndexGet(const MapElement& e) {
    return TrackElementIsMazeTile(e) ? 0 : e.data[1] & 0x0F;
}
inline void TrackElementTileIndexSet(MapElement& e, uint8_t index) {
    e.data[1] = static_cast<uint8_t>((e.data[1] & 0xF0) | (index & 0x0F));
}
inline uint8_t TrackElementStationGet(const MapElement& e) {
    return TrackElementIsMazeTile(e) ? 0 : (e.data[1] >> 4) & 7;
}
inline void TrackElementStationSet(MapElement& e, uint8_t station) {
    e.data[1] = static_cast<uint8_t>((e.data[1] & 0x8F) | ((station & 7) << 4));
}
inline bool TrackElementSignalGreen(const MapElement& e) { return (e.data[1] & 0x80) != 0; }
inline void TrackElementSignalSet(MapElement& e, bool green) {
    e.data[1] = static_cast<uint8_t>((e.data[1] & 0x7F) | (green ? 0x80 : 0));
}
// Brakes and Booster: speed / 2; OnRidePhotoSection: the flash countdown.
inline uint8_t TrackElementSpeedNibbleGet(const MapElement& e) { return e.data[1] >> 4; }
inline void TrackElementSpeedNibbleSet(MapElement& e, uint8_t value) {
    e.data[1] = static_cast<uint8_t>((e.data[1] & 0x0F) | ((value & 0x0F) << 4));
}
inline uint8_t TrackElementRideGet(const MapElement& e) { return e.data[3]; }
inline void TrackElementRideSet(MapElement& e, uint8_t ride) { e.data[3] = ride; }
// A new piece's four bytes: its type and tile, no station or signal, byte 2
// clear, its ride.
inline void TrackElementInit(MapElement& e, uint8_t type, uint8_t tileIndex, uint8_t ride) {
    e.data[1] = 0;
    e.data[2] = 0;
    TrackElementTypeSet(e, type);
    TrackElementTileIndexSet(e, tileIndex);
    TrackElementRideSet(e, ride);
}
inline bool TrackElementHasChainLift(const MapElement& e) { return (e.typeDirection & TrackFlagChainLift) != 0; }
inline bool TrackElementIsHighlighted(const MapElement& e) { return (e.typeDirection & TrackFlagHighlight) != 0; }
