// The surface element of every tile: land height, slope, terrain and edge
// styles, water level, grass and ownership (its bytes in
// engine/SurfaceElement.h).
#pragma once
#include <cstdint>
#include "engine/SurfaceElement.h"

constexpr uint8_t SurfaceTerrainStyleCount = 8;
constexpr uint8_t SurfaceEdgeStyleCount = 4;
constexpr uint8_t SurfaceBaseMin = 4;
constexpr uint8_t SurfaceBaseMax = 0x7C;

enum TerrainStyle : uint8_t {
    TerrainGrass = 0,
    TerrainSand = 1,
    TerrainBrownDirt = 2,
    TerrainGreyRocky = 3,
    TerrainMartian = 4,
    TerrainCheckerboard = 5,
};

enum EdgeStyle : uint8_t {
    EdgeRock = 0,
    EdgeBrick = 1,
    EdgeRustyIron = 2,
    EdgeWooden = 3,
};

// The surface of the tile holding world point (x, y), or null off the map.
MapElement* SurfaceFind(int32_t x, int32_t y);
