// Shell state with no SDL behind it. The display and window back end set these.
#include "zpk/Shell.h"
#include "zpk/Display.h"
#include <ctime>

WindowStateFlags gWindowStateFlags;
const char* gCommandLine = "";
uint32_t gDisplayWholeScreenChanged;
uint32_t gDisplayPresentBlitFlag;

uint32_t TimeGetMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000ull + ts.tv_nsec / 1000000);
}

static bool sQuitPosted;
void ApplicationQuit() { sQuitPosted = true; }
bool ApplicationQuitPosted() { return sQuitPosted; }

