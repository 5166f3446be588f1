// What the SDL back end's own files share: the main window, the dialogs and
// the input devices' view of the events. Only zpk/host/sdl includes it.
#pragma once
#include <SDL.h>

// The main window and its renderer (made for dialogs when the picture goes
// through the window surface); null without a window.
SDL_Window* HostSdlWindow();
SDL_Renderer* HostSdlRenderer();
// The window lost what it showed (exposed, resized): the next present shows
// the whole picture again.
void HostDisplayExposed();
// Draws the last shown picture again without presenting it.
void HostSdlPictureDraw();

// The modeless text-entry dialog, drawn over each shown picture: true when
// it took the event (keys and text while open, the pointer over it).
bool HostModelessDialogEvent(const SDL_Event& e);
// Draws it when open; true when it changed since the last draw.
bool HostModelessDialogDirty();
// Where it sits over the picture; false when it is not open.
bool HostModelessDialogRect(SDL_Rect* rect);
void HostModelessDialogDraw(SDL_Renderer* renderer);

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
