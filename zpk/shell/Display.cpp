// Display modes, the screen surface and presenting the changed blocks through
// the running back end.
#include "zpk/Display.h"
#include "zpk/DisplayPicture.h"
#include "zpk/Shell.h"
#include "zpk/host/sdl/WindowHost.h"
#include <algorithm>
#include <cstring>

// The screen buffer's surface, made by DisplaySetMode and freed by the back end at shutdown. It is
// null whenever no mode is set.
static Surface* sScreen;
// Depth of raises not yet matched by a restore.
static int sPriorityNesting;

struct ModeEntry {
    int width, height, bits;
};
// What the display lists for full screen: 8-bit modes of these sizes only.
static const ModeEntry ListedModes[] = {{640, 480, 8}, {800, 600, 8}, {1024, 768, 8}};
// The sizes of modes 3-8.
static const ModeEntry FullScreenModes[] = {{640, 480, 8},   {800, 600, 8},   {1024, 768, 8},
                                            {1152, 864, 8},  {1280, 1024, 8}, {640, 480, 16}};

// ---- public slot operations ----

int SurfaceDescribeDisplay(Surface* s) {
    // Each wrapper calls the back end's slot when it is filled, and otherwise returns 0 or null or
    // does nothing. Calls made before a back end starts, or after DisplayShutdown empties the
    // table, therefore do no harm.
    return gDisplayBackend.surfaceDescribeDisplay ? gDisplayBackend.surfaceDescribeDisplay(s) : 0;
}
Surface* SurfaceCreate(int w, int h) {
    return gDisplayBackend.surfaceCreate ? gDisplayBackend.surfaceCreate(w, h) : nullptr;
}
void SurfaceDestroy(Surface* s) {
    if (gDisplayBackend.surfaceDestroy) gDisplayBackend.surfaceDestroy(s);
}
int SurfaceBlt(Surface* s, const DisplayRect* sr, Surface* t, const DisplayRect* tr) {
    return gDisplayBackend.surfaceBlt ? gDisplayBackend.surfaceBlt(s, sr, t, tr) : 0;
}
int SurfaceFastBlt(Surface* s, const DisplayRect* sr, Surface* t, int x, int y) {
    return gDisplayBackend.surfaceFastBlt ? gDisplayBackend.surfaceFastBlt(s, sr, t, x, y) : 0;
}
void DisplaySetPaletteEntries(const PaletteColour* colours, int first, int count) {
    if (gDisplayBackend.displaySetPaletteEntries) gDisplayBackend.displaySetPaletteEntries(colours, first, count);
}

// ---- start-up ----

void DisplayMetricsRead() {
    // The window may shrink to 320x240 and grow to the desktop's size.
    gTrackingMin = {320, 240};
    HostDesktopRead(&gDesktopWidth, &gDesktopHeight, &gDesktopBits);
    // The desktop is treated as a palette device only when it has 8 bits.
    gDesktopPaletteDevice = gDesktopBits == 8;
    gTrackingMax = {gDesktopWidth, gDesktopHeight};
}

void DisplayModeListFree() {}

int DisplayBackendStart(uint32_t kind, int width, int height, int bits, int backBuffers, int verticalBlank,
                        int fullScreen, int x, int y) {
    // The requested size is recorded even when the start below fails.
    gDisplaySize = {width, height, bits, backBuffers, verticalBlank, x, y};
    gDisplayBackendKind = kind;
    if (kind == DisplayBackendDib) {
        gDisplayFullScreen = 0;
        // The windowed back end takes no back buffers; any other count fails.
        if (backBuffers == 0 && HostBackendStart(kind, width, height, bits, 0, x, y)) return 1;
    } else if (kind == DisplayBackendDirectDraw) {
        gDisplayFullScreen = fullScreen ? 1 : 0;
        // Only the sizes and depths in ListedModes start here.
        bool listed = false;
        for (const ModeEntry& m : ListedModes)
            if (m.width == width && m.height == height && m.bits == bits) listed = true;
        // A flip chain of more than one back buffer is refused.
        if (listed && backBuffers <= 1 && HostBackendStart(kind, width, height, bits, fullScreen, x, y)) return 1;
    }
    // Any failure leaves no back end kind recorded.
    gDisplayBackendKind = DisplayBackendNone;
    return 0;
}

