// The shown picture: the display's own 8-bit indices, sized for the mode,
// the copies of off-screen surfaces onto it, the lock of the direct
// full-screen copy, and the part of it that shows.
#pragma once
#include <cstdint>
#include "zpk/Display.h"

struct DisplayPicture {
    uint8_t* pixels;  // width x height indices, rows width bytes apart
    int width, height;
    bool locked;  // by the direct full-screen copy
    bool fullScreen;
    int modeWidth, modeHeight;
    // The top-left part whose window colours are current with the indices
    // and the palette; only the part that shows is kept current.
    int currentWidth, currentHeight;
};
extern DisplayPicture gDisplayPicture;

// The picture of a back end started for the mode: in full screen of the
// mode's size, in a window of the desktop's (so the window can grow), none
// of it current, no block marked, the back end's first palette. False when
// its memory cannot be had.
bool DisplayPictureCreate(uint32_t kind, int width, int height, bool fullScreen);
void DisplayPictureFree();

// What a copy may reach: the client area within the picture.
int DisplayPictureVisibleWidth();
int DisplayPictureVisibleHeight();
// What shows: in full screen the mode's size, in a window the visible part.
int DisplayPictureShownWidth();
int DisplayPictureShownHeight();

// Copies a source rectangle of an off-screen surface to x, y of the picture,
// cut to the source and the visible part, marking the blocks that changed.
// 0 for a source that is not an off-screen surface, else 1.
int DisplayPictureCopy(const Surface* source, const DisplayRect& rect, int x, int y);
// The same stretched (nearest pixel) onto a target rectangle.
int DisplayPictureStretch(const Surface* source, const DisplayRect& sourceRect, const DisplayRect& targetRect);

// The picture's indices for the direct full-screen copy, which tells what
// it changed; 0 when locked already or there is no picture.
int DisplayPictureLock(uint8_t** pixels, int32_t* pitch);
void DisplayPictureUnlock();
void DisplayPictureChanged(const DisplayRect& rect);
