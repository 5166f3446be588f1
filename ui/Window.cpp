// The window array: creation, closing, raising, finding and events.
#include "ui/Window.h"
#include "engine/GameFlags.h"
#include "render/Screen.h"
#include "ui/MouseInput.h"
#include "ui/GameSound.h"
#include "ui/TextInput.h"
#include "ui/Tool.h"
#include "ui/SoundIds.h"
#include <cstring>

// Windows are kept back to front; slots from gWindowNextSlot upward are free and zeroed.
Window gWindows[WindowCount];
Window* gWindowNextSlot = gWindows;
uint16_t gWidgetAnimationCounter;

namespace {

// Only windows that stick to neither end and lack NoAutoClose may be closed to make room.
bool Evictable(const Window& w) {
    return (w.flags & (WindowFlagsStick | WindowFlagNoAutoClose)) == 0;
}

// Slot for a new window of these flags (the windows from it upward move up one).
Window* SlotFor(uint16_t flags) {
    // Stick-to-front windows go at the very end; stick-to-back ones go just above the frontmost
    // stick-to-back window, or at slot 0; others go below the run of stick-to-front windows, so
    // with [back, normal, front] a new normal window takes slot 2 and the front one moves to 3.
    if (flags & WindowFlagStickToFront) return gWindowNextSlot;
    if (flags & WindowFlagStickToBack) {
        for (Window* w = gWindowNextSlot; w > gWindows;) {
            --w;
            if (w->flags & WindowFlagStickToBack) return w + 1;
        }
        return gWindows;
    }
    Window* slot = gWindowNextSlot;
    while (slot > gWindows && (slot[-1].flags & WindowFlagStickToFront)) --slot;
    return slot;
}
}  // namespace

int32_t WindowEventSend(Window& window, uint8_t event, WindowEventArgs& args) {
    // A window without a handler answers 0 to every event.
    if (!window.event) return 0;
    return window.event(window, event, args);
}

int32_t WindowEventSend(Window& window, uint8_t event) {
    WindowEventArgs args{};
    return WindowEventSend(window, event, args);
}

Window* WindowCreate(int16_t x, int16_t y, int16_t width, int16_t height, uint32_t classAndFlags,
                     WindowEventProc event, WindowPaintProc paint) {
    // The low byte of classAndFlags is the class; the 16 bits above it are the flags.
    const uint16_t flags = static_cast<uint16_t>(classAndFlags >> 8);
    // Make room by closing the backmost window that may go; when none may, refuse.
    while (gWindowNextSlot >= gWindows + WindowCount) {
        Window* victim = nullptr;
        for (Window* w = gWindows; w < gWindowNextSlot; w++) {
            if (Evictable(*w)) {
                victim = w;
                break;
            }
        }
        if (!victim) return nullptr;
        WindowClose(*victim);
    }

    Window* slot = SlotFor(flags);
    // Every window from the slot upward shifts one place, so pointers held to those windows now
    // point to different records.
    std::memmove(slot + 1, slot, static_cast<size_t>(gWindowNextSlot - slot) * sizeof(Window));
    gWindowNextSlot++;

    Window& w = *slot;
    // Zeroing leaves number 0, no widgets and empty masks until the caller sets them.
    std::memset(&w, 0, sizeof w);
    w.windowClass = static_cast<uint8_t>(classAndFlags & 0xFF);
    w.flags = flags;
    // Only windows that stick to neither end flash three times and play the open sound, panned by
    // their horizontal centre.
    if ((flags & WindowFlagsStick) == 0) {
        WindowFlashSet(w, 3);
        SoundPlayPanned(SoundWindowOpen, x + width / 2);
    }
    w.x = x;
    w.y = y;
    w.width = width;
    w.height = height;
    w.event = event;
    w.paint = paint;
    w.followedSprite = SpriteIndexNone;
    // The prepare call with a null target runs before the first invalidate.
    if (paint) paint(w, nullptr, -1);
    WindowInvalidate(&w);
    return &w;
}

