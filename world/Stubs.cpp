// Calls into world Parts not built yet. Each goes when its owner lands.
#include "world/SmallScenery.h"
#include "world/LargeScenery.h"
#include "world/Water.h"

uint16_t SmallSceneryNameGet(uint8_t) { return 0; }
uint16_t LargeSceneryTileFlagsGet(uint16_t, uint8_t) { return 0; }
void WaterInitLevels() {}
#include "world/Land.h"
#include "world/LandOwnership.h"
#include "world/Footpath.h"
#include "world/Wall.h"
#include "world/Entrance.h"
#include "world/SceneryWindow.h"
#include "engine/GameCommand.h"

int32_t LandSetHeightCommand(uint16_t, LandSetHeightParams*) { return GameCommandNotBuilt(); }
int32_t LandChangeTypeCommand(uint16_t, LandChangeTypeParams*) { return GameCommandNotBuilt(); }
int32_t LandRaiseCommand(uint16_t, LandAreaParams*) { return GameCommandNotBuilt(); }
int32_t LandLowerCommand(uint16_t, LandAreaParams*) { return GameCommandNotBuilt(); }
int32_t LandSmoothCommand(uint16_t, LandAreaParams*) { return GameCommandNotBuilt(); }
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
void SceneryWindowReset() {}
#include "world/FootpathWindow.h"
bool LandCheckOwned(int32_t, int32_t) { return true; }
bool LandCheckConstructionRights(int32_t, int32_t, int32_t) { return true; }
void ParkFenceUpdate(int32_t, int32_t) {}
void FootpathProvisionalRemove() {}
