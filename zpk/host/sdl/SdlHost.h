// What the SDL back end's own files share about the main window; SDL types
// are fine here since only zpk/host/sdl includes it.
#pragma once
#include <SDL.h>

// The main window and its renderer; null without a window.
SDL_Window* HostSdlWindow();
SDL_Renderer* HostSdlRenderer();
// Draws the last shown picture again without presenting it.
void HostSdlPictureDraw();

// The modeless text-entry dialog, drawn over each shown picture: true when
// it took the event (keys and text while open, the pointer over it).
bool HostModelessDialogEvent(const SDL_Event& e);
// Draws it when open; true when it changed since the last draw.
bool HostModelessDialogDirty();
void HostModelessDialogDraw(SDL_Renderer* renderer);
