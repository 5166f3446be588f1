// Our stand-in for the window system and the display driver, on SDL2. The
// shell reaches the host only through these; nothing here exposes SDL types.
#pragma once
#include <cstdint>
#include "zpk/Display.h"

// Starts SDL's video; false when QVN_HEADLESS=1 is set or no video device can
// be opened: the program then runs the same loop without a window.
bool HostVideoStart();
void HostVideoStop();
bool HostVideoUp();
void HostDesktopRead(int32_t* width, int32_t* height, int32_t* bits);

// Fills gDisplayBackend for the one SDL back end and opens the main window
// (none without video). 1/0.
int HostBackendStart(uint32_t kind, int width, int height, int bits, int fullScreen, int x, int y);
// Shows what the blits changed since the last call.
void HostDisplayFlush();

// Takes every queued window-system event into WindowProcedure.
void HostEventsPump();
// A modal dialog over the main window took the pointer's moves: the window
// is told where it was left (client position), as the window system tells a
// window the pointer is over it again once such a dialog is gone.
void HostPointerMoved(int x, int y);
void HostMouseCapture(bool capture);
void HostDropFilesEnable(bool accept);
void HostWindowLimitsApply();
void HostWindowMoveToOrigin();
void HostWindowCaptionSet(const char* text);
// Asks the window system for a window client area of width x height.
void HostWindowSizeSet(int width, int height);
bool HostFullScreen();
// The client area: the mode's size in full screen, the window's size otherwise.
void HostClientSize(int* width, int* height);

// Installs the keyboard and mouse devices and the cursors of this back end.
void HostInputDevicesInstall();
void HostCursorsInstall();
// True while relative mouse mode holds the pointer still.
bool HostMouseRelative();

// Virtual-key code of an SDL key (keycode, scancode); 0 when the game has none.
uint32_t KeyTableLookup(int32_t keycode, int32_t scancode);

// Feeds made-up events through the same translation as real ones (tests).
// keyName is SDL's key name ("A", "F4", "Left", "Return", "Left Alt").
void HostKeyInject(const char* keyName, bool down, bool altHeld);
void HostTextInject(const char* utf8);
void HostMouseInject(int x, int y, int button, bool down);  // button 1 left, 3 right
void HostMouseMotionInject(int x, int y, int dx, int dy);
void HostFocusInject(bool gained);
// The colour the window shows at a display position; false without a window.
bool HostDisplayReadPixel(int x, int y, uint8_t rgb[3]);
// The window's picture from its top-left corner, 0xRRGGBB a pixel; false
// without a window or when it is smaller.
bool HostDisplayReadPicture(uint32_t* rgb, int width, int height);
// Pixels handed to the window by the last present that showed anything.
uint32_t HostDisplayPixelsPut();
