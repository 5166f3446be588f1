// The large scenery types' tile counts.
#include "world/LargeScenery.h"

const uint8_t LargeSceneryTileCountTable[LargeSceneryTypeCount] = {12, 6, 8, 8, 4, 4, 4, 12, 36, 6, 4};