void DisplayShutdown() {
    if (gDisplayBackend.backendShutdown) {
        // The slot is cleared before the call. A DisplayShutdown reached again during shutdown,
        // such as through the error trap's hook, then does not run the back end's shutdown twice.
        void (*shutdown)() = gDisplayBackend.backendShutdown;
        gDisplayBackend.backendShutdown = nullptr;
        shutdown();
    }
    // The back end freed every surface it made, the screen's too.
    gDisplayBackend = {};
    sScreen = nullptr;
    gScreenBuffer = {};
    gMainWindow = 0;
    gDisplayBackendKind = DisplayBackendNone;
}

int DisplayLockScreen() {
    // The pointer stays null when there is no screen, no lock slot, or the lock fails.
    Surface* s = sScreen && gDisplayBackend.surfaceLock ? gDisplayBackend.surfaceLock(sScreen) : nullptr;
    if (!s) {
        // An invalid buffer makes DisplayPresent and the main loop skip presenting until a lock
        // succeeds.
        gScreenBuffer.valid = 0;
        if (sScreen) sScreen->locked = 0;
        return 0;
    }
    // The locked surface's fields are copied so the game can draw straight into gScreenBuffer.
    gScreenBuffer.pixels = s->pixels;
    gScreenBuffer.pitch = (uint32_t)s->pitch;
    gScreenBuffer.width = s->width;
    gScreenBuffer.height = s->height;
    gScreenBuffer.valid = 1;
    return 1;
}

void DisplayUnlockScreen() {
    if (sScreen && gDisplayBackend.surfaceUnlock) gDisplayBackend.surfaceUnlock(sScreen);
}

int DisplaySetMode(uint32_t mode) {
    // The old mode is always torn down first, so a failed switch leaves no mode at all.
    DisplayShutdown();
    int started = 0;
    if (mode == DisplayModeWindowed) {
        // The windowed mode is 640x480x8 at window position 32,32.
        started = DisplayBackendStart(DisplayBackendDib, 640, 480, 8, 0, 0, 0, 32, 32);
    } else if (mode == DisplayModeDirectWindow) {
        // Direct window mode needs an 8-bit desktop.
        if (gDesktopBits != 8) return 0;
        started = DisplayBackendStart(DisplayBackendDirectDraw, 640, 480, 8, 0, 0, 0, 32, 32);
    } else if (mode >= DisplayModeFullScreen640x480 && mode <= DisplayModeFullScreen640x480x16) {
        // The index counts from the first full-screen mode, so that mode plus 2 gives 1024x768x8.
        // Only the first three entries match ListedModes, so DisplayBackendStart refuses the other
        // three.
        const ModeEntry& m = FullScreenModes[mode - DisplayModeFullScreen640x480];
        started = DisplayBackendStart(DisplayBackendDirectDraw, m.width, m.height, m.bits, 0, 0, 1, 0, 0);
    }
    if (!started) {
        gDisplayCurrentMode = DisplayModeNone;
        return 0;
    }
    // A window's screen buffer is the desktop's size, so the window can grow.
    int width = gDisplayFullScreen ? gDisplaySize.width : gDesktopWidth;
    int height = gDisplayFullScreen ? gDisplaySize.height : gDesktopHeight;
    // Both sides are kept within the buffer limits and at least 1.
    width = std::clamp(width, 1, DisplayBufferMaxWidth);
    height = std::clamp(height, 1, DisplayBufferMaxHeight);
    if (!gDisplayFullScreen) {
        // A window's buffer is never smaller than the requested window. A desktop of 800x600 with
        // a 640x480 request gives 800x600; a desktop of 600x400 gives 640x480.
        width = std::max(width, gDisplaySize.width);
        height = std::max(height, gDisplaySize.height);
    }
    gTrackingMin = {320, 240};
    // Tracking limits follow the buffer, so the window cannot grow past what the buffer holds.
    gTrackingMax = {width, height};
    HostWindowLimitsApply();
    sScreen = SurfaceCreate(width, height);
    // One lock fills gScreenBuffer and shows the surface is usable. A null surface from
    // SurfaceCreate fails here.
    if (!DisplayLockScreen()) return 0;
    DisplayUnlockScreen();
    // The first present after a mode change copies everything.
    gDisplayWholeScreenChanged = 1;
    gDisplayCurrentMode = mode;
    return 1;
}

