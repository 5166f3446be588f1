// The dirty-block map: marking changed rectangles and merging marked blocks
// into runs for presentation.
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include <algorithm>
#include <cstring>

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
    gDisplayWholeScreenChanged = 0;
}

// Cuts a run to the walked area; false when nothing is left.
static bool RunClip(DisplayRect& r, int width, int height) {
    r.right = std::min(r.right, width);
    r.bottom = std::min(r.bottom, height);
    return r.right > r.left && r.bottom > r.top;
}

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

