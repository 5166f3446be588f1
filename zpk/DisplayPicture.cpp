// The shown picture's 8-bit indices and what is copied onto them.
#include "zpk/DisplayPicture.h"
#include "zpk/DisplayPalette.h"
#include "zpk/PictureBlocks.h"
#include "zpk/Shell.h"
#include <algorithm>
#include <cstdlib>

// Holds the display's single 8-bit index picture and writes into it. Creation sizes the buffer for
// full screen or for the desktop. Copies and stretches from off-screen surfaces are clipped to the
// visible client area. Lock hands the raw buffer to a direct writer, which later reports the
// rectangle it wrote through DisplayPictureChanged. Every write path marks the area it touched
// through PictureBlocksMark with PictureBlockConvert, and replacing the buffer zeroes currentWidth
// and currentHeight and clears all marks.
DisplayPicture gDisplayPicture;

bool DisplayPictureCreate(uint32_t kind, int width, int height, bool fullScreen) {
    // A back end started again without its shutdown (a test's fresh game, a
    // mode set over a reset table) lets its old picture go first.
    DisplayPictureFree();
    DisplayPicture& p = gDisplayPicture;
    p.fullScreen = fullScreen;
    p.modeWidth = width;
    p.modeHeight = height;
    if (fullScreen) {
        p.width = width;
        p.height = height;
    } else {
        // In a window the buffer takes the desktop size, but never less than the mode nor more
        // than the buffer maximum; for example, a 300-wide desktop with a 640-wide mode gives
        // width 640.
        p.width = std::clamp((int)gDesktopWidth, width, DisplayBufferMaxWidth);
        p.height = std::clamp((int)gDesktopHeight, height, DisplayBufferMaxHeight);
    }
    // calloc zeroes the indices, so a fresh picture is entry 0 throughout.
    p.pixels = (uint8_t*)std::calloc((size_t)p.width * p.height, 1);
    p.currentWidth = p.currentHeight = 0;
    // Marks are cleared even when allocation fails, so none refer to the freed buffer.
    PictureBlocksClear();
    // On failure pixels stays null, so Lock refuses, and the palette is not reset.
    if (!p.pixels) return false;
    DisplayPaletteReset(kind);
    return true;
}

void DisplayPictureFree() {
    DisplayPicture& p = gDisplayPicture;
    std::free(p.pixels);
    p.pixels = nullptr;
    p.width = p.height = 0;
    p.currentWidth = p.currentHeight = 0;
    p.locked = false;
    PictureBlocksClear();
}

// A negative client size counts as 0, so the visible width is never negative.
int DisplayPictureVisibleWidth() { return std::min(gDisplayPicture.width, std::max(gClientWidth, 0)); }
int DisplayPictureVisibleHeight() { return std::min(gDisplayPicture.height, std::max(gClientHeight, 0)); }

int DisplayPictureShownWidth() {
    const DisplayPicture& p = gDisplayPicture;
    return p.fullScreen ? std::min(p.modeWidth, p.width) : DisplayPictureVisibleWidth();
}
int DisplayPictureShownHeight() {
    const DisplayPicture& p = gDisplayPicture;
    return p.fullScreen ? std::min(p.modeHeight, p.height) : DisplayPictureVisibleHeight();
}

int DisplayPictureCopy(const Surface* source, const DisplayRect& rect, int x, int y) {
    if (!source || !source->pixels || source->display) return 0;
    int sl = rect.left, st = rect.top, sr = rect.right, sb = rect.bottom;
    // Cut to the source surface.
    if (sl < 0) { x -= sl; sl = 0; }
    if (st < 0) { y -= st; st = 0; }
    sr = std::min(sr, (int)source->width);
    sb = std::min(sb, (int)source->height);
    // Cut to the display.
    if (x < 0) { sl -= x; x = 0; }
    if (y < 0) { st -= y; y = 0; }
    // sl + (visible - x) is the source column that would land on the visible edge, so the copy
    // stops there.
    sr = std::min(sr, sl + DisplayPictureVisibleWidth() - x);
    sb = std::min(sb, st + DisplayPictureVisibleHeight() - y);
    // An empty result after clipping still counts as success.
    if (sr <= sl || sb <= st) return 1;
    const DisplayPicture& p = gDisplayPicture;
    // Rows are copied and the callback marks each rectangle it is handed for conversion.
    DisplayBlocksCopyChanged(
        p.pixels + (size_t)y * p.width + x, p.width, source->pixels + (size_t)st * source->pitch + sl,
        (int)source->pitch, x, y, sr - sl, sb - st,
        [](const DisplayRect& b, void*) { PictureBlocksMark(b.left, b.top, b.right, b.bottom, PictureBlockConvert); },
        nullptr);
    return 1;
}

int DisplayPictureStretch(const Surface* source, const DisplayRect& s, const DisplayRect& t) {
    if (!source || !source->pixels || source->display) return 0;
    int sw = s.right - s.left, sh = s.bottom - s.top, tw = t.right - t.left, th = t.bottom - t.top;
    if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) return 1;
    // Equal sizes go through the clipping copy instead of the scaling loop.
    if (sw == tw && sh == th) return DisplayPictureCopy(source, s, t.left, t.top);
    const DisplayPicture& p = gDisplayPicture;
    int l = std::max(t.left, 0), tp = std::max(t.top, 0);
    int r = std::min(t.right, DisplayPictureVisibleWidth()), b = std::min(t.bottom, DisplayPictureVisibleHeight());
    for (int y = tp; y < b; y++) {
        // Nearest source row by integer scaling in 64 bits, so the product cannot overflow; with
        // sh 100 and th 200, target row 7 reads source row 3.
        int sy = s.top + (int)((int64_t)(y - t.top) * sh / th);
        // Rows or columns outside the source are skipped, leaving the picture's old pixels there.
        if (sy < 0 || sy >= source->height) continue;
        for (int x = l; x < r; x++) {
            int sx = s.left + (int)((int64_t)(x - t.left) * sw / tw);
            if (sx < 0 || sx >= source->width) continue;
            p.pixels[(size_t)y * p.width + x] = source->pixels[(size_t)sy * source->pitch + sx];
        }
    }
    // The whole clipped target is marked, whether or not its pixels differ.
    PictureBlocksMark(l, tp, r, b, PictureBlockConvert);
    return 1;
}

int DisplayPictureLock(uint8_t** pixels, int32_t* pitch) {
    DisplayPicture& p = gDisplayPicture;
    // Only one lock at a time; a second Lock before Unlock returns 0.
    if (!p.pixels || p.locked) return 0;
    p.locked = true;
    *pixels = p.pixels;
    *pitch = p.width;
    return 1;
}

void DisplayPictureUnlock() { gDisplayPicture.locked = false; }

void DisplayPictureChanged(const DisplayRect& rect) {
    const DisplayPicture& p = gDisplayPicture;
    int l = std::max(rect.left, 0), t = std::max(rect.top, 0);
    // Clipped to the whole buffer, not to the visible part.
    int r = std::min(rect.right, p.width), b = std::min(rect.bottom, p.height);
    PictureBlocksMark(l, t, r, b, PictureBlockConvert);
}