uint32_t DisplayModeTry(uint32_t mode) {
    if (DisplaySetMode(mode)) return mode;
    // One step down, one step up, then two of each, within modes 1-8.
    for (uint32_t step = 1;; step++) {
        // The down step needs mode > step, so no mode below 1 is tried. From mode 4 the order is
        // 3, 5, 2, 6, 1, 7, then 8, and then the search gives up with 0.
        bool down = mode > step, up = mode + step <= DisplayModeFullScreen640x480x16;
        if (!down && !up) return 0;
        if (down && DisplaySetMode(mode - step)) return mode - step;
        if (up && DisplaySetMode(mode + step)) return mode + step;
    }
}

// ---- presenting ----

int PresentPriorityRaise() {
    // The copy runs at the program's own priority: a user program may not
    // take the real-time class here. Only the nesting is kept.
    return ++sPriorityNesting;
}

int PresentPriorityRestore() {
    // Nesting never drops below zero, so extra restores are harmless.
    if (sPriorityNesting > 0) sPriorityNesting--;
    return sPriorityNesting;
}

int DisplayLockPrimarySurface(uint8_t** pixels, int32_t* pitch) { return DisplayPictureLock(pixels, pitch); }
void DisplayUnlockPrimarySurface() { DisplayPictureUnlock(); }

// The area a present may copy: the client area within the screen buffer.
static int PresentWidth() { return std::clamp(gClientWidth, 0, (int)gScreenBuffer.width); }
// Each side is clamped to the buffer: a 1024-wide client on an 800-wide buffer presents 800
// columns.
static int PresentHeight() { return std::clamp(gClientHeight, 0, (int)gScreenBuffer.height); }

static int RunBatchCopy(const DisplayRect& run, void*) {
    gPresentStatistics.rectangles++;
    // The run is copied to the same place on the display. This is only valid between batchBegin
    // and batchEnd.
    return gDisplayBackend.batchFastBlt(&run, run.left, run.top);
}

static int RunBlit(const DisplayRect& run, void* display) {
    gPresentStatistics.rectangles++;
    // Source and target use the same rectangle because the buffer and the display share
    // coordinates.
    return SurfaceBlt(sScreen, &run, (Surface*)display, &run);
}

struct DirectCopy {
    uint8_t* primary;
    int32_t pitch;
};

// Copies a run into the primary block by block: only a block whose indices
// differ is copied and handed on, so presenting the whole screen again costs
// a compare where nothing moved.
static int RunDirectCopy(const DisplayRect& run, void* context) {
    DirectCopy* d = (DirectCopy*)context;
    // The primary surface is only the mode's size while the buffer may be larger, so runs are
    // clipped to the mode.
    int right = std::min(run.right, (int)gDisplaySize.width);
    int bottom = std::min(run.bottom, (int)gDisplaySize.height);
    // A run that clips to nothing counts as done.
    if (right <= run.left || bottom <= run.top) return 1;
    // Both addresses use the same top-left with each surface's own pitch. Each copied block is
    // reported to DisplayPictureChanged.
    DisplayBlocksCopyChanged(
        d->primary + (size_t)run.top * d->pitch + run.left, d->pitch,
        gScreenBuffer.pixels + (size_t)run.top * gScreenBuffer.pitch + run.left, (int)gScreenBuffer.pitch, run.left,
        run.top, right - run.left, bottom - run.top, [](const DisplayRect& b, void*) { DisplayPictureChanged(b); },
        nullptr);
    gPresentStatistics.rectangles++;
    return 1;
}

static int PresentDirect() {
    // Direct copying needs an active, unminimised window. A return of 0 makes DisplayPresent fall
    // back to the back end.
    if (!gWindowStateFlags.active || gWindowStateFlags.minimised) return 0;
    // With nothing to show, this succeeds without locking anything.
    if (!gDisplayWholeScreenChanged && gDirtyBlockCount == 0) return 1;
    DirectCopy d;
    if (!DisplayLockPrimarySurface(&d.primary, &d.pitch)) return 0;
    if (!DisplayLockScreen()) {
        // The primary is locked first and released again if the screen lock fails, so neither is
        // left locked.
        DisplayUnlockPrimarySurface();
        return 0;
    }
    int w = std::min(PresentWidth(), (int)gDisplaySize.width), h = std::min(PresentHeight(), (int)gDisplaySize.height);
    if (gDisplayWholeScreenChanged) {
        RunDirectCopy({0, 0, w, h}, &d);
        // The path number records in gPresentStatistics which branch ran.
        gPresentStatistics.path = 1;
    } else {
        // Only the runs of dirty blocks are walked.
        DisplayRunsWalkColumns(w, h, RunDirectCopy, &d);
        gPresentStatistics.path = 3;
    }
    DisplayUnlockScreen();
    DisplayUnlockPrimarySurface();
    return 1;
}

