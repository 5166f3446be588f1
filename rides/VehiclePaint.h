// Drawing the cars of trains.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

void VehiclePaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);
