// Map animations: elements that are redrawn every tick without moving.
#pragma once
#include <cstdint>

// Registers an element (tile x, y in world units, base height) for redraw
// every tick; a duplicate or a full list adds nothing.
void MapAnimationAdd(int32_t x, int32_t y, uint8_t baseHeight, uint8_t kind);

void MapAnimationsReset();


void MapAnimationsUpdate();
