// The landscape generator's scratch area, shared with other passing work.
#pragma once
#include <cstdint>

constexpr int LandscapeScratchSide = 256;
// A 256 x 256 byte height map (index y * 256 + x); between map generations
// it is free for other work, such as a file-copy buffer.
extern uint8_t gLandscapeScratch[LandscapeScratchSide * LandscapeScratchSide];
