// Questions every builder asks of a tile: land height, what stands at a
// point, whether a volume is clear, and the "in the way" error texts.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

constexpr uint8_t MapClearanceAboveGround = 0x01;
constexpr uint8_t MapClearanceUnderground = 0x02;
constexpr uint8_t MapClearanceUnderWater = 0x04;

// Left by the last MapCheckClearance.
extern uint8_t gMapClearanceResult;

struct MapLandHeight {
    int32_t land;   // z, world units
    int32_t water;  // z, world units; 0 without water
};

// Land and water z at any point (x and y need not be tile-aligned).
MapLandHeight MapGetLandHeight(int32_t x, int32_t y);
// The first element of the tile that holds the point, or null.
MapElement* MapFindElementAtPoint(int32_t x, int32_t y, int32_t z);
// Whether base..clearance is free on the given quarters; failure sets the
// error text. Exemption bit q lets quarter q cut up to 8 units into the land.
bool MapCheckClearance(int32_t x, int32_t y, uint8_t base, uint8_t clearance, uint8_t quarters,
                       uint8_t exemptions);
// Whether a wall may stand on edge 0-3 of the tile between base and clearance.
bool MapCheckEdgeClearance(int32_t x, int32_t y, uint8_t base, uint8_t clearance, uint8_t edge);
// Sets the error text (and its arguments) for an element in the way.
void MapSetBlockingError(const MapElement& element);
// Redraw what the tool selection shows: its area, or its tile list.
