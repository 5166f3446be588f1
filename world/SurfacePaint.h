// Land surface painting: terrain, overlays, cliff faces, water and park fences.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

// The painter of Surface elements (rotated direction, base z).
void SurfacePaint(MapElement& element, uint8_t direction, int32_t z);

// Offset of a rotated slope's image within a set of 19.
extern const uint8_t SlopeImageOffsetTable[32];
// A slope's corner bits rotated left by the rotation (the steep bit kept).
uint8_t SurfaceSlopeRotate(uint8_t slope, uint8_t rotation);
// Corner heights (steps of 16 z above the base) by corner bit 0-3.
void SurfaceCornerHeights(uint8_t slope, uint8_t heights[4]);

// Tunnel openings left in land faces by track and paths (TunnelKind 0-11).
struct TunnelKindInfo {
    uint8_t steps;      // 16-unit steps the opening takes in the face
    uint8_t boxSteps;   // box height in steps
    int8_t boxZOffset;  // box z from the opening's bottom
    uint8_t substitute; // kind drawn when the opening does not fit
};
constexpr uint8_t TunnelKindCount = 12;
extern const TunnelKindInfo TunnelKindTable[TunnelKindCount];
