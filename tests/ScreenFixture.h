// A small screen in memory with the window manager reset over it, and test
// windows that paint a known picture.
#pragma once
#include "render/DrawRect.h"
#include "ui/ScreenRefresh.h"
#include "ui/Window.h"
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

// Pixels each window class was asked to paint.
inline int gTestPainted[64];

struct ScreenFixture {
    std::vector<uint8_t> pixels;
    int width, height;

    ScreenFixture(int w, int h) : pixels((size_t)w * h, 0), width(w), height(h) {
        gScreenDrawTarget = DrawTarget{pixels.data(), 0, 0, (uint16_t)w, (uint16_t)h, 0, 0};
        gScreenClipTarget = gScreenDrawTarget;
        gScreenSize = gClientSize = gBufferSize = {(uint16_t)w, (uint16_t)h};
        gClientWidth = w;
        gClientHeight = h;
        DirtyGridLayout(w, h);
        std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
        gDrawingEnabled = 1;
        gViewRotation = 0;
        gPeriodicTimerMs = 0;
        gScreenFrameCounter = 0;
        WindowManagerReset();
        std::memset(gTestPainted, 0, sizeof gTestPainted);
    }
    ~ScreenFixture() {
        WindowManagerReset();
        gScreenDrawTarget = gScreenClipTarget = DrawTarget{};
        gScreenSize = gClientSize = gBufferSize = {0, 0};
        gDrawingEnabled = 0;
    }
    uint8_t At(int x, int y) const { return pixels[(size_t)y * width + x]; }
    bool Dirty(int column, int row) const { return gDirtyGrid[row * gDirtyGridColumns + column] != 0; }
    int DirtyCount() const {
        int n = 0;
        for (int i = 0; i < gDirtyGridColumns * gDirtyGridRows; i++) n += gDirtyGrid[i] != 0;
        return n;
    }
};

// Paints its own rectangle, as far as it lies in the target, in the colour
// kept in class variable 0.
inline void SolidPaint(Window& w, const DrawTarget* t, int) {
    if (!t) return;
    const int l = std::max<int>(t->x, w.x), r = std::min<int>(t->x + t->width, w.x + w.width);
    const int top = std::max<int>(t->y, w.y), b = std::min<int>(t->y + t->height, w.y + w.height);
    if (l >= r || top >= b) return;
    DrawFillRect(*t, (int16_t)l, (int16_t)(r - 1), (int16_t)top, (int16_t)(b - 1), w.classVariables[0]);
    gTestPainted[w.windowClass] += (r - l) * (b - top);
}

// Every event a test window received: (class, event).
inline std::vector<std::pair<uint8_t, uint8_t>> gTestEvents;
inline int32_t RecordingEvent(Window& w, uint8_t event, WindowEventArgs&) {
    gTestEvents.push_back({w.windowClass, event});
    return 0;
}

inline Window* TestWindowOpen(uint8_t cls, uint16_t flags, int x, int y, int w, int h, uint8_t colour = 0) {
    Window* win = WindowCreate((int16_t)x, (int16_t)y, (int16_t)w, (int16_t)h, (uint32_t)cls | ((uint32_t)flags << 8),
                               RecordingEvent, SolidPaint);
    if (win) win->classVariables[0] = colour;
    return win;
}
