// News: the ticker queue and the archive.
#pragma once

void NewsItemsClear();
void NewsUpdate();

#include <cstdint>

enum NewsType : uint8_t {
    NewsTypeRide = 1,
    NewsTypeGuest = 2,
    NewsTypeStaff = 3,
    NewsTypeMoney = 4,
    NewsTypeLocation = 5,
    NewsTypeResearch = 6,
    NewsTypeGuests = 7,
    NewsTypeAward = 8,
};
// Adds an item; its text is formatted from gFormatArgs.
void NewsItemAdd(uint8_t type, uint16_t text, uint32_t subject);
// Marks every news item with this type and subject as having lost its subject.
void NewsItemDisableSubject(uint8_t type, uint16_t subject);
