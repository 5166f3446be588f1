// Calls into engine Parts not built yet. Each goes when its owner lands.
#include "engine/MiscSprite.h"

bool WaterBirdsCreate() { return false; }

#include "engine/GameCommand.h"
uint16_t gGameCommandErrorTitle;
uint16_t gGameCommandErrorText = StringIdNone;
