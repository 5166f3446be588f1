// The program shell's state that the game reads: the window's state flags,
// the command line and the millisecond clock.
#pragma once
#include <cstdint>

struct WindowStateFlags {
    uint32_t mouseButtonSeen;
    uint32_t active;
    uint32_t minimised;
    uint32_t sizeChanged;
    uint32_t moved;
    uint32_t displayChanged;
    uint32_t closeRequested;
    uint32_t systemShuttingDown;
};

extern WindowStateFlags gWindowStateFlags;
extern const char* gCommandLine;  // the text after the program name

// Milliseconds from an arbitrary start; wraps like the system's clock.
uint32_t TimeGetMs();
// Posts the quit message: the main loop ends after the current pass.
void ApplicationQuit();
// True once ApplicationQuit was called.
bool ApplicationQuitPosted();
