// Station bookkeeping of track construction: runs of station pieces become
// station records (at most 4 per ride, 12 tiles each).
#pragma once
#include <cstdint>
#include "engine/StringIds.h"

constexpr uint8_t StationMaxLength = 12;

// Tile 0 of a station piece at (x, y, base) with the piece's direction; the
// query run only checks, failing with the error text set.
bool TrackStationAddTile(uint8_t ride, int32_t x, int32_t y, uint8_t base, uint8_t direction, bool apply);
bool TrackStationRemoveTile(uint8_t ride, int32_t x, int32_t y, uint8_t base, uint8_t direction, bool apply);