void WindowClose(Window& window) {
    // Class and number are saved because the close handler may move or close windows; the window
    // is found again afterwards and nothing more happens if it is gone.
    const uint8_t cls = window.windowClass;
    const uint16_t number = window.number;
    WindowEventSend(window, WindowEventClose);
    Window* w = WindowFindByClass(cls, number);
    if (!w) return;
    // The viewport gets width 0 and is unlinked before the record is removed.
    if (w->viewport) {
        w->viewport->width = 0;
        w->viewport = nullptr;
    }
    WindowInvalidate(w);
    // Windows above shift down one slot, the freed last slot is zeroed, and the viewport list is
    // rebuilt for the new order.
    std::memmove(w, w + 1, static_cast<size_t>(gWindowNextSlot - (w + 1)) * sizeof(Window));
    gWindowNextSlot--;
    std::memset(gWindowNextSlot, 0, sizeof(Window));
    ViewportListRebuild();
}

void WindowCloseByClass(uint8_t windowClass, uint16_t number) {
    // Bit 7 closes every window of the class; otherwise only the first window with that number.
    const bool any = (windowClass & WindowClassAnyNumber) != 0;
    const uint8_t cls = windowClass & 0x7F;
    // Closing reorders the array: search again from the back after each close.
    for (int guard = 0; guard < WindowCount; guard++) {
        Window* match = nullptr;
        for (Window* w = gWindows; w < gWindowNextSlot; w++) {
            if (w->windowClass == cls && (any || w->number == number)) {
                match = w;
                break;
            }
        }
        if (!match) return;
        WindowClose(*match);
        // Without the any-number bit, at most one window is closed.
        if (!any) return;
    }
}

// Returns the backmost match; the pointer is valid only until the array next moves.
Window* WindowFindByClass(uint8_t windowClass, uint16_t number) {
    const bool any = (windowClass & WindowClassAnyNumber) != 0;
    const uint8_t cls = windowClass & 0x7F;
    for (Window* w = gWindows; w < gWindowNextSlot; w++) {
        if (w->windowClass == cls && (any || w->number == number)) return w;
    }
    return nullptr;
}

void WindowBringToFront(Window& window) {
    // Windows that stick to either end never change place.
    if (window.flags & WindowFlagsStick) return;
    Window* target = gWindowNextSlot;
    while (target > gWindows && (target[-1].flags & WindowFlagStickToFront)) --target;
    Window* w = &window;
    // The window moves to the slot just below the stick-to-front run, and the windows between
    // slide down one.
    if (target - 1 > w) {
        // Move it up to just below the front run; those in between move down.
        Window moving = *w;
        std::memmove(w, w + 1, static_cast<size_t>(target - 1 - w) * sizeof(Window));
        w = target - 1;
        *w = moving;
        WindowInvalidate(w);
    }
    // A window whose right edge is left of x 20 is pushed right until that edge is at 20; x -150
    // with width 100 shifts by 70 to x -80, and its viewport moves with it.
    if (w->x + w->width < 20) {
        const int16_t shift = static_cast<int16_t>(20 - (w->x + w->width));
        w->x += shift;
        if (w->viewport) w->viewport->screenX += shift;
        WindowInvalidate(w);
    }
}

Window* WindowBringToFrontByClass(uint8_t windowClass, uint16_t number) {
    Window* w = WindowFindByClass(windowClass, number);
    if (!w) return nullptr;
    WindowFlashSet(*w, 3);
    WindowInvalidate(w);
    const uint8_t cls = w->windowClass;
    const uint16_t n = w->number;
    WindowBringToFront(*w);
    // Raising moves the record, so the window is looked up again for the pointer returned.
    return WindowFindByClass(cls, n);
}

int WindowFindWidgetAtPoint(Window& window, int32_t x, int32_t y) {
    // The prepare paint runs first so the widget list and disabled mask are current.
    if (window.paint) window.paint(window, nullptr, -1);
    if (!window.widgets) return -1;
    int found = -1;
    for (int i = 0; window.widgets[i].type != WidgetListEnd; i++) {
        const Widget& wd = window.widgets[i];
        if (wd.type == WidgetEmpty) continue;
        // Disabled widgets are never hit; only the first 32 can be disabled.
        if (i < 32 && (window.disabledWidgets & (1u << i))) continue;
        if (x < window.x + wd.left || x > window.x + wd.right) continue;
        if (y < window.y + wd.top || y > window.y + wd.bottom) continue;
        // The loop keeps going, so the last matching widget in list order wins over earlier
        // overlapping ones.
        found = i;
    }
    // A hit on a drop-down box is reported as the widget after it.
    if (found >= 0 && window.widgets[found].type == WidgetDropdownBox) found++;
    return found;
}

