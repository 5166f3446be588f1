// The Recent Messages window: the news archive.
#pragma once

// Opens the window scrolled to the newest item, or brings an open one to the front.
void RecentMessagesWindowOpen();
