// The window manager: windows, viewports and marking screen areas changed.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

void ScreenInvalidateAll();
void SpriteInvalidate(const Sprite& sprite);
void MapInvalidateTileColumn(int32_t x, int32_t y);
// Redraw a tile between two heights (world z), in every view or only at zoom 0.
void MapInvalidateTile(int32_t x, int32_t y, int32_t topZ, int32_t bottomZ);
void MapInvalidateTileZoom0(int32_t x, int32_t y, int32_t topZ, int32_t bottomZ);


void WindowManagerReset();
void WindowTickAll();