Window* WindowFindAtPoint(int32_t x, int32_t y) {
    // From the front: right and bottom edges are exclusive, and a no-background window counts only
    // where one of its widgets is.
    for (int restart = 0; restart <= WindowCount; restart++) {
        Window* hit = nullptr;
        for (Window* w = gWindowNextSlot; w > gWindows;) {
            --w;
            if (x < w->x || x >= w->x + w->width || y < w->y || y >= w->y + w->height) continue;
            if ((w->flags & WindowFlagNoBackground) && WindowFindWidgetAtPoint(*w, x, y) < 0) continue;
            hit = w;
            break;
        }
        if (!hit) return nullptr;
        const uint8_t cls = hit->windowClass;
        const uint16_t number = hit->number;
        // The update event may close the hit window; if it is gone, the search starts again, at
        // most WindowCount + 1 times.
        WindowEventSend(*hit, WindowEventUpdate);
        if (Window* again = WindowFindByClass(cls, number)) return again;
    }
    return nullptr;
}

void WindowInvalidate(const Window* window) {
    if (!window) return;
    // Right and bottom are exclusive, one past the window's last pixel.
    ScreenInvalidateRect(window->x, window->y, window->x + window->width, window->y + window->height);
}

void WindowInvalidateWidget(const Window& w, int widget) {
    if (!w.widgets || widget < 0) return;
    const Widget& wd = w.widgets[widget];
    if (wd.left == -2) return;
    // Widget bounds are inclusive, hence the + 1 on right and bottom.
    ScreenInvalidateRect(w.x + wd.left, w.y + wd.top, w.x + wd.right + 1, w.y + wd.bottom + 1);
}

void WindowInvalidateByClass(uint8_t windowClass, uint16_t number, int widget) {
    // The class is in the low 6 bits; bit 7 limits the redraw to one widget and bit 6 matches
    // every number.
    const bool widgetOnly = (windowClass & WindowClassWidget) != 0;
    const bool whole = (windowClass & WindowClassWhole) != 0;
    const uint8_t cls = windowClass & 0x3F;
    for (Window* w = gWindows; w < gWindowNextSlot; w++) {
        if (w->windowClass != cls || (!whole && w->number != number)) continue;
        if (widgetOnly)
            WindowInvalidateWidget(*w, widget);
        else
            WindowInvalidate(w);
    }
}

void WindowSetDisabledWidgets(Window& window, uint32_t mask) {
    // The XOR leaves set only the bits that changed, so just those widgets are redrawn.
    const uint32_t changed = window.disabledWidgets ^ mask;
    if (!changed) return;
    window.disabledWidgets = mask;
    for (int i = 0; i < 32; i++) {
        if (changed & (1u << i)) WindowInvalidateWidget(window, i);
    }
}


void WindowManagerReset() {
    // The colour table is rebuilt before the state is cleared.
    InterfaceColourTableBuild();
    WindowManagerStateReset();
}

void WindowManagerStateReset() {
    // Windows are dropped here without close events.
    std::memset(gWindows, 0, sizeof gWindows);
    gWindowNextSlot = gWindows;
    gWidgetAnimationCounter = 0;
    ViewportsReset();
    gInputFlags = 0;
    gInputState = InputStateReset;
    gPressedWindowClass = 0xFF;
    gTooltipCooldownMs = TooltipCooldownLongAgo;
    gMapSelection.flags = 0;
    gStaffPatrolHighlight = 0xFFFF;
    TextInputEnd();
}

// Sends an event to every window from the front. A window that closes or
// moves the others makes the walk go on from the next slot down.
static void WindowsSendFrontToBack(uint8_t event) {
    for (Window* w = gWindowNextSlot; w > gWindows;) {
        --w;
        if (w >= gWindowNextSlot) continue;
        WindowEventSend(*w, event);
    }
}

