// The park map window. Not built yet: it does not open.
#include "ui/MainWindows.h"

void MapWindowOpen() {}
