// Drawing the cars of trains, and the animation frames of animated cars.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

struct Vehicle;

// The sprite painter of cars: the car image by pitch, bank and view
// direction (0-31), its riders and its effect.
void VehiclePaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);

// The generic car's image slot for a pitch, bank, view direction (0-15) and
// restraint position; restraint is set when the restraint image is to be
// drawn (in the box of the returned slot).
int VehicleSlotSelect(uint8_t pitch, uint8_t bank, uint8_t direction16, uint8_t restraints, bool* restraint);

// Advances the frame of an animated car by the distance it moved this tick.
void VehicleUpdateAnimationFrame(Vehicle& car, int32_t distance);
