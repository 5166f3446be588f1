// The error window that shows a failed command's title and text.
#pragma once
#include <cstdint>

void ErrorWindowOpen(uint16_t title, uint16_t text);
