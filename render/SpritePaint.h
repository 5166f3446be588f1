// The sprites of a tile in the paint pass, each drawn by its type's painter.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

using SpritePainter = void (*)(Sprite& sprite, int16_t x, int16_t y, int16_t z, uint8_t direction);
// Painters by sprite type: vehicles, persons, effects, litter. Filled by the
// game at start-up; a type without a painter is not drawn.
extern SpritePainter SpritePaintTable[4];

// Paints the sprites of tile (x, y) that overlap the paint target.
void SpritesPaintTile(int32_t x, int32_t y);
