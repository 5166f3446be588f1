// The window manager: windows, viewports and marking screen areas changed.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

void ScreenInvalidateAll();
void SpriteInvalidate(const Sprite& sprite);
void MapInvalidateTileColumn(int32_t x, int32_t y);


void WindowManagerReset();
void WindowTickAll();

enum WindowClassId : uint8_t {
    WindowClassPark = 27,
    WindowClassFinances = 28,
    WindowClassCampaign = 35,
};
void WindowInvalidateByClass(uint8_t windowClass, uint16_t number);
