// The Scenery & Gardens window and the scenery tool. Not built yet: the
// window does not open and the tool places nothing.
#include "world/SceneryWindow.h"
#include "ui/MainWindows.h"

void SceneryWindowOpen() {}
void SceneryWindowReset() {}
void SceneryToolEvent(uint8_t, const WindowEventArgs&) {}
