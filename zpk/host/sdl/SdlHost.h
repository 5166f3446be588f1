// What the SDL back end's own files share about the main window; SDL types
// are fine here since only zpk/host/sdl includes it.
#pragma once
#include <SDL.h>

// The main window and its renderer; null without a window.
SDL_Window* HostSdlWindow();
SDL_Renderer* HostSdlRenderer();
// Draws the last shown picture again without presenting it.
void HostSdlPictureDraw();