// The animation counter and tooltip cooldown advance before the tick events; text input is polled
// after them.
void WindowTickAll() {
    gWidgetAnimationCounter++;
    TooltipCooldownAdvance(gFrameDeltaMs);
    WindowsSendFrontToBack(WindowEventTick);
    TextInputPoll();
}

void WindowsPeriodic() { WindowsSendFrontToBack(WindowEventPeriodic); }

void WindowsUpdateFrame() {
    // While paused the animation counter still advances here.
    if (gPauseFlags) gWidgetAnimationCounter++;
    for (Window* w = gWindowNextSlot; w > gWindows;) {
        --w;
        if (w >= gWindowNextSlot) continue;
        // Scroll sizes are measured before each window's update event.
        WindowUpdateScrollSizes(*w);
        WindowEventSend(*w, WindowEventUpdate);
    }
}

void WindowsKeepOnScreen() {
    int n = 0;
    for (Window* w = gWindows; w < gWindowNextSlot; w++) {
        // A window counts as off screen when its x or y lies within 10 px of the far edge or
        // beyond; stick windows get 34 px more vertical leeway.
        const int yLimit = (w->flags & WindowFlagsStick) ? w->y + 10 - 34 : w->y + 10;
        if (w->x + 10 < gScreenSize.width && yLimit < gScreenSize.height) continue;
        n++;
        // The n-th window moved goes to (8n, 8n + 30), so the second lands at (16, 46), and its
        // viewport is shifted by the same amount.
        const int16_t nx = static_cast<int16_t>(8 * n), ny = static_cast<int16_t>(8 * n + 30);
        if (w->viewport) {
            w->viewport->screenX += nx - w->x;
            w->viewport->screenY += ny - w->y;
        }
        w->x = nx;
        w->y = ny;
    }
}

void WindowPushOthersAside(const Window& window) {
    const int right = window.x + window.width;
    for (Window* w = gWindows; w < gWindowNextSlot; w++) {
        if (w == &window || (w->flags & WindowFlagsStick)) continue;
        if (w->x >= right || window.x >= w->x + w->width || w->y >= window.y + window.height ||
            window.y >= w->y + w->height)
            continue;
        WindowInvalidate(w);
        // Overlapping windows are moved so their left edge is 3 px past this window's right edge,
        // unless that edge is within 13 px of the screen's right, when they are only redrawn; a
        // right edge of 300 moves them to x 303.
        if (right + 13 >= gScreenSize.width) continue;
        const int16_t shift = static_cast<int16_t>(right + 3 - w->x);
        w->x += shift;
        if (w->viewport) w->viewport->screenX += shift;
        WindowInvalidate(w);
    }
}

bool DrawTargetClip(const DrawTarget& target, int32_t left, int32_t width, int32_t top, int32_t height,
                    DrawTarget& out) {
    // Intersection of the target with the requested rectangle, whose right and bottom are
    // exclusive.
    const int32_t l = left > target.x ? left : target.x;
    const int32_t t = top > target.y ? top : target.y;
    const int32_t r = (left + width < target.x + target.width) ? left + width : target.x + target.width;
    const int32_t b = (top + height < target.y + target.height) ? top + height : target.y + target.height;
    if (l >= r || t >= b) return false;
    out = target;
    // Bits are advanced to the first kept pixel, and the new origin is that pixel's offset within
    // the requested rectangle: left -10 on a target at x 0 gives out.x 10.
    out.bits = target.bits + (l - target.x) + static_cast<ptrdiff_t>(t - target.y) * DrawTargetStride(target);
    out.x = static_cast<int16_t>(l - left);
    out.y = static_cast<int16_t>(t - top);
    out.width = static_cast<uint16_t>(r - l);
    out.height = static_cast<uint16_t>(b - t);
    // lineSkip is the stride less the new width, so each row still ends where the parent's row
    // does; zoom is reset to 0.
    out.lineSkip = static_cast<uint16_t>(DrawTargetStride(target) - out.width);
    out.zoom = 0;
    return true;
}
