// The shown picture's block marks and their gathering into rectangles.
#include "zpk/PictureBlocks.h"
#include <algorithm>
#include <cstring>
#include <iterator>

// Row-major block marks, each byte an OR of PictureBlockConvert and PictureBlockPut.
uint8_t gPictureBlocks[DirtyBlockRows * DirtyBlockColumns];

void PictureBlocksMark(int left, int top, int right, int bottom, uint8_t mark) {
    if (right <= left || bottom <= top) return;
    // Edges are clamped to the grid and the right edge is exclusive: left 60, right 130 marks
    // columns 0 to 2.
    int c0 = std::max(left, 0) / DirtyBlockWidth, c1 = std::min((right - 1) / DirtyBlockWidth, DirtyBlockColumns - 1);
    int r0 = std::max(top, 0) / DirtyBlockHeight, r1 = std::min((bottom - 1) / DirtyBlockHeight, DirtyBlockRows - 1);
    for (int r = r0; r <= r1; r++)
        for (int c = c0; c <= c1; c++) gPictureBlocks[r * DirtyBlockColumns + c] |= mark;
}

bool PictureBlocksAny() {
    return std::any_of(std::begin(gPictureBlocks), std::end(gPictureBlocks), [](uint8_t b) { return b != 0; });
}

void PictureBlocksClear() { std::memset(gPictureBlocks, 0, sizeof gPictureBlocks); }

int PictureBlocksTake(int width, int height, PictureRect* rects, PictureBlockConverter convert, void* context) {
    int count = 0;
    // By a run's first row: the rectangle that took the run starting there
    // in the column before.
    int16_t byStart[DirtyBlockRows];
    // -1 means no rectangle yet holds a run starting at that row.
    std::fill(byStart, byStart + DirtyBlockRows, (int16_t)-1);
    // Columns starting at or past the width are skipped.
    for (int c = 0; c < DirtyBlockColumns && c * DirtyBlockWidth < width; c++) {
        const int x = c * DirtyBlockWidth, w = std::min(DirtyBlockWidth, width - x);
        auto marks = [c](int row) { return gPictureBlocks[row * DirtyBlockColumns + c]; };
        for (int r = 0; r < DirtyBlockRows && r * DirtyBlockHeight < height;) {
            if (!marks(r)) {
                r++;
                continue;
            }
            const int start = r;
            // The run grows while rows stay marked; each convert-marked block is converted before
            // its run becomes a rectangle.
            for (; r < DirtyBlockRows && r * DirtyBlockHeight < height && marks(r); r++)
                if (marks(r) & PictureBlockConvert) {
                    const int y = r * DirtyBlockHeight;
                    convert({x, y, w, std::min(DirtyBlockHeight, height - y)}, context);
                }
            // The last block is cut to the height: rows 10 to 12 with height 100 give top 80 and h
            // 20.
            const int top = start * DirtyBlockHeight, h = std::min(r * DirtyBlockHeight, height) - top;
            const int before = byStart[start];
            // byStart keys on the start row, so the tops already match; the run joins only if that
            // rectangle ends at x with the same height.
            if (before >= 0 && rects[before].x + rects[before].w == x && rects[before].h == h) {
                rects[before].w += w;
            } else {
                byStart[start] = (int16_t)count;
                rects[count++] = PictureRect{x, top, w, h};
            }
        }
    }
    // Every mark is cleared, including those outside the width and height.
    PictureBlocksClear();
    return count;
}
