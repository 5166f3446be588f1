// Effect sprites and litter.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

void MiscSpritePaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);
void LitterPaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);
