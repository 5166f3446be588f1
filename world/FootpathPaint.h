// The footpath painter's tables that the image data must agree with.
#pragma once
#include <cstdint>

// Offset within a path set of the flat surface for rotated edges and corners
// (index = edges | corners << 4): the edges alone, or 20-50 where corners fill in.
uint8_t FootpathSurfaceImageOffset(uint8_t index);
