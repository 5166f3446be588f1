// The footpath painter's tables that the image data must agree with.
#pragma once
#include <cstdint>

// Offset within a path set of the flat surface for rotated edges and corners
// (index = edges | corners << 4): the edges alone, or 20-50 where corners fill in.
uint8_t FootpathSurfaceImageOffset(uint8_t index);

// The first image of a path type's normal set.
uint32_t FootpathTypeImageGet(uint8_t type);

// How an addition stands on its path: where, and its image on each rotated side.
enum FootpathAdditionPlace : uint8_t {
    AdditionPlaceNone,
    AdditionPlaceLamp,
    AdditionPlaceBin,
    AdditionPlaceBench,
    AdditionPlaceFountain,
};
struct FootpathAdditionLook {
    FootpathAdditionPlace place;
    uint16_t images[4];
    bool binFill;  // + 4 on a side whose bin is full
};
const FootpathAdditionLook& FootpathAdditionLookGet(uint8_t addition);
