// Guests and staff: the person record and its update.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

// Persons seated at z on the tile get up and walk on.
void PersonsStandUpAt(int32_t x, int32_t y, int32_t z);
void PersonPaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);


void PersonsUpdate();
