// The bytes of the surface element: slope and edge style, water level and
// terrain, grass, park fences and ownership. Below the world so that the
// tile queries and the painter read them too.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

// Corners: 0 (+x, +y), 1 (+x, -y), 2 (-x, -y), 3 (-x, +y).
constexpr uint8_t SurfaceSlopeCornerMask = 0x0F;
constexpr uint8_t SurfaceSlopeSteep = 0x10;
constexpr uint8_t SurfaceSlopeMask = 0x1F;

constexpr uint8_t SurfaceBoatHireFlag = 0x40;  // byte 0: a boat hire track lies here

constexpr uint8_t SurfaceFenceMask = 0x0F;  // sides facing owned land: +y, +x, -y, -x
constexpr uint8_t SurfaceRightsOwned = 0x10;
constexpr uint8_t SurfaceLandOwned = 0x20;
constexpr uint8_t SurfaceRightsForSale = 0x40;
constexpr uint8_t SurfaceLandForSale = 0x80;

constexpr uint8_t SurfaceWaterLevelMask = 0x1F;

inline uint8_t SurfaceSlopeGet(const MapElement& e) { return e.data[0] & SurfaceSlopeMask; }
inline void SurfaceSlopeSet(MapElement& e, uint8_t slope) {
    e.data[0] = (uint8_t)((e.data[0] & ~SurfaceSlopeMask) | (slope & SurfaceSlopeMask));
}
inline uint8_t SurfaceEdgeStyleGet(const MapElement& e) { return e.data[0] >> 5; }
inline void SurfaceEdgeStyleSet(MapElement& e, uint8_t style) {
    e.data[0] = (uint8_t)((e.data[0] & SurfaceSlopeMask) | (style & 7) << 5);
}
// 0 dry, else the water surface is at z = 16 x level.
inline uint8_t SurfaceWaterLevelGet(const MapElement& e) { return e.data[1] & 0x1F; }
inline void SurfaceWaterLevelSet(MapElement& e, uint8_t level) {
    e.data[1] = (uint8_t)((e.data[1] & 0xE0) | (level & 0x1F));
}
inline uint8_t SurfaceTerrainGet(const MapElement& e) { return e.data[1] >> 5; }
inline void SurfaceTerrainSet(MapElement& e, uint8_t style) {
    e.data[1] = (uint8_t)((e.data[1] & 0x1F) | (style & 7) << 5);
}
// Bits 0-2 the length drawn, 3-7 the growth counters.
inline uint8_t SurfaceGrassGet(const MapElement& e) { return e.data[2]; }
inline void SurfaceGrassSet(MapElement& e, uint8_t grass) { e.data[2] = grass; }
inline uint8_t SurfaceGrassLength(const MapElement& e) { return e.data[2] & 7; }
inline void SurfaceGrassLengthSet(MapElement& e, uint8_t length) {
    e.data[2] = (uint8_t)((e.data[2] & 0xF8) | (length & 0x07));
}
inline uint8_t SurfaceParkFences(const MapElement& e) { return e.data[3] & SurfaceFenceMask; }
inline uint8_t SurfaceOwnershipGet(const MapElement& e) { return e.data[3]; }
inline void SurfaceOwnershipSet(MapElement& e, uint8_t bits) { e.data[3] = bits; }
inline bool SurfaceHasBoatHire(const MapElement& e) { return (e.typeDirection & SurfaceBoatHireFlag) != 0; }

// Height units above the base of corner k: 0, 4 or 8.
inline uint8_t SurfaceSlopeCornerRise(uint8_t slope, uint8_t corner) {
    static const uint8_t steepPeak[4] = {0x1B, 0x17, 0x1E, 0x1D};
    uint8_t rise = ((slope >> (corner & 3)) & 1) ? 4 : 0;
    if ((slope & SurfaceSlopeMask) == steepPeak[corner & 3]) rise += 4;
    return rise;
}
// The steep bit only with three corners raised, its peak opposite the low one.
inline bool SurfaceSlopeValid(uint8_t slope) {
    if (slope > SurfaceSlopeMask) return false;
    return !(slope & SurfaceSlopeSteep) || slope == 0x1B || slope == 0x17 || slope == 0x1E || slope == 0x1D;
}
// Top of a tile with this base and slope, in height units.
inline uint8_t SurfaceTopOf(uint8_t base, uint8_t slope) {
    int top = base;
    if (slope & SurfaceSlopeCornerMask) top += 4;
    if (slope & SurfaceSlopeSteep) top += 4;
    return (uint8_t)top;
}
inline uint8_t SurfaceCornerHeight(const MapElement& e, uint8_t corner) {
    return (uint8_t)(e.baseHeight + SurfaceSlopeCornerRise(e.data[0], corner));
}
inline uint8_t SurfaceTop(const MapElement& e) { return SurfaceTopOf(e.baseHeight, e.data[0]); }
