// Water: the water level held by each tile's surface.
#pragma once
#include <cstdint>

void WaterInitLevels();

// The main view's underwater view, held while the land and water tools need it.
void MainViewUnderwaterAcquire();
void MainViewUnderwaterRelease();
uint8_t MainViewUnderwaterCount();
// A new main view holds nothing: windows dropped without closing never release.
void MainViewUnderwaterReset();

// The Water window: the water tool's size (1-5); opened once.
void WaterWindowOpen();
// The top toolbar's water button, and the tool events it receives for it.
struct Window;
struct WindowEventArgs;
void WaterToolButtonPress(const Window& toolbar);
void WaterToolEvent(uint8_t event, const WindowEventArgs& args);

#include <cstdint>

struct WaterSetHeightParams {
    int16_t x;
    int16_t y;
    uint8_t height;
};
int32_t WaterSetHeightCommand(uint16_t flags, WaterSetHeightParams* params);

struct WaterAreaParams {
    int16_t x0;
    int16_t y0;
    int16_t x1;
    int16_t y1;
};
int32_t WaterRaiseCommand(uint16_t flags, WaterAreaParams* params);
int32_t WaterLowerCommand(uint16_t flags, WaterAreaParams* params);
