// Screen refresh: the frame's drawing step, redrawing dirty rectangles window
// by window, and moving views with their pixels.
#pragma once
#include <cstdint>
#include "render/Screen.h"  // DisplaySync

struct Window;
struct Viewport;

void ScreenDrawFrame();
void ScreenFlushDirty();
// Before a modal dialog of the window system: the tooltip and any menu close,
// and the screen as it stands is drawn and presented, so that the picture
// behind the dialog is the game of this moment, not the last frame's.
void ScreenReadyForDialog();
// right and bottom exclusive.
void ScreenDrawRect(int32_t left, int32_t top, int32_t right, int32_t bottom);

void ViewportUpdate(Window& window);
void ViewportMoveTo(Window& window, int16_t viewX, int16_t viewY);
void ViewportScrollToMapPosition(Window& window, int32_t x, int32_t y, int32_t z);
void ViewportSetScrollTarget(Window& window, int16_t viewX, int16_t viewY);

// The text colour window paint routines draw with, set per window before it paints.
extern uint8_t gWindowTextColour;
