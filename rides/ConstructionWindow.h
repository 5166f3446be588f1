// The track construction window.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

// Refuses (with the error window) for rides that are not closed.
void ConstructionWindowOpenAtElement(int32_t x, int32_t y, MapElement& element);
