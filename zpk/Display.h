// The display: display modes, the 8-bit screen buffer the game draws into,
// the dirty-block map of changed 64 x 8 blocks and their presentation through
// the running back end's table of operations.
#pragma once
#include <cstdint>

// What the game reads and sets of the display presentation.
extern uint32_t gDisplayWholeScreenChanged;  // the whole screen is to be presented
extern uint32_t gDisplayPresentBlitFlag;     // present full screen through the blit path

enum DisplayMode : uint32_t {
    DisplayModeNone = 0,
    DisplayModeWindowed = 1,
    DisplayModeDirectWindow = 2,
    DisplayModeFullScreen640x480 = 3,
    DisplayModeFullScreen800x600 = 4,
    DisplayModeFullScreen1024x768 = 5,
    DisplayModeFullScreen1152x864 = 6,
    DisplayModeFullScreen1280x1024 = 7,
    DisplayModeFullScreen640x480x16 = 8,
};

enum DisplayBackendKind : uint32_t { DisplayBackendNone = 0, DisplayBackendDib = 1, DisplayBackendDirectDraw = 2 };

// Rectangles: right and bottom exclusive.
struct DisplayRect {
    int32_t left, top, right, bottom;
};

struct Surface {
    uint8_t* pixels;   // first byte of the top row
    uint16_t width;
    uint16_t height;
    uint16_t locked;
    int32_t pitch;     // bytes from one row to the next, a multiple of 4
    uint8_t* memory;   // the back end's own storage (off-screen surfaces)
    Surface* next;     // list of created surfaces, for clean-up
    uint32_t display;  // 1: the record describes the display itself
};

struct ScreenBufferInfo {
    uint8_t* pixels;
    uint16_t width;
    uint16_t height;
    uint32_t pitch;
    uint32_t valid;  // 1 while the screen surface exists and could be locked
};
extern ScreenBufferInfo gScreenBuffer;

constexpr int DirtyBlockColumns = 20;
constexpr int DirtyBlockRows = 128;
constexpr int DirtyBlockWidth = 64;
constexpr int DirtyBlockHeight = 8;
constexpr int DisplayBufferMaxWidth = DirtyBlockColumns * DirtyBlockWidth;   // 1280
constexpr int DisplayBufferMaxHeight = DirtyBlockRows * DirtyBlockHeight;    // 1024

extern uint8_t gDirtyBlockMap[DirtyBlockRows * DirtyBlockColumns];  // row * 20 + column
extern uint32_t gDirtyBlockCount;  // bytes set since the last present (twice counts twice)

// Colour tables are 4-byte entries blue, green, red, unused.
struct PaletteColour {
    uint8_t blue, green, red, unused;
};

// The back end's operations. Only the running back end fills them, and only
// the slots something reaches: back buffers, idle, flips, the vertical blank,
// device contexts, the cursor image, GDI mode, the stretched batch copy and
// every keyed copy stay empty.
struct DisplayBackend {
    void (*backendShutdown)();
    int (*surfaceDescribeBackBuffer)(Surface*, int index);
    int (*surfaceDescribeDisplay)(Surface*);
    Surface* (*surfaceLock)(Surface*);
    void (*surfaceUnlock)(Surface*);
    void (*backendIdle)(uint32_t);
    void (*paletteSetAll)(const PaletteColour*, int count);
    void (*displaySetPaletteEntries)(const PaletteColour*, int first, int count);
    void (*displayFlip)();
    void (*displayWaitVerticalBlank)();
    void* (*surfaceGetDC)(Surface*);
    void (*surfaceReleaseDC)(Surface*, void*);
    void (*cursorImageSet)(Surface*, const DisplayRect*);
    void (*gdiModeBegin)();
    void (*gdiModeEnd)();
    Surface* (*surfaceCreate)(int width, int height);
    void (*surfaceDestroy)(Surface*);
    int (*surfaceBlt)(Surface* source, const DisplayRect* sourceRect, Surface* target, const DisplayRect* targetRect);
    int (*surfaceBltKeyed)(Surface*, const DisplayRect*, Surface*, const DisplayRect*, uint8_t key);
    int (*surfaceFastBlt)(Surface* source, const DisplayRect* sourceRect, Surface* target, int x, int y);
    int (*surfaceFastBltKeyed)(Surface*, const DisplayRect*, Surface*, int x, int y, uint8_t key);
    int (*batchBegin)(Surface* source, Surface* target);
    void (*batchEnd)();
    int (*batchBlt)(const DisplayRect* sourceRect, const DisplayRect* targetRect);
    int (*batchBltKeyed)(const DisplayRect*, const DisplayRect*, uint8_t key);
    int (*batchFastBlt)(const DisplayRect* sourceRect, int x, int y);
    int (*batchFastBltKeyed)(const DisplayRect*, int x, int y, uint8_t key);
    void (*paletteRealize)();
};
extern DisplayBackend gDisplayBackend;
extern uint32_t gDisplayBackendKind;
extern uint32_t gDisplayFullScreen;
extern uint32_t gDisplayCurrentMode;

