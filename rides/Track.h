// Track pieces: their tables and construction.
#pragma once
#include <cstdint>

// Whether a wall may stand on side (0-3, before rotation) of tile tileIndex of the piece.
bool TrackPieceAllowsWall(uint8_t trackType, uint8_t tileIndex, uint8_t side);

struct MapElement;
// Paints one track element (rotated direction, base z).
void TrackElementPaint(MapElement& element, uint8_t direction, int32_t z);
// Per tile of a piece: sides where an entrance may join (bits 0-3), station
// tile (0x10), a footpath may join (0x20).
uint8_t TrackElementTileFlags(uint8_t trackType, uint8_t tileIndex);
