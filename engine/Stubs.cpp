// Calls into engine Parts not built yet. Each goes when its owner lands.
#include "engine/MiscSprite.h"

bool WaterBirdsCreate() { return false; }

#include "engine/GameCommand.h"
uint16_t gGameCommandErrorTitle;
uint16_t gGameCommandErrorText = StringIdNone;

#include "engine/MapAnimation.h"
#include "engine/MiscSprite.h"
void MapAnimationsReset() {}
void MiscSpritePaint(Sprite&, int16_t, int16_t, int16_t, uint8_t) {}
void LitterPaint(Sprite&, int16_t, int16_t, int16_t, uint8_t) {}
