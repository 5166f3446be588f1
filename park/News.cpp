// News: the ticker queue and the archive. Not built yet: an added item is
// dropped, so the ticker never shows one.
#include "park/News.h"
#include "ui/MainWindows.h"

void NewsItemsClear() {}
void NewsUpdate() {}
void NewsItemAdd(uint8_t, uint16_t, uint32_t) {}
void NewsItemDisableSubject(uint8_t, uint16_t) {}
void RecentMessagesWindowOpen() {}
