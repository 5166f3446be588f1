// The tutorial's hand: the recording game's frames with the pointer where
// a player's mouse would be, its clicks and its right-button drags.
#include "datagen/DatagenTutorialHand.h"
#include "engine/ViewRotation.h"
#include "game/GameFrame.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "zpk/InputDevices.h"
#include "zpk/InputQueues.h"
#include "zpk/Shell.h"
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr uint32_t FrameMs = 31;     // what a recorded frame counts as
constexpr int32_t GlidePerFrame = 12;  // px: a calm move across the screen in a second and a half
constexpr int GlideFramesMin = 4, GlideFramesMax = 45;
constexpr int PressFrames = 3;      // a click's button is held about a tenth of a second
constexpr int32_t DragPerFrame = 8;  // px of mouse motion a frame while dragging the view
constexpr int32_t MapMargin = 12;   // px kept clear of the view's edges

uint32_t sNow = 100000;
uint32_t ClockNow() { return sNow; }
void ClockWait(uint32_t start, uint32_t length) {
    if (sNow - start < length) sNow = start + length;
}
const FrameClock HandClock = {ClockNow, ClockWait};

int32_t sX = 320, sY = 240;
uint32_t sFrames;
MouseDeviceData sDevice;  // what the mouse device reports while the view is dragged

// One game frame with the pointer at the hand, the button messages given.
void Frame(std::initializer_list<uint32_t> messages = {}) {
    gMousePosition = {sX, sY};
    gClickPosition = {sX, sY};
    for (uint32_t m : messages) MouseEventPush(m);
    MouseStatePoll();
    sNow += FrameMs;
    GameFrame();
    ++sFrames;
}

// Moves the pointer to (x, y) about perFrame px a frame, eased in and out
// as a hand starts and stops.
void Glide(int32_t x, int32_t y, int32_t perFrame) {
    const int32_t x0 = sX, y0 = sY, dx = x - x0, dy = y - y0;
    const int32_t distance = static_cast<int32_t>(std::lround(std::hypot(dx, dy)));
    if (distance == 0) return;
    int frames = distance / perFrame;
    frames = frames < GlideFramesMin ? GlideFramesMin : frames > GlideFramesMax ? GlideFramesMax : frames;
    // Eased in and out, as a hand starts and stops: t * t * (3 - 2t).
    const int64_t n = frames, cube = n * n * n;
    for (int64_t i = 1; i <= n; ++i) {
        const int64_t eased = i * i * (3 * n - 2 * i);
        sX = x0 + static_cast<int32_t>(dx * eased / cube);
        sY = y0 + static_cast<int32_t>(dy * eased / cube);
        Frame();
    }
}

}  // namespace

void HandStart() {
    sNow = 100000;
    sX = 320;
    sY = 240;
    sFrames = 0;
    sDevice = {};
    gInputDeviceHooks = {};
    gInputDeviceHooks.systemCreate = [] { return true; };
    gInputDeviceHooks.mouseCreate = [] { return true; };
    gInputDeviceHooks.mouseAcquire = [] { return true; };
    gInputDeviceHooks.mouseRead = [](MouseDeviceData* d) -> int32_t {
        *d = sDevice;
        sDevice.motionX = sDevice.motionY = 0;
        return InputDeviceOk;
    };
    gMainWindow = 1;
    InputDevicesStart();
    MouseEventQueueClear();
    GameFrameClockSet(&HandClock);
}

void HandStop() {
    InputDevicesStop();
    gInputDeviceHooks = {};
    GameFrameClockSet(nullptr);
}

void HandFirstFrame() { Frame(); }

void HandRest(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

void HandMoveTo(int32_t x, int32_t y) { Glide(x, y, GlidePerFrame); }

void HandClick() {
    Frame({MouseLeftDown});
    HandRest(PressFrames - 1);
    Frame({MouseLeftUp});
}

void HandClickAt(int32_t x, int32_t y, int hover) {
    HandMoveTo(x, y);
    HandRest(hover);
    HandClick();
    HandRest(6);
}

void HandDragTo(int32_t x, int32_t y) {
    Frame({MouseLeftDown});
    Glide(x, y, DragPerFrame);
    HandRest(PressFrames);
    Frame({MouseLeftUp});
    HandRest(6);
}

void HandDragView(int32_t dx, int32_t dy) {
    sDevice.buttons[1] = 0x80;
    Frame({MouseRightDown});
    int32_t doneX = 0, doneY = 0;
    const int32_t longest = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    const int32_t steps = (longest + DragPerFrame - 1) / DragPerFrame;
    for (int32_t i = 1; i <= steps; ++i) {
        const int32_t toX = dx * i / steps, toY = dy * i / steps;
        sDevice.motionX = toX - doneX;
        sDevice.motionY = toY - doneY;
        doneX = toX;
        doneY = toY;
        Frame();
    }
    sDevice = {};
    Frame({MouseRightUp});
    HandRest(2);
}

int32_t HandX() { return sX; }
int32_t HandY() { return sY; }
uint32_t HandFrames() { return sFrames; }

bool HandWidgetPoint(uint8_t windowClass, uint16_t number, int widget, int32_t* x, int32_t* y) {
    const Window* w = WindowFindByClass(windowClass, number);
    if (w == nullptr || w->widgets == nullptr) return false;
    const Widget& wd = w->widgets[widget];
    *x = w->x + (wd.left + wd.right) / 2;
    *y = w->y + (wd.top + wd.bottom) / 2;
    return true;
}

bool HandClickWidget(uint8_t windowClass, uint16_t number, int widget, int hover) {
    int32_t x, y;
    if (!HandWidgetPoint(windowClass, number, widget, &x, &y)) return false;
    HandClickAt(x, y, hover);
    return true;
}

bool HandMapPoint(int32_t x, int32_t y, int32_t z, int32_t* sx, int32_t* sy) {
    const Window* main = WindowFindByClass(WindowClassMainView, 0);
    if (main == nullptr || main->viewport == nullptr) return false;
    const Viewport& v = *main->viewport;
    const ViewPoint p = ViewProject(x, y, z, gViewRotation);
    *sx = v.screenX + ((p.x - v.viewX) >> v.zoom);
    *sy = v.screenY + ((p.y - v.viewY) >> v.zoom);
    if (*sx < v.screenX + MapMargin || *sy < v.screenY + MapMargin || *sx >= v.screenX + v.width - MapMargin ||
        *sy >= v.screenY + v.height - MapMargin)
        return false;
    const Window* over = WindowFindAtPoint(*sx, *sy);
    return over != nullptr && over->windowClass == WindowClassMainView;
}
