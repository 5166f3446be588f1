// Opening what a news item is about, and where it is: every subsystem's windows.
#pragma once
#include <cstdint>

// Opens what the item is about.
void NewsItemOpenSubject(uint8_t type, uint32_t subject);

struct NewsSubjectPosition {
    bool found;
    int32_t x, y, z;
};
NewsSubjectPosition NewsItemGetSubjectPosition(uint8_t type, uint32_t subject);
