// The graphics start: image data, fonts, cursors, display mode and palette.
#pragma once
#include <cstdint>

// Once, from the game frame's first call.
void GraphicsInit();
// Maps the pixel file, reads the index and calls ImageDataLoadFromMemory;
// a failure ends the program (836 / 821).
void GraphicsLoad();

// Texts of the graphics start's fatal errors.
constexpr uint16_t StringGameInitFailed = 836;
constexpr uint16_t StringGraphicDataUnreadable = 821;
constexpr uint16_t StringStartMinimised = 837;
constexpr uint16_t StringGraphicsInitFailed = 838;

// Provided by other modules (stubbed until they land).
void FontsInit();
void CursorsLoad();
