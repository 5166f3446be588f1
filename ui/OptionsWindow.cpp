// The options window. Not built yet: it does not open.
#include "ui/MainWindows.h"

void OptionsWindowOpen() {}
