// The window manager: windows, viewports and marking screen areas changed.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

void ScreenInvalidateAll();
void SpriteInvalidate(const Sprite& sprite);
void MapInvalidateTileColumn(int32_t x, int32_t y);


void WindowManagerReset();
void WindowTickAll();
// Closes the ride and track construction windows.
void WindowCloseConstructionWindows();
// Restarts the windows' one-second timer.
void WindowOneSecondTimerReset();
