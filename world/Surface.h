// The land element's fields: slope, edge and terrain styles, water level,
// grass length, park fences and ownership.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"
#include "engine/MapElementStore.h"

constexpr uint8_t SurfaceSlopeMask = 0x1F;
constexpr uint8_t SurfaceSlopeCornersMask = 0x0F;
constexpr uint8_t SurfaceSlopeSteep = 0x10;
constexpr uint8_t SurfaceWaterLevelMask = 0x1F;
constexpr uint8_t SurfaceTerrainStyleCount = 8;
constexpr uint8_t SurfaceEdgeStyleCount = 8;

// Ownership bits (byte 7 above the four park fence bits).
constexpr uint8_t SurfaceOwnershipFenceMask = 0x0F;
constexpr uint8_t SurfaceOwnershipRightsOwned = 0x10;
constexpr uint8_t SurfaceOwnershipLandOwned = 0x20;
constexpr uint8_t SurfaceOwnershipRightsForSale = 0x40;
constexpr uint8_t SurfaceOwnershipLandForSale = 0x80;

inline uint8_t SurfaceSlope(const MapElement& e) { return e.data[0] & SurfaceSlopeMask; }
inline uint8_t SurfaceEdgeStyle(const MapElement& e) { return e.data[0] >> 5; }
inline uint8_t SurfaceWaterLevel(const MapElement& e) { return e.data[1] & SurfaceWaterLevelMask; }
inline uint8_t SurfaceTerrainStyle(const MapElement& e) { return e.data[1] >> 5; }
inline uint8_t SurfaceGrassLength(const MapElement& e) { return e.data[2] & 0x07; }
inline uint8_t SurfaceOwnership(const MapElement& e) { return e.data[3]; }
inline uint8_t SurfaceParkFences(const MapElement& e) { return e.data[3] & SurfaceOwnershipFenceMask; }

inline void SurfaceSlopeSet(MapElement& e, uint8_t slope) {
    e.data[0] = (uint8_t)((e.data[0] & 0xE0) | (slope & SurfaceSlopeMask));
}
inline void SurfaceEdgeStyleSet(MapElement& e, uint8_t style) {
    e.data[0] = (uint8_t)((e.data[0] & SurfaceSlopeMask) | (style << 5));
}
inline void SurfaceWaterLevelSet(MapElement& e, uint8_t level) {
    e.data[1] = (uint8_t)((e.data[1] & 0xE0) | (level & SurfaceWaterLevelMask));
}
inline void SurfaceTerrainStyleSet(MapElement& e, uint8_t style) {
    e.data[1] = (uint8_t)((e.data[1] & SurfaceWaterLevelMask) | (style << 5));
}
inline void SurfaceGrassLengthSet(MapElement& e, uint8_t length) {
    e.data[2] = (uint8_t)((e.data[2] & 0xF8) | (length & 0x07));
}
inline void SurfaceOwnershipSet(MapElement& e, uint8_t ownership) { e.data[3] = ownership; }

// The land element of the tile holding world point (x, y), or null off the map.
inline MapElement* SurfaceOfTile(int32_t x, int32_t y) {
    MapElement* e = MapGetTileElements(x, y);
    for (; e; ++e) {
        if (MapElementTypeOf(*e) == MapElementTypeSurface) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}
