// The footpath element's own bytes: type, slope, queue and banner bits,
// connections, corners, addition and the queue's ride.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

constexpr uint8_t FootpathTypeQueue = 0;  // the only queue type
constexpr uint8_t PathSlopeFlag = 0x04;
constexpr uint8_t PathBannerFlag = 0x08;
constexpr uint8_t PathRideNone = 0xFF;

inline bool PathIs(const MapElement& e) { return MapElementTypeIs(e, MapElementTypePath); }
inline uint8_t PathTypeGet(const MapElement& e) { return e.data[0] >> 4; }
inline void PathTypeSet(MapElement& e, uint8_t t) { e.data[0] = (uint8_t)((e.data[0] & 0x0F) | (t << 4)); }
inline bool PathIsQueue(const MapElement& e) { return PathTypeGet(e) == FootpathTypeQueue; }
inline bool PathIsSloped(const MapElement& e) { return (e.data[0] & PathSlopeFlag) != 0; }
inline uint8_t PathSlopeDirection(const MapElement& e) { return e.data[0] & 3; }
inline uint8_t PathSlopeBits(const MapElement& e) { return e.data[0] & 7; }
// Byte 4 all clear: a flat queue line tile without a banner.
inline bool PathIsPlainFlatQueue(const MapElement& e) { return e.data[0] == 0; }
inline bool PathHasBanner(const MapElement& e) { return (e.data[0] & PathBannerFlag) != 0; }
inline void PathBannerSet(MapElement& e, bool on) {
    e.data[0] = (uint8_t)(on ? e.data[0] | PathBannerFlag : e.data[0] & ~PathBannerFlag);
}
inline uint8_t PathBannerDirection(const MapElement& e) { return e.typeDirection >> 6; }
inline void PathBannerDirectionSet(MapElement& e, uint8_t d) {
    e.typeDirection = (uint8_t)((e.typeDirection & 0x3F) | ((d & 3) << 6));
}
inline uint8_t PathAdditionGet(const MapElement& e) { return e.data[1] & 0x0F; }
inline void PathAdditionSet(MapElement& e, uint8_t a) { e.data[1] = (uint8_t)((e.data[1] & 0xF0) | (a & 0x0F)); }
inline uint8_t PathStationGet(const MapElement& e) { return (e.data[1] >> 4) & 7; }
inline void PathStationSet(MapElement& e, uint8_t s) { e.data[1] = (uint8_t)((e.data[1] & 0x8F) | ((s & 7) << 4)); }
inline uint8_t PathEdges(const MapElement& e) { return e.data[2] & 0x0F; }
inline uint8_t PathCorners(const MapElement& e) { return e.data[2] >> 4; }
// Byte 6 whole: the edges in bits 0-3, the corners in bits 4-7.
inline uint8_t PathEdgesAndCorners(const MapElement& e) { return e.data[2]; }
inline void PathEdgeAdd(MapElement& e, uint8_t d) { e.data[2] |= (uint8_t)(1 << (d & 3)); }
inline void PathEdgeRemove(MapElement& e, uint8_t d) { e.data[2] &= (uint8_t)~(1 << (d & 3)); }
// Corner k lies between edges k and k + 1.
inline void PathCornerAdd(MapElement& e, uint8_t k) { e.data[2] |= (uint8_t)(0x10 << (k & 3)); }
inline void PathCornerRemove(MapElement& e, uint8_t k) { e.data[2] &= (uint8_t)~(0x10 << (k & 3)); }
inline void PathEdgesAndCornersClear(MapElement& e) { e.data[2] = 0; }
inline uint8_t PathEdgeCount(const MapElement& e) {
    uint8_t n = 0;
    for (int d = 0; d < 4; d++) n += (e.data[2] >> d) & 1;
    return n;
}
// Queue lines: the ride; litter bins: the room left per side.
inline uint8_t PathRideGet(const MapElement& e) { return e.data[3]; }
inline void PathRideSet(MapElement& e, uint8_t r) { e.data[3] = r; }
// A new path's four bytes: type and slope, addition, no edges, no ride.
inline void PathInit(MapElement& e, uint8_t type, uint8_t slope, uint8_t addition) {
    e.data[0] = (uint8_t)(type << 4 | (slope & 7));
    e.data[1] = addition;
    e.data[2] = 0;
    e.data[3] = PathRideNone;
}
