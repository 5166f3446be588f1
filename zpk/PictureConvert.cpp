// Converting the shown picture's indices into the window's 32-bit copy.
#include "zpk/PictureConvert.h"
#include "zpk/DisplayPalette.h"
#include "zpk/DisplayPicture.h"
#include "zpk/SpanScan.h"
#include <algorithm>
#include <bit>
#include <cstring>

// Converts h rows of w indices through the colour table. Out of line and
// with its pointers known apart: inlined into the present, the compiler kept
// them on the stack and reloaded them for every four pixels.
[[gnu::noinline]] static void ConvertRows(const uint8_t* __restrict s, int sourcePitch, uint32_t* __restrict d,
                                          int targetPitch, int w, int h, const uint32_t* __restrict colour) {
    for (int y = 0; y < h; y++, s += sourcePitch, d += targetPitch) {
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            uint32_t four;
            std::memcpy(&four, s + x, 4);
            d[x] = colour[four & 0xFF];
            d[x + 1] = colour[(four >> 8) & 0xFF];
            d[x + 2] = colour[(four >> 16) & 0xFF];
            d[x + 3] = colour[four >> 24];
        }
        for (; x < w; x++) d[x] = colour[s[x]];
    }
}

void PictureConvertRect(const PictureStore& store, int x, int y, int w, int h) {
    const DisplayPicture& p = gDisplayPicture;
    ConvertRows(p.pixels + (size_t)y * p.width + x, p.width, store.pixels + (size_t)y * store.pitch + x, store.pitch,
                w, h, gDisplayPalette.packed);
}

static void BlockConvert(const PictureRect& block, void* store) {
    PictureConvertRect(*(const PictureStore*)store, block.x, block.y, block.w, block.h);
}

// After a palette change: the pixels of the entries that changed take their
// new colours, and the blocks that held such pixels are marked to be handed
// to the window.
static void PalettePass(const PictureStore& store, int width, int height) {
    static_assert(DirtyBlockWidth == 64, "a block's row is one 64-bit mask");
    static_assert(PaletteLastAnimated - PaletteFirstAnimated < 255, "the scan's span is below 255");
    const DisplayPalette& palette = gDisplayPalette;
    const DisplayPicture& picture = gDisplayPicture;
    const uint8_t low = (uint8_t)palette.changedLow, span = (uint8_t)(palette.changedHigh - palette.changedLow);
    int found[DirtyBlockColumns];
    for (int y = 0; y < height; y++) {
        const uint8_t* s = picture.pixels + (size_t)y * picture.width;
        uint32_t* d = store.pixels + (size_t)y * store.pitch;
        uint8_t* blocks = &gPictureBlocks[(y / DirtyBlockHeight) * DirtyBlockColumns];
        // The blocks whose row holds a pixel in the changed span, outside
        // those converted whole anyway, gathered without a branch on what
        // the row holds: most hold none, and which do is too random to
        // predict. A block cut by the picture's edge is looked at anyway.
        int count = 0, c = 0;
        for (; (c + 1) * DirtyBlockWidth <= width; c++) {
            if (blocks[c] & PictureBlockConvert) continue;
            found[count] = c;
            count += SpanAny64(s + c * DirtyBlockWidth, low, span);
        }
        if (c * DirtyBlockWidth < width && !(blocks[c] & PictureBlockConvert)) found[count++] = c;
        // Every pixel in the span takes its colour (the same one where its
        // entry did not change), so the only branch is the count of them.
        for (int f = 0; f < count; f++) {
            const int x0 = found[f] * DirtyBlockWidth, n = std::min(DirtyBlockWidth, width - x0);
            uint64_t candidates =
                n == DirtyBlockWidth ? SpanMask64(s + x0, low, span) : SpanMaskPlain(s + x0, n, low, span);
            uint8_t hit = 0;
            for (; candidates; candidates &= candidates - 1) {
                const int x = x0 + std::countr_zero(candidates);
                const uint8_t entry = s[x];
                d[x] = palette.packed[entry];
                hit |= palette.changed[entry];
            }
            blocks[found[f]] |= hit ? PictureBlockPut : 0;
        }
    }
}

void PictureStoreLost() { gDisplayPicture.currentWidth = gDisplayPicture.currentHeight = 0; }

// Cuts the current part to what shows; true when some of what shows is not current.
static bool CurrentCut(int shownWidth, int shownHeight) {
    DisplayPicture& p = gDisplayPicture;
    p.currentWidth = std::min(p.currentWidth, shownWidth);
    p.currentHeight = std::min(p.currentHeight, shownHeight);
    return p.currentWidth < shownWidth || p.currentHeight < shownHeight;
}

bool PicturePresentConverts(int shownWidth, int shownHeight) {
    const bool whole = CurrentCut(shownWidth, shownHeight);
    return whole || DisplayPaletteChanged() || PictureBlocksAny();
}

int PicturePresentConvert(const PictureStore& store, int shownWidth, int shownHeight, PictureRect* rects) {
    if (CurrentCut(shownWidth, shownHeight)) {
        PictureBlocksMark(0, 0, shownWidth, shownHeight, PictureBlockConvert);
        gDisplayPicture.currentWidth = shownWidth;
        gDisplayPicture.currentHeight = shownHeight;
    } else if (DisplayPaletteChanged()) {
        // New colours show everywhere at once, as on a palette display.
        PalettePass(store, shownWidth, shownHeight);
    }
    DisplayPaletteChangesForget();
    return PictureBlocksTake(shownWidth, shownHeight, rects, BlockConvert, (void*)&store);
}

void PicturePresentSkip() {
    DisplayPaletteChangesForget();
    PictureBlocksClear();
    PictureStoreLost();
}
