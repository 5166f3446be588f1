// The dirty-block map: marking changed rectangles, merging marked blocks
// into runs for presentation, and copying only the blocks that changed.
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include <algorithm>
#include <cstring>

// Coordinates arrive in either order and are clamped to the client area. A rectangle fully outside
// it or empty after clamping marks nothing.
void DisplayInvalidateRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left > gClientWidth || right < 0 || top > gClientHeight || bottom < 0) return;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, gClientWidth);
    bottom = std::min(bottom, gClientHeight);
    if (right - left < 1 || bottom - top < 1) return;
    // Both end blocks are included, as the game has always marked them.
    int c0 = left / DirtyBlockWidth, c1 = std::min(right / DirtyBlockWidth, DirtyBlockColumns - 1);
    int r0 = top / DirtyBlockHeight, r1 = std::min(bottom / DirtyBlockHeight, DirtyBlockRows - 1);
    for (int r = r0; r <= r1; r++)
        for (int c = c0; c <= c1; c++) {
            gDirtyBlockMap[r * DirtyBlockColumns + c] = 1;
            gDirtyBlockCount++;
        }
}

void DisplayDirtyClear() {
    std::memset(gDirtyBlockMap, 0, sizeof gDirtyBlockMap);
    gDirtyBlockCount = 0;
    // Also drops the whole-screen request, so a clear leaves nothing pending.
    gDisplayWholeScreenChanged = 0;
}

// Cuts a run to the walked area; false when nothing is left.
static bool RunClip(DisplayRect& r, int width, int height) {
    r.right = std::min(r.right, width);
    r.bottom = std::min(r.bottom, height);
    return r.right > r.left && r.bottom > r.top;
}

// Each column's consecutive marked rows become one run. For example, column 2 with rows 3-5 marked
// gives 128,24 to 192,48. Blocks beyond the area stay marked. A run cut to nothing has still had
// its blocks cleared but is not counted, and the copier's return value is ignored.
int DisplayRunsWalkColumns(int width, int height, DisplayRunCopier copier, void* context) {
    int runs = 0;
    for (int c = 0; c < DirtyBlockColumns && c * DirtyBlockWidth < width; c++) {
        int r = 0;
        while (r < DirtyBlockRows && r * DirtyBlockHeight < height) {
            uint8_t* block = &gDirtyBlockMap[r * DirtyBlockColumns + c];
            if (!*block) {
                r++;
                continue;
            }
            int start = r;
            while (r < DirtyBlockRows && r * DirtyBlockHeight < height && gDirtyBlockMap[r * DirtyBlockColumns + c]) {
                gDirtyBlockMap[r * DirtyBlockColumns + c] = 0;
                r++;
            }
            DisplayRect run = {c * DirtyBlockWidth, start * DirtyBlockHeight, (c + 1) * DirtyBlockWidth,
                               r * DirtyBlockHeight};
            if (RunClip(run, width, height)) {
                copier(run, context);
                runs++;
            }
        }
    }
    return runs;
}


void DisplayBlocksCopyChanged(uint8_t* to, int toPitch, const uint8_t* from, int fromPitch, int x, int y, int w, int h,
                              DisplayBlockChanged changed, void* context) {
    if (w <= 0 || h <= 0) return;
    // Bands follow the 8-row grid, so for y 5 and h 10 they are rows 5-7 and 8-14.
    for (int top = y; top < y + h;) {
        const int bottom = std::min((top / DirtyBlockHeight + 1) * DirtyBlockHeight, y + h);
        // Most presents change little: the band's rows are compared whole,
        // and block by block only from the first row that differs.
        int first = top;
        while (first < bottom && std::memcmp(to + (size_t)(first - y) * toPitch, from + (size_t)(first - y) * fromPitch,
                                             (size_t)w) == 0)
            first++;
        // Per 64-pixel block column, once a row differs every later row of the band is copied
        // without comparing. The rectangle handed on starts at the band's top, not the first row
        // that differed.
        for (int left = x; first < bottom && left < x + w;) {
            const int right = std::min((left / DirtyBlockWidth + 1) * DirtyBlockWidth, x + w);
            const size_t n = (size_t)(right - left);
            bool differs = false;
            for (int row = first; row < bottom; row++) {
                uint8_t* d = to + (size_t)(row - y) * toPitch + (left - x);
                const uint8_t* s = from + (size_t)(row - y) * fromPitch + (left - x);
                if (differs || std::memcmp(d, s, n) != 0) {
                    std::memcpy(d, s, n);
                    differs = true;
                }
            }
            if (differs) changed({left, top, right, bottom}, context);
            left = right;
        }
        top = bottom;
    }
}
