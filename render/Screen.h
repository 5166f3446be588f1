// The game's screen: the whole-screen draw target, whether drawing is
// enabled, its size, the dirty grid, invalidation and the display mode steps.
#pragma once
#include <cstdint>
#include "render/DrawTarget.h"

extern DrawTarget gScreenDrawTarget;
extern DrawTarget gScreenClipTarget;  // the screen narrowed to the rectangle being redrawn
extern uint8_t gDrawingEnabled;

struct ScreenSizeRecord {
    uint16_t width, height;
};
extern ScreenSizeRecord gScreenSize;  // the smaller of the buffer and the client area
extern ScreenSizeRecord gClientSize;
extern ScreenSizeRecord gBufferSize;  // as last seen

constexpr int DirtyGridSize = 5120;
constexpr int DirtyGridBlockHeight = 8;
extern uint8_t gDirtyGrid[DirtyGridSize];  // 0xFF: to redraw
extern uint8_t gDirtyGridBlockWidth;       // 64, or 32 when the buffer width is not a multiple of 64
extern uint16_t gDirtyGridColumns, gDirtyGridRows;
// Per grid column, a bit per row (two words for up to 128 rows): set for
// every block marked since the column was last flushed, so the flush visits
// only those. A hint: a set bit whose block is clear is passed over.
constexpr int DirtyGridMaxColumns = 40;
extern uint64_t gDirtyGridRowBits[DirtyGridMaxColumns][2];
extern uint32_t gScreenFrameCounter;       // frames since the last display mode change
extern uint16_t gPeriodicTimerMs;
// The screen's records above as before any display was set up.
void ScreenStateReset();

// Marks the screen rectangle (left, top inclusive; right, bottom exclusive) to be redrawn.
void ScreenInvalidateRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
void ScreenInvalidateAll();
// Fills the whole screen with one colour.
void ScreenFill(uint8_t colour);
// Inclusive: hands the rectangle to the platform for presenting.
void ScreenPresentRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
// Moves a screen block by (dx, dy) in place, kept inside the buffer.
void ScreenMoveBlock(int32_t x, int32_t y, int32_t width, int32_t height, int32_t dy, int32_t dx);
// Applies a display setting (0 window, 1-3 full screen) with its fallbacks;
// false when no mode could be set.
bool DisplayModeApply(uint8_t setting);
// The platform call DisplayModeApply sets a mode through (tests put a refusing one here).
extern int (*gDisplayModeSetter)(uint32_t mode);
// Keeps the screen size, target and grid in step with the platform.
void DisplaySync();
// Sets the grid's block size, columns and rows for a buffer and marks it all dirty.
void DirtyGridLayout(int bufferWidth, int bufferHeight);
