// Opening what a news item is about, and where it is: every subsystem's windows.
#pragma once
#include <cstdint>

struct DrawTarget;

// Whether an item of the type and subject has something to open (its
// subject-gone flag aside).
bool NewsItemSubjectOpens(uint8_t type, uint32_t subject);
// Opens what the item is about.
void NewsItemOpenSubject(uint8_t type, uint32_t subject);

struct NewsSubjectPosition {
    bool found;
    int32_t x, y, z;
};
NewsSubjectPosition NewsItemGetSubjectPosition(uint8_t type, uint32_t subject);

// The walking figure of a guest or staff item's person, in its colours, on
// the 24 x 24 subject button whose corner is (left, top) of the target; the
// counter (0-23) chooses the step. False, drawing nothing, for an item of
// another type or whose person is gone.
bool NewsSubjectFigureDraw(const DrawTarget& t, uint8_t type, uint32_t subject, int32_t left, int32_t top,
                           uint16_t counter);
