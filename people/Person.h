// Guests and staff: the person record and its update.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

void PersonPaint(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);


void PersonsUpdate();

// Opens the guest's or the staff member's window.
void PersonWindowOpen(Sprite& person);
