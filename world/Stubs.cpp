// Calls into world Parts not built yet. Each goes when its owner lands.
#include "world/SmallScenery.h"
#include "world/LargeScenery.h"
#include "world/Water.h"

uint16_t SmallSceneryNameGet(uint8_t) { return 0; }
uint16_t LargeSceneryTileFlagsGet(uint16_t, uint8_t) { return 0; }
void WaterInitLevels() {}
