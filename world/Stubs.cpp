// Calls into world Parts not built yet. Each goes when its owner lands.
#include "world/SmallScenery.h"
#include "world/LargeScenery.h"
#include "world/Water.h"

// Returns 0 for every type without reading any table.
uint16_t SmallSceneryNameGet(uint8_t) { return 0; }
// Reports no flags for any large scenery type and tile.
uint16_t LargeSceneryTileFlagsGet(uint16_t, uint8_t) { return 0; }
// Water level setup and the underwater view hooks do nothing here.
void WaterInitLevels() {}
void MainViewUnderwaterAcquire() {}
void MainViewUnderwaterRelease() {}
#include "world/Land.h"
#include "world/LandOwnership.h"
#include "world/Footpath.h"
#include "world/Wall.h"
#include "world/Entrance.h"
#include "world/SceneryWindow.h"
#include "engine/GameCommand.h"

// Each command ignores both its arguments and returns whatever GameCommandNotBuilt gives, so no
// land, water, scenery or wall change is made.
int32_t LandSetOwnershipCommand(uint16_t, LandSetOwnershipParams*) { return GameCommandNotBuilt(); }
int32_t WaterSetHeightCommand(uint16_t, WaterSetHeightParams*) { return GameCommandNotBuilt(); }
int32_t WaterRaiseCommand(uint16_t, WaterAreaParams*) { return GameCommandNotBuilt(); }
int32_t WaterLowerCommand(uint16_t, WaterAreaParams*) { return GameCommandNotBuilt(); }
int32_t SmallSceneryRemoveCommand(uint16_t, SmallSceneryRemoveParams*) { return GameCommandNotBuilt(); }
int32_t SmallSceneryPlaceCommand(uint16_t, SmallSceneryPlaceParams*) { return GameCommandNotBuilt(); }
int32_t LargeSceneryPlaceCommand(uint16_t, LargeSceneryPlaceParams*) { return GameCommandNotBuilt(); }
int32_t LargeSceneryRemoveCommand(uint16_t, LargeSceneryRemoveParams*) { return GameCommandNotBuilt(); }
int32_t WallPlaceCommand(uint16_t, WallPlaceParams*) { return GameCommandNotBuilt(); }
int32_t WallRemoveCommand(uint16_t, WallRemoveParams*) { return GameCommandNotBuilt(); }
// The paint calls below add nothing for small scenery, walls or large scenery, so those elements
// show no image.
void SceneryWindowReset() {}
void SmallSceneryPaint(MapElement&, uint8_t, int32_t) {}
void WallPaint(MapElement&, uint8_t, int32_t) {}
void LargeSceneryPaint(MapElement&, uint8_t, int32_t) {}
// These removals leave the given element where it is.
void FootpathRemoveAtElement(int32_t, int32_t, MapElement&) {}
void FootpathRemoveAdditionAtElement(int32_t, int32_t, MapElement&) {}
void SmallSceneryRemoveAtElement(int32_t, int32_t, MapElement&) {}
void LargeSceneryRemoveAtElement(int32_t, int32_t, MapElement&) {}
void WallRemoveAtElement(int32_t, int32_t, MapElement&) {}
#include "world/FootpathWindow.h"
void FootpathProvisionalRemove() {}
// Every type reads as having no flags set, so each flag test on small scenery fails.
uint16_t SmallSceneryTypeFlagsGet(uint8_t) { return 0; }
// Reports true for any tile and type without changing anything.
bool SmallSceneryAnimate(int32_t, int32_t, uint8_t) { return true; }
