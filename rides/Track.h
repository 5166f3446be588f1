// Track pieces: their tables and construction.
#pragma once
#include <cstdint>

// Whether a wall may stand on side (0-3, before rotation) of tile tileIndex of the piece.
bool TrackPieceAllowsWall(uint8_t trackType, uint8_t tileIndex, uint8_t side);

#include "engine/MapElement.h"
// Whether a track element's piece is part of a station.
bool TrackElementIsStation(const MapElement& element);
