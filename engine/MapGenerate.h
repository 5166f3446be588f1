// The random landscape of a new map, and the scratch area it draws in.
#pragma once
#include <cstdint>

constexpr int LandscapeScratchSide = 256;
// A 256 x 256 byte height map (index y * 256 + x); between map generations
// it is free for other work, such as a file-copy buffer.
extern uint8_t gLandscapeScratch[LandscapeScratchSide * LandscapeScratchSide];

// Raises random hills over the flat map of MapInit. Draws one number from
// the game's random sequence; the hills leave the sequence as it was.
void MapGenerateLandscape();
