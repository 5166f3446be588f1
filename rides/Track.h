// Track pieces: their tables, construction, and the walks along a ride's track.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

// Whether a wall may stand on side (0-3, before rotation) of tile tileIndex of the piece.
bool TrackPieceAllowsWall(uint8_t trackType, uint8_t tileIndex, uint8_t side);

struct MapElement;
// Paints one track element (rotated direction, base z).
void TrackElementPaint(MapElement& element, uint8_t direction, int32_t z);
// A track element and the world position of its tile.
struct TrackPosition {
    int16_t x;
    int16_t y;
    MapElement* element;
};

// Walks forwards from `from`; true when the track comes back to it with every
// joint matching. On failure `stop` is the first break.
bool TrackCheckCircuit(const TrackPosition& from, TrackPosition* stop);
// True when every run of station pieces is at least 2 pieces long.
bool TrackCheckStationLengths(const TrackPosition& from, TrackPosition* stop);
// The first and last pieces must be stations; stores them in the ride's terminal fields.
bool TrackFindTerminalStations(uint8_t ride, const TrackPosition& from, TrackPosition* stop);
// The first element of the piece joined to the end of `at`'s piece, with its tile.
bool TrackNextElement(const TrackPosition& at, TrackPosition* next);
// The element whose piece ends where `at` starts, with that piece's origin.
bool TrackPreviousElement(const TrackPosition& at, TrackPosition* previous);
// Removes every track element of the ride; returns the summed cost (refunds).
int32_t RideRemoveAllTrack(uint8_t ride);
void RideSetStationIndexes(uint8_t ride);
#include "engine/MapElement.h"
// Whether a track element's piece is part of a station.
bool TrackElementIsStation(const MapElement& element);
// Per tile of a piece: sides where an entrance may join (bits 0-3), station
// tile (0x10), a footpath may join (0x20).
uint8_t TrackElementTileFlags(uint8_t trackType, uint8_t tileIndex);
