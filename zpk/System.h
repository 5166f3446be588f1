// System services the game uses: the pointer position.
#pragma once
#include <cstdint>

// The pointer's screen position; false when it cannot be read.
bool CursorGetPosition(int32_t* x, int32_t* y);
void CursorSetPosition(int32_t x, int32_t y);
