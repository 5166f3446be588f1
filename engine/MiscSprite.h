// Effect sprites and litter: creation, update, painting and removal.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

bool WaterBirdsCreate();
void MiscSpritePaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);
void LitterPaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);
// Removes the litter of the tile within 32 z of z (a building site is cleared).
void LitterRemoveAtHeight(int32_t x, int32_t y, int32_t z);

// A balloon a guest let go at the point: rising, or bursting at once.
void MiscSpriteCreateBalloon(int16_t x, int16_t y, int16_t z, bool bursting);
// A floating money text of the amount at a map point.
void MoneyEffectCreate(int16_t x, int16_t y, int16_t z, int32_t amount);

// A puff of steam from a locomotive's chimney.
void MiscSpriteCreateVehiclePuff(int16_t x, int16_t y, int16_t z);
