// Shell and display state with no SDL behind it. The window procedure and the
// display back end set these; the game reads them.
#include "zpk/Shell.h"
#include "zpk/Display.h"
#include <cstdio>
#include <cstring>
#include <ctime>

// Defines the process-wide shell and display globals, given no initial value here except the empty
// command line and a minimum tracking size of 320 by 240. It also holds a monotonic millisecond
// clock, a posted-quit flag and the joining of program arguments into one line.
WindowStateFlags gWindowStateFlags;
const char* gCommandLine = "";
char gWindowCaption[PathLength];
int32_t gClientWidth, gClientHeight;
ShellPoint gWindowPosition;
ShellPoint gMousePosition;
ShellPoint gMouseMotion;
int32_t gMouseWheel;
ShellPoint gClickPosition;
uint32_t gLeftButtonDown, gRightButtonDown;
uint32_t gLastKeyDown, gLastKeyUp, gLastCharacter;
char gDroppedFile[PathLength];
uint32_t gDroppedFileFlag;
int32_t gDesktopWidth, gDesktopHeight, gDesktopBits;
uint32_t gDesktopPaletteDevice;
ShellPoint gTrackingMin = {320, 240}, gTrackingMax;
uint32_t gMainWindow;
FrameTimer gFrameTimer;
uint32_t gShellFrameLimit;
uint32_t gShellFailed;

uint32_t gDisplayWholeScreenChanged;
uint32_t gDisplayPresentBlitFlag;
ScreenBufferInfo gScreenBuffer;
uint8_t gDirtyBlockMap[DirtyBlockRows * DirtyBlockColumns];
uint32_t gDirtyBlockCount;
DisplayBackend gDisplayBackend;
uint32_t gDisplayBackendKind;
uint32_t gDisplayFullScreen;
uint32_t gDisplayCurrentMode;
DisplaySizeInfo gDisplaySize;
PresentStatistics gPresentStatistics;
uint32_t gDisplayPresentCount;
uint32_t gDisplayShownCount;


uint32_t TimeGetMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Milliseconds since an unspecified monotonic start, cut to 32 bits, so the value wraps about
    // every 49.7 days; differences taken in unsigned arithmetic stay right across the wrap.
    return (uint32_t)(ts.tv_sec * 1000ull + ts.tv_nsec / 1000000);
}

static bool sQuitPosted;
void ApplicationQuit() { sQuitPosted = true; }
bool ApplicationQuitPosted() { return sQuitPosted; }
void ApplicationQuitReset() { sQuitPosted = false; }

void CommandLineJoin(int argc, char** argv, char* out, int size) {
    if (size <= 0) return;
    int n = 0;
    out[0] = 0;
    for (int i = 1; i < argc; i++) {
        // Arguments from index 1 on are joined by single spaces and cut at size - 1 bytes, and the
        // result is always terminated. For example, size 4 with the arguments a and bc gives "a
        // b".
        if (i > 1 && n < size - 1) out[n++] = ' ';
        for (const char* s = argv[i]; *s && n < size - 1; s++) out[n++] = *s;
    }
    out[n] = 0;
}