static int PresentByBlit() {
    Surface display;
    // A display the back end cannot describe returns 0, and the back-end path is tried instead.
    if (!SurfaceDescribeDisplay(&display)) return 0;
    int w = PresentWidth(), h = PresentHeight();
    if (gDisplayWholeScreenChanged) {
        DisplayRect all = {0, 0, w, h};
        gPresentStatistics.path = 4;
        return RunBlit(all, &display);
    }
    // With no dirty blocks this succeeds without copying anything.
    if (gDirtyBlockCount > 0) {
        DisplayRunsWalkColumns(w, h, RunBlit, &display);
        gPresentStatistics.path = 6;
    }
    return 1;
}

static int PresentThroughBackEnd() {
    Surface display;
    int w = PresentWidth(), h = PresentHeight();
    if (gDisplayWholeScreenChanged) {
        if (!SurfaceDescribeDisplay(&display)) return 0;
        DisplayRect all = {0, 0, w, h};
        gPresentStatistics.path = 4;
        // A whole-screen copy counts as one rectangle.
        gPresentStatistics.rectangles = 1;
        return SurfaceFastBlt(sScreen, &all, &display, 0, 0);
    }
    if (gDirtyBlockCount > 0) {
        if (!SurfaceDescribeDisplay(&display)) return 0;
        // A missing or refused batch returns 0. DisplayPresent still clears the dirty blocks
        // afterwards.
        if (!gDisplayBackend.batchBegin || !gDisplayBackend.batchBegin(sScreen, &display)) return 0;
        DisplayRunsWalkColumns(w, h, RunBatchCopy, nullptr);
        gDisplayBackend.batchEnd();
        gPresentStatistics.path = 6;
    }
    return 1;
}

int DisplayPresent() {
    if (!sScreen || !gScreenBuffer.valid) return 0;
    // Statistics start afresh for each present, recording the dirty count as it was at the start.
    gPresentStatistics = {0, gDirtyBlockCount, 0};
    PresentPriorityRaise();
    int result = 0;
    // The range stops before the 640x480x16 mode, which always goes through the back end.
    bool fullScreenMode = gDisplayCurrentMode >= DisplayModeFullScreen640x480 &&
                          gDisplayCurrentMode <= DisplayModeFullScreen1280x1024;
    if (fullScreenMode) result = gDisplayPresentBlitFlag ? PresentByBlit() : PresentDirect();
    // Any full-screen path that fails, and every mode outside the range, ends here.
    if (!result) result = PresentThroughBackEnd();
    // Blocks no path reached are dropped too.
    DisplayDirtyClear();
    PresentPriorityRestore();
    // The flush comes after the screen is unlocked and the dirty blocks are cleared.
    HostDisplayFlush();
    gDisplayPresentCount++;
    return result;
}

void DisplayInvalidate(const DisplayRect* rect, const DisplayRect* region, int regionCount) {
    // A null rectangle marks the whole screen changed.
    if (!rect) {
        gDisplayWholeScreenChanged = 1;
    } else if (!region || regionCount == 1) {
        // With regionCount 1 the rectangle itself is used, not region[0].
        DisplayInvalidateRect(rect->left, rect->top, rect->right, rect->bottom);
    } else if (regionCount > 16) {
        // Too many pieces to list: all of it is presented again.
        gDisplayWholeScreenChanged = 1;
    } else {
        // Up to 16 pieces are marked one by one.
        for (int i = 0; i < regionCount; i++)
            DisplayInvalidateRect(region[i].left, region[i].top, region[i].right, region[i].bottom);
    }
    // Invalidating presents at once whenever a mode is set and locked.
    if (gScreenBuffer.valid && sScreen) DisplayPresent();
}

bool DisplayWindowedOnDeepDesktop() { return gDisplayCurrentMode == DisplayModeWindowed && gDesktopBits > 8; }
