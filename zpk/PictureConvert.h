// Keeping the window's 32-bit copy of the shown picture current: converting
// rectangles of indices through the palette, and at a present what changed:
// the marked blocks, after a palette change the pixels of the entries that
// changed, or all that shows once the copy was lost.
#pragma once
#include <cstdint>
#include "zpk/PictureBlocks.h"

// The window's copy: its top-left pixel and the pixels from one row to the next.
struct PictureStore {
    uint32_t* pixels;
    int pitch;
};

void PictureConvertRect(const PictureStore& store, int x, int y, int w, int h);

// The window's copy is gone or not kept: the next present converts all that shows.
void PictureStoreLost();
// Whether a present over the shown width x height writes into the copy.
bool PicturePresentConverts(int shownWidth, int shownHeight);
// Brings the copy current over the shown area, forgets the palette's
// changes, and gathers the rectangles to hand to the window; their count.
int PicturePresentConvert(const PictureStore& store, int shownWidth, int shownHeight, PictureRect* rects);
// Nothing shows: the changes are dropped and all is converted once it shows.
void PicturePresentSkip();
