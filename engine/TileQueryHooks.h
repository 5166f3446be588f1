// What the tile queries ask of the subsystems that own an element's kind,
// filled in by the game at start.
#pragma once
#include "engine/MapElement.h"
#include <cstdint>

struct TileQueryHooks {
    // Large scenery and track: whether the element stands against a wall on
    // the side (0-3, relative to its direction).
    bool (*wallBlocked)(const MapElement& e, uint8_t side);
    // Track, small and large scenery: writes the element's name as the
    // "in the way" error's argument.
    void (*blockingNameSet)(const MapElement& e);
};
extern TileQueryHooks gTileQueryHooks;
