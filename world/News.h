// News: the ticker queue, the archive and what an item is about.
#pragma once
#include <cstdint>
#include "engine/GameState.h"

void NewsItemsClear();
void NewsUpdate();

enum NewsType : uint8_t {
    NewsTypeNone = 0,  // a free slot, ending its list
    NewsTypeRide = 1,
    NewsTypeGuest = 2,
    NewsTypeStaff = 3,
    NewsTypeMoney = 4,
    NewsTypeLocation = 5,
    NewsTypeResearch = 6,
    NewsTypeGuests = 7,
    NewsTypeAward = 8,
};
constexpr int NewsTypeCount = 9;

constexpr uint8_t NewsFlagSubjectGone = 0x01;
constexpr int NewsTextSize = 256;
constexpr int NewsQueueUsable = NewsQueueCount - 1;  // the last slot stays free

#pragma pack(push, 1)
struct NewsItem {
    uint8_t type;      // NewsType
    uint8_t flags;     // NewsFlagSubjectGone
    uint32_t subject;  // by type
    uint16_t ticks;    // shown on the ticker so far
    uint16_t month;    // months since the start when added
    uint8_t day;       // of the month, from 1
    uint8_t reserved;
    char text[NewsTextSize];
};
#pragma pack(pop)
static_assert(sizeof(NewsItem) == NewsItemSize);

NewsItem& NewsQueueItem(int index);    // 0: the one on the ticker
NewsItem& NewsArchiveItem(int index);  // 0: the oldest
// The item on the ticker, or null.
NewsItem* NewsItemCurrent();

// Adds an item; its text is formatted from gFormatArgs.
void NewsItemAdd(uint8_t type, uint16_t text, uint32_t subject);
void NewsItemArchiveCurrent();
// Marks every news item with this type and subject as having lost its subject.
void NewsItemDisableSubject(uint8_t type, uint16_t subject);
// Whether the type has a window to open, and a place to show.
bool NewsTypeOpens(uint8_t type);
bool NewsTypeHasPlace(uint8_t type);

// Ticks an item stays on the ticker with this many items queued.
int NewsTickerTicks(int queued);
// The picture of the item's kind on its buttons (0 for none).
uint32_t NewsItemIcon(const NewsItem& item);
