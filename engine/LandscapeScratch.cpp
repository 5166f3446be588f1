// The landscape generator's scratch area.
#include "engine/LandscapeScratch.h"

uint8_t gLandscapeScratch[LandscapeScratchSide * LandscapeScratchSide];
