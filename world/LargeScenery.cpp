// Large scenery: objects over several tiles. Not built yet: there is no type
// table, so no tile has flags; the commands refuse and nothing is drawn.
#include "world/LargeScenery.h"
#include "engine/GameCommand.h"

uint16_t LargeSceneryTileFlagsGet(uint16_t, uint8_t) { return 0; }
int32_t LargeSceneryPlaceCommand(uint16_t, LargeSceneryPlaceParams*) { return GameCommandNotBuilt(); }
int32_t LargeSceneryRemoveCommand(uint16_t, LargeSceneryRemoveParams*) { return GameCommandNotBuilt(); }
void LargeSceneryPaint(MapElement&, uint8_t, int32_t) {}
void LargeSceneryRemoveAtElement(int32_t, int32_t, MapElement&) {}
