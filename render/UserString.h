// User strings: the 1024 custom names of rides, guests, staff and the park.
#pragma once
#include <cstdint>

void UserStringFree(uint16_t stringId);
