// Drawing images of the image table into a DrawTarget at zoom 0, 1 and 2,
// with remapping, translucency and blending, and the pick (hit) test.
#pragma once
#include <cstdint>
#include "render/DrawTarget.h"

// Draws the image with its top-left at (x + x offset, y + y offset),
// recoloured as the ImageId asks.
void DrawImage(const DrawTarget& target, uint32_t imageId, int32_t x, int32_t y);
// As DrawImage for image (id & 0x1FFFF) with gDrawRemapState already set.
void DrawImageWithRemap(const DrawTarget& target, uint32_t imageId, int32_t x, int32_t y);
// Draws nothing; sets and returns gPickHit when the image covers the
// target's first pixel. The target's width and height are not used.
bool DrawImagePick(const DrawTarget& target, uint32_t imageId, int32_t x, int32_t y);
extern uint8_t gPickHit;
