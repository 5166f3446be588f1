// What the screen asks of the layers above it when the display changes: null
// entries do nothing (tools and tests that run without the game).
#pragma once
#include <cstdint>

struct OverlayWindow;
struct DisplayHooks {
    // Around a display mode change: text entry and sound stop before, sound starts after.
    void (*modeChangeBegin)();
    void (*modeChangeEnd)();
    // The screen has a new size: the windows fit it.
    void (*screenResized)(int32_t width, int32_t height);
    // The open windows from back to front, at most max; the count.
    int (*overlayWindows)(OverlayWindow* windows, int max);
};
extern DisplayHooks gDisplayHooks;
