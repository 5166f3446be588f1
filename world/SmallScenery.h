// Small scenery: trees, shrubs and other one-tile objects.
#pragma once
#include <cstdint>

// The name used in "in the way" messages.
uint16_t SmallSceneryNameGet(uint8_t type);
