// The periodic tile updater: a few tiles looked at every tick.
#pragma once
#include <cstdint>

struct MapElement;

constexpr int TileUpdaterTilesPerTick = 10;

// Visits the next 10 tiles of the scattered walk over the map.
void MapTileUpdater();
// The tile (0-127 each) that cursor value c (0-16383) visits.
void TileUpdaterTileOf(uint16_t cursor, int32_t& tileX, int32_t& tileY);
// Age + 1 of a small scenery element, staying at 255.
void SmallSceneryAgeIncrement(MapElement& element);
