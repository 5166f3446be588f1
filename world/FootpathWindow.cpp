// The Path Construction window. Not built yet: it does not open, so there is
// never a provisional path to take away.
#include "world/FootpathWindow.h"
#include "ui/MainWindows.h"

void FootpathWindowOpen() {}
void FootpathProvisionalRemove() {}
