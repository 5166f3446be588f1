// Shared between the SDL back end's files only: the main window and the
// input devices' view of the events.
#pragma once
#include <SDL.h>

// The main window, or null.
SDL_Window* HostSdlWindow();

// The events as the polled devices see them, whether or not they become
// window messages.
void HostDeviceKeyTrack(SDL_Scancode scancode, bool down);
void HostDeviceMotionTrack(int32_t dx, int32_t dy);
void HostDeviceButtonTrack(uint8_t button, bool down);
void HostDeviceFocusLost();
// True while the mouse device is held exclusively: the window then gets no
// mouse messages.
bool HostMouseExclusive();
// Scan code of an SDL key; 0 when it has none.
uint8_t HostScanCodeOf(SDL_Scancode scancode);
