// Water: the water level held by each tile's surface, its commands, and the
// main view's underwater reference count. Not built yet: the commands refuse,
// a new map gets no water, and the underwater view is never switched on.
#include "world/Water.h"
#include "engine/GameCommand.h"

void WaterInitLevels() {}
void MainViewUnderwaterAcquire() {}
void MainViewUnderwaterRelease() {}
int32_t WaterSetHeightCommand(uint16_t, WaterSetHeightParams*) { return GameCommandNotBuilt(); }
int32_t WaterRaiseCommand(uint16_t, WaterAreaParams*) { return GameCommandNotBuilt(); }
int32_t WaterLowerCommand(uint16_t, WaterAreaParams*) { return GameCommandNotBuilt(); }
