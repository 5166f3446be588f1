// The graphics data: image data and fonts.
#pragma once
#include <cstdint>
#include "engine/StringIds.h"

// Maps the pixel file and reads the index into the image table, checked;
// a failure ends the program (836 / 821).
void GraphicsLoad();

void FontsInit();
