// The game's top and bottom toolbars: opening them and fitting them to the
// screen width.
#pragma once
#include <cstdint>

void TopToolbarOpen(int32_t screenWidth);
void TopToolbarLayout(int32_t width);
void BottomToolbarOpen(int32_t screenWidth, int32_t screenHeight);
void BottomToolbarLayout(int32_t width, int32_t screenHeight);
