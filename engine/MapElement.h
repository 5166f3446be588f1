// MapElement: the 8-byte record of one thing on a tile. The common part is
// the store's; bytes 4-7 and the per-type bits belong to each element type.
#pragma once
#include <cstdint>
#include <cstddef>

enum MapElementType : uint8_t {
    MapElementTypeSurface = 0,
    MapElementTypePath = 1,
    MapElementTypeTrack = 2,
    MapElementTypeSmallScenery = 3,
    MapElementTypeEntrance = 4,
    MapElementTypeWall = 5,
    MapElementTypeLargeScenery = 6,
};

constexpr uint8_t MapElementTypeBits = 0x3C;     // byte 0
constexpr uint8_t MapElementQuarterBits = 0x0F;  // flags
constexpr uint8_t MapElementFlagGhost = 0x10;
constexpr uint8_t MapElementFlagLast = 0x80;
constexpr uint8_t MapElementFree = 0xFF;

#pragma pack(push, 1)
struct MapElement {
    uint8_t typeDirection;  // bits 0-1 direction, 2-5 type, 6-7 per type; 0xFF free
    uint8_t flags;          // bits 0-3 quarters, 4 ghost, 7 last on tile
    uint8_t baseHeight;
    uint8_t clearanceHeight;
    uint8_t data[4];        // per type
};
#pragma pack(pop)
static_assert(sizeof(MapElement) == 8);
static_assert(offsetof(MapElement, baseHeight) == 2);
static_assert(offsetof(MapElement, data) == 4);

inline uint8_t MapElementTypeOf(const MapElement& e) { return (e.typeDirection >> 2) & 0x0F; }
// Compares in place, sparing the shift on the walks that look for one kind.
inline bool MapElementTypeIs(const MapElement& e, uint8_t type) {
    return (e.typeDirection & MapElementTypeBits) == (type << 2);
}
// A byte 0 with every type bit set is a free slot, not an element.
inline bool MapElementIsFree(const MapElement& e) { return (e.typeDirection & MapElementTypeBits) == MapElementTypeBits; }
inline uint8_t MapElementDirectionOf(const MapElement& e) { return e.typeDirection & 3; }
inline bool MapElementIsLast(const MapElement& e) { return (e.flags & MapElementFlagLast) != 0; }
inline bool MapElementIsGhost(const MapElement& e) { return (e.flags & MapElementFlagGhost) != 0; }
inline uint8_t MapElementQuartersOf(const MapElement& e) { return e.flags & MapElementQuarterBits; }
