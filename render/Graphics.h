// The graphics start: image data, fonts, cursors, display mode and palette.
#pragma once
#include <cstdint>
#include "engine/StringIds.h"

// Once, from the game frame's first call.
void GraphicsInit();
// Maps the pixel file, reads the index and calls ImageDataLoadFromMemory;
// a failure ends the program (836 / 821).
void GraphicsLoad();

// Provided by other modules (stubbed until they land).
void FontsInit();
void CursorsLoad();
