// Keeping the game's screen in step with the platform, and setting the
// player's display option with its fallbacks.
#include "render/Screen.h"
#include "engine/Settings.h"
#include "render/DisplayHooks.h"
#include "render/Overlays.h"
#include "render/Palette.h"
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include <algorithm>

// Can be swapped for another setter; a non-zero return means the mode was set.
int (*gDisplayModeSetter)(uint32_t mode) = DisplaySetMode;
DisplayHooks gDisplayHooks;

namespace {
// Settings 1-3 are full screen and map to consecutive modes from DisplayModeFullScreen640x480;
// setting 0 is windowed.
bool FullScreenSetting(uint8_t s) { return s >= 1 && s <= 3; }

uint32_t ModeOfSetting(uint8_t s) {
    return s == 0 ? DisplayModeWindowed : DisplayModeFullScreen640x480 + (s - 1);
}
}  // namespace

bool DisplayModeApply(uint8_t setting) {
    gScreenFrameCounter = 0;
    if (setting > 3) setting = 0;
    // Step down 3 -> 2 -> 1 -> 0; the window failing tries 640 x 480 last.
    bool lastAttempt = false;
    // For example, setting 2 failing tries 1 and then 0. If 0 fails, 1 is tried once more and its
    // result is returned without saving. displayMode keeps the last setting tried.
    for (;;) {
        gGameSettings.displayMode = setting;
        const bool ok = gDisplayModeSetter(ModeOfSetting(setting)) != 0;
        if (lastAttempt) return ok;
        if (ok) {
            SettingsSave();
            return true;
        }
        if (setting == 0) {
            setting = 1;
            lastAttempt = true;
        } else {
            setting--;
        }
    }
}

void DisplaySync() {
    const uint8_t setting = gGameSettings.displayMode;
    // When minimised, or inactive while full screen, drawing stops and nothing else is updated.
    if (gWindowStateFlags.minimised || (!gWindowStateFlags.active && FullScreenSetting(setting))) {
        gDrawingEnabled = 0;
        return;
    }
    if (gWindowStateFlags.displayChanged) {
        // Hooks run in this order: begin before the mode change, end after the palette loads.
        if (gDisplayHooks.modeChangeBegin) gDisplayHooks.modeChangeBegin();
        DisplayModeApply(gGameSettings.displayMode);
        PaletteLoad();
        if (gDisplayHooks.modeChangeEnd) gDisplayHooks.modeChangeEnd();
        ScreenInvalidateAll();
        gWindowStateFlags.displayChanged = 0;
        RainUndoForget();
    }
    const ScreenBufferInfo& b = gScreenBuffer;
    gScreenDrawTarget = DrawTarget{b.pixels, 0, 0, b.width, b.height,
                                   static_cast<uint16_t>(b.pitch > b.width ? b.pitch - b.width : 0), 0};
    if (gClientWidth <= 0 || !b.pixels) {
        gDrawingEnabled = 0;
        return;
    }
    // If nothing changed and drawing is already on, the dirty grid and window layout are kept.
    if (b.width == gBufferSize.width && b.height == gBufferSize.height && gClientWidth == gClientSize.width &&
        gClientHeight == gClientSize.height && gDrawingEnabled)
        return;
    gDrawingEnabled = 1;
    gBufferSize = {b.width, b.height};
    gClientSize = {static_cast<uint16_t>(gClientWidth), static_cast<uint16_t>(std::max(gClientHeight, 0))};
    // The screen size is the smaller of buffer and client on each axis.
    gScreenSize = {std::min(gBufferSize.width, gClientSize.width), std::min(gBufferSize.height, gClientSize.height)};
    DirtyGridLayout(b.width, b.height);
    if (gDisplayHooks.screenResized) gDisplayHooks.screenResized(gScreenSize.width, gScreenSize.height);
}