struct DisplaySizeInfo {
    int32_t width, height, bits;
    int32_t backBuffers;
    int32_t verticalBlank;
    int32_t x, y;
};
extern DisplaySizeInfo gDisplaySize;

struct PresentStatistics {
    uint32_t path;  // 1 direct whole, 2 direct rows, 3 direct columns, 4 whole, 5 rows, 6 columns
    uint32_t blocks;
    uint32_t rectangles;
};
extern PresentStatistics gPresentStatistics;
extern uint32_t gDisplayPresentCount;  // presents since start, for diagnostics
extern uint32_t gDisplayShownCount;    // pictures shown in a window since start

// Marks the blocks a rectangle touches (both end blocks included).
void DisplayInvalidateRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
// Null: the whole screen. Otherwise the given rectangle, or, when the window
// reports an update region of several rectangles, each of those.
void DisplayInvalidate(const DisplayRect* rect, const DisplayRect* region = nullptr, int regionCount = 1);

// Walks the dirty map in column order over the area width x height and
// hands each merged run, cut to that area, to the copier, clearing the
// blocks it takes. Returns the number of runs handed over.
using DisplayRunCopier = int (*)(const DisplayRect& run, void* context);
int DisplayRunsWalkColumns(int width, int height, DisplayRunCopier copier, void* context);
void DisplayDirtyClear();

// Copies a w x h rectangle of 8-bit indices from `from` onto `to`, both
// pointing at its top-left pixel, which is (x, y) on the block grid, and
// hands on each block (cut to the rectangle) whose indices differed. A block
// that did not change is neither written nor handed on, so presenting the
// whole screen again costs a compare where nothing moved.
using DisplayBlockChanged = void (*)(const DisplayRect& block, void* context);
void DisplayBlocksCopyChanged(uint8_t* to, int toPitch, const uint8_t* from, int fromPitch, int x, int y, int w, int h,
                              DisplayBlockChanged changed, void* context);

int DisplaySetMode(uint32_t mode);
uint32_t DisplayModeTry(uint32_t mode);  // the nearest mode that starts; nothing calls it
int DisplayPresent();
void DisplayShutdown();
int DisplayLockScreen();
void DisplayUnlockScreen();
// colours points at entry 0 of a 256-entry table; only 10-245 change.
void DisplaySetPaletteEntries(const PaletteColour* colours, int first, int count);
// True while the display is a window on a desktop of more than 8 bits per pixel.
bool DisplayWindowedOnDeepDesktop();
int DisplayBackendStart(uint32_t kind, int width, int height, int bits, int backBuffers, int verticalBlank,
                        int fullScreen, int x, int y);
void DisplayMetricsRead();
void DisplayModeListFree();
int PresentPriorityRaise();
int PresentPriorityRestore();

// The display surface itself (the picture being shown), for the start-up
// cursor probe and the direct full-screen copy.
int DisplayLockPrimarySurface(uint8_t** pixels, int32_t* pitch);
void DisplayUnlockPrimarySurface();

// The public operation of each back-end slot the game or the shell reaches.
int SurfaceDescribeDisplay(Surface* surface);
Surface* SurfaceCreate(int width, int height);
void SurfaceDestroy(Surface* surface);
int SurfaceBlt(Surface* source, const DisplayRect* sourceRect, Surface* target, const DisplayRect* targetRect);
int SurfaceFastBlt(Surface* source, const DisplayRect* sourceRect, Surface* target, int x, int y);
