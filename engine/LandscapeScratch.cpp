#include "engine/LandscapeScratch.h"

uint8_t gLandscapeScratch[LandscapeScratchSide * LandscapeScratchSide];
