// Large scenery: objects over several tiles.
#pragma once
#include <cstdint>

// Flags of one tile of a type's tile list (0 for an unknown type or tile).
uint16_t LargeSceneryTileFlagsGet(uint16_t type, uint8_t tileIndex);
