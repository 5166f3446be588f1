// The window manager: windows, their redraw and the marking of changed map areas.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

void SpriteInvalidate(const Sprite& sprite);
void MapInvalidateTileColumn(int32_t x, int32_t y);
