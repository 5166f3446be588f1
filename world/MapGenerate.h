// The random landscape of a new map.
#pragma once
#include <cstdint>
#include "engine/LandscapeScratch.h"


// Raises random hills over the flat map of MapInit. Draws one number from
// the game's random sequence; the hills leave the sequence as it was.
void MapGenerateLandscape();
