// News: items wait in a queue of ten, the first is shown on the ticker, then
// moves to an archive of the last fifty.
#include "world/News.h"
#include "engine/Date.h"
#include "engine/GameFlags.h"
#include "render/FormatArgs.h"
#include "render/TextFormat.h"
#include "render/ImageIds.h"
#include "render/Screen.h"
#include "ui/MainWindows.h"
#include "ui/GameSound.h"
#include "ui/SoundIds.h"
#include "ui/Window.h"
#include <cstring>

namespace {

// Buttons by type: bit 0 opens a window, bit 1 shows a place.
constexpr uint8_t NewsTypeButtons[NewsTypeCount] = {0, 3, 3, 3, 1, 2, 1, 1, 1};
// The whole archive is used; once full, the oldest item is dropped for each new one.
constexpr int NewsArchiveUsable = NewsArchiveCount;

void RedrawTicker() { WindowInvalidateByClass(WindowClassBottomToolbar, 0); }
void RedrawRecentMessages() { WindowInvalidateByClass(WindowClassRecentMessages, 0); }

}  // namespace

// Items are raw byte blocks in the game state viewed as NewsItem; the index is not checked.
NewsItem& NewsQueueItem(int index) { return *reinterpret_cast<NewsItem*>(gGameState.newsQueue[index]); }
NewsItem& NewsArchiveItem(int index) { return *reinterpret_cast<NewsItem*>(gGameState.newsArchive[index]); }

NewsItem* NewsItemCurrent() {
    NewsItem& item = NewsQueueItem(0);
    // A free slot 0 means the queue is empty, since a free slot ends its list.
    return item.type != NewsTypeNone ? &item : nullptr;
}

bool NewsTypeOpens(uint8_t type) { return type < NewsTypeCount && (NewsTypeButtons[type] & 1); }
bool NewsTypeHasPlace(uint8_t type) { return type < NewsTypeCount && (NewsTypeButtons[type] & 2); }

int NewsTickerTicks(int queued) {
    // The fuller the queue the shorter each item stays: one item 384 ticks, six or more 256.
    if (queued <= 1) return 384;
    if (queued <= 3) return 320;
    if (queued <= 5) return 288;
    return 256;
}

void NewsItemsClear() {
    // Freeing only the first slot of each list empties it, since a free slot ends the list.
    NewsQueueItem(0).type = NewsTypeNone;
    NewsArchiveItem(0).type = NewsTypeNone;
    std::memset(gGameState.park.warningCooldowns, 0, sizeof gGameState.park.warningCooldowns);
}

void NewsItemArchiveCurrent() {
    NewsItem* current = NewsItemCurrent();
    if (!current) return;
    int slot = 0;
    while (slot < NewsArchiveUsable && NewsArchiveItem(slot).type != NewsTypeNone) slot++;
    if (slot == NewsArchiveUsable) {
        std::memmove(gGameState.newsArchive[0], gGameState.newsArchive[1], NewsItemSize * (NewsArchiveCount - 1));
        slot = NewsArchiveUsable - 1;
    }
    NewsArchiveItem(slot) = *current;
    // The slot after the new item is freed so the list still ends right after it.
    if (slot + 1 < NewsArchiveCount) NewsArchiveItem(slot + 1).type = NewsTypeNone;
    RedrawRecentMessages();
    // The queue moves up one so the next item becomes current, and the last slot is freed.
    std::memmove(gGameState.newsQueue[0], gGameState.newsQueue[1], NewsItemSize * (NewsQueueCount - 1));
    NewsQueueItem(NewsQueueCount - 1).type = NewsTypeNone;
    RedrawTicker();
}

void NewsItemAdd(uint8_t type, uint16_t text, uint32_t subject) {
    int slot;
    for (;;) {
        slot = 0;
        while (slot < NewsQueueUsable && NewsQueueItem(slot).type != NewsTypeNone) slot++;
        if (slot < NewsQueueUsable) break;
        NewsItemArchiveCurrent();
    }
    NewsItem& item = NewsQueueItem(slot);
    item.type = type;
    item.flags = 0;
    item.subject = subject;
    item.ticks = 0;
    // slot + 1 is at most NewsQueueUsable, the always-free last slot, so it stays in range and
    // ends the list.
    NewsQueueItem(slot + 1).type = NewsTypeNone;
    char buffer[NewsTextSize] = {};  // saved whole: no stack bytes after the text
    TextArgs args = TextArgsGlobal();
    TextFormat(text, args, buffer, sizeof buffer);
    // Forces a terminator in case the formatted text filled the buffer.
    buffer[NewsTextSize - 1] = 0;
    std::memcpy(item.text, buffer, sizeof buffer);
    item.month = gGameState.date.months;
    item.day = (uint8_t)(DateDayOfMonth(gGameState.date.months, gGameState.date.fraction) + 1);
}

void NewsUpdate() {
    NewsItem* current = NewsItemCurrent();
    if (!current) return;
    RedrawTicker();
    current->ticks++;
    // The sound plays only on an item's first tick, not in title mode, panned to the screen
    // centre.
    if (current->ticks == 1 && !GameTitleMode()) SoundPlayPanned(SoundNewsItem, gScreenSize.width / 2);
    int queued = 0;
    while (queued < NewsQueueUsable && NewsQueueItem(queued).type != NewsTypeNone) queued++;
    if (current->ticks >= NewsTickerTicks(queued)) NewsItemArchiveCurrent();
}

void NewsItemDisableSubject(uint8_t type, uint16_t subject) {
    for (int i = 0; i < NewsQueueUsable && NewsQueueItem(i).type != NewsTypeNone; i++) {
        NewsItem& item = NewsQueueItem(i);
        if (item.type != type || item.subject != subject) continue;
        item.flags |= NewsFlagSubjectGone;
        if (i == 0) RedrawTicker();
    }
    // Both lists are walked up to their first free slot, and every match is flagged.
    for (int i = 0; i < NewsArchiveCount && NewsArchiveItem(i).type != NewsTypeNone; i++) {
        NewsItem& item = NewsArchiveItem(i);
        if (item.type != type || item.subject != subject) continue;
        item.flags |= NewsFlagSubjectGone;
        RedrawRecentMessages();
    }
}

uint32_t NewsItemIcon(const NewsItem& item) {
    switch (item.type) {
    case NewsTypeRide: return ImageNewsRide;
    case NewsTypeMoney: return ImageNewsMoney;
    case NewsTypeResearch:
        // Research subjects from 0x10000 up to 0x2FFFF use the ride research picture; all other
        // research subjects use the other one.
        return item.subject >= 0x10000 && item.subject < 0x30000 ? ImageNewsResearchRide : ImageNewsResearchOther;
    case NewsTypeGuests: return ImageNewsGuests;
    case NewsTypeAward: return ImageNewsAward;
    default: return 0;
    }
}
