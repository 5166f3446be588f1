// The tutorial's hand: the pointer of the recording game, moved as a player
// moves a mouse (gliding at a calm pace, resting so the viewer can follow,
// pressing and letting go), its right-button drags of the view, and where
// the things it points at show on the screen. Every frame it runs is one
// game frame of the recording, on a clock of its own.
#pragma once
#include <cstdint>

// The recording game's clock and mouse device; the pointer in the middle of
// the screen. HandStop gives the device back.
void HandStart();
void HandStop();

// The first frame of the game (its set-up and the title screen).
void HandFirstFrame();
// Frames with the pointer resting where it is.
void HandRest(int frames);
// Glides to (x, y) at a player's pace and stops there.
void HandMoveTo(int32_t x, int32_t y);
// A left click where the pointer rests: pressed, held a moment, let go.
void HandClick();
// Glides to (x, y), rests there `hover` frames (long enough, over a
// button, for its tooltip to name it), clicks and rests a moment.
void HandClickAt(int32_t x, int32_t y, int hover = 6);
// Presses the left button where the pointer rests, glides to (x, y) with
// it held (slower, as a hand drags), and lets go there.
void HandDragTo(int32_t x, int32_t y);
// Drags the view with the right button held from where the pointer rests,
// moving the mouse by (dx, dy) over a second or so.
void HandDragView(int32_t dx, int32_t dy);

int32_t HandX();
int32_t HandY();
// Frames run since HandStart.
uint32_t HandFrames();

// Rests long enough over a button for its tooltip to show.
constexpr int HandTooltipHover = 40;

// The screen centre of a widget of a shown window; false when it is not shown.
bool HandWidgetPoint(uint8_t windowClass, uint16_t number, int widget, int32_t* x, int32_t* y);
// Glides to the widget and clicks it; false when it is not shown.
bool HandClickWidget(uint8_t windowClass, uint16_t number, int widget, int hover = 6);
// Where a world point shows in the main view; false when it is not inside
// the view's area with a margin, or hidden by a window over it.
bool HandMapPoint(int32_t x, int32_t y, int32_t z, int32_t* sx, int32_t* sy);
