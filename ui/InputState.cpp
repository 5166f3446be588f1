// The mouse state machine: one handler per InputState, run for each action.
#include "ui/MouseInput.h"
#include "ui/Dropdown.h"
#include "ui/GameSound.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "engine/GameFlags.h"
#include "engine/InputRecord.h"
#include "render/Screen.h"
#include "zpk/InputDevices.h"
#include "ui/SoundIds.h"

uint8_t gInputState;
uint32_t gInputFlags;
// 0xFF while no widget is pressed.
uint8_t gPressedWindowClass = 0xFF;
uint16_t gPressedWindowNumber;
int32_t gPressedWidgetIndex;
// 0 stops hold repeats; a press sets it to 1.
uint16_t gHoldRepeatCounter;
InputDragTarget gDragTarget;
// Milliseconds of a right-button drag, saturating at 0xFFFF; any motion sets it to DragMovedMs so
// the release is not taken as a click.
uint16_t gDragTimerMs;
int32_t gScrollPressedPart;
int32_t gScrollPressedArea;

// The tooltip step of the Normal state (Tooltip.cpp).
void TooltipStep(Window* window, int widget, int32_t x, int32_t y);

namespace {
// The resize grip is the frame's bottom-right 19 by 19 px.
constexpr int ResizeGripSize = 19;
// A right release at or under 500 ms with no motion is a click.
constexpr uint16_t DragClickMaxMs = 500;
constexpr uint16_t DragMovedMs = 1000;
// Hold repeats fire when the counter reaches 16, then at 20, 24 and so on.
constexpr int HoldRepeatFirst = 16;
constexpr int HoldRepeatEvery = 4;
// Distinct from -1, which picks the pressed widget itself rather than an item.
constexpr int32_t NoChoice = -2;

// Where the tool last saw the pointer during a press in a view: a release
// elsewhere (the whole move fell between two frames) is a move first.
int32_t sPressPointerX, sPressPointerY;

struct Target {
    Window* window;
    int widget;
};

Target Under(int32_t x, int32_t y) {
    Target t{WindowFindAtPoint(x, y), -1};
    if (t.window) t.widget = WindowFindWidgetAtPoint(*t.window, x, y);
    return t;
}

// Only widgets 0 to 31 are in the mask; higher ones are never disabled here.
bool Disabled(const Window& w, int widget) { return widget < 32 && (w.disabledWidgets & (1u << widget)); }

// Screen x of the widget's centre, used to pan click sounds.
int32_t WidgetCentreX(const Window& w, int widget) {
    const Widget& wd = w.widgets[widget];
    return w.x + (wd.left + wd.right) / 2;
}

Window* PressedWindow() { return WindowFindByClass(gPressedWindowClass, gPressedWindowNumber); }
Window* DragWindow() { return WindowFindByClass(gDragTarget.windowClass, gDragTarget.windowNumber); }

bool IsPressedWidget(const Target& t) {
    return t.window && t.window->windowClass == gPressedWindowClass && t.window->number == gPressedWindowNumber &&
           t.widget == gPressedWidgetIndex && !Disabled(*t.window, t.widget);
}

// Restarts the hover time for the new owner.
void TooltipOwnerSet(uint8_t cls, uint16_t number, int32_t widget) {
    gTooltip.hoverMs = 0;
    gTooltip.ownerClass = cls;
    gTooltip.ownerNumber = number;
    gTooltip.ownerWidget = widget;
}

void DragRemember(const Window& w, int widget, int32_t x, int32_t y) {
    gDragTarget.windowClass = w.windowClass;
    gDragTarget.windowNumber = w.number;
    gDragTarget.widget = widget;
    gDragTarget.x = x;
    gDragTarget.y = y;
}

// Coordinates are truncated to 16 bits in the event.
void SendWidgetEvent(Window& w, uint8_t event, int widget, int32_t x = 0, int32_t y = 0, int32_t value = 0) {
    WindowEventArgs a{};
    a.widget = static_cast<int16_t>(widget);
    a.x = static_cast<int16_t>(x);
    a.y = static_cast<int16_t>(y);
    a.value = value;
    WindowEventSend(w, event, a);
}

// Null unless a tool is active and its window still exists.
Window* ToolOwner() {
    if (!(gInputFlags & InputFlagToolActive)) return nullptr;
    return WindowFindByClass(gActiveTool.windowClass, gActiveTool.windowNumber);
}

void DragTimerAdd() {
    // Saturating add, e.g. 65000 + 1000 gives 65535, not a wrapped value.
    const uint32_t t = gDragTimerMs + gFrameDeltaMs;
    gDragTimerMs = static_cast<uint16_t>(t > 0xFFFF ? 0xFFFF : t);
}

// --- Normal -------------------------------------------------------------

void NormalLeftDown(int32_t x, int32_t y) {
    // A left press first closes any error window and tooltip.
    WindowCloseByClass(WindowClassError | WindowClassAnyNumber, 0);
    WindowCloseByClass(WindowClassTooltip | WindowClassAnyNumber, 0);
    Window* w = WindowFindAtPoint(x, y);
    if (!w) return;
    const uint8_t cls = w->windowClass;
    const uint16_t number = w->number;
    // Bringing to front may change the window list, so the window is found again by class and
    // number.
    WindowBringToFront(*w);
    w = WindowFindByClass(cls, number);
    if (!w) return;
    const int widget = WindowFindWidgetAtPoint(*w, x, y);
    if (widget < 0) return;
    const Widget& wd = w->widgets[widget];
    // Captions move, the frame's grip resizes, views and scroll views take the press; everything
    // else is treated as a button below.
    switch (wd.type) {
    case WidgetCaption:
        gInputState = InputStateWindowMoving;
        DragRemember(*w, widget, x, y);
        return;
    case WidgetFrame:
        if (!(w->flags & WindowFlagResizable)) return;
        // Both coordinates must be in the grip, e.g. a window at x 100 with width 200 needs x >=
        // 281.
        if (x < w->x + w->width - ResizeGripSize || y < w->y + w->height - ResizeGripSize) return;
        gInputState = InputStateWindowResizing;
        DragRemember(*w, widget, x, y);
        return;
    case WidgetViewport:
        gInputState = InputStateViewportPressed;
        DragRemember(*w, widget, x, y);
        sPressPointerX = x;
        sPressPointerY = y;
        // With a tool active, the press goes to the tool owner and PressToTool stops the release
        // from becoming a plain click.
        if (Window* owner = ToolOwner()) {
            SendWidgetEvent(*owner, WindowEventToolDown, gActiveTool.widget, x, y);
            gInputFlags |= InputFlagPressToTool;
        }
        return;
    case WidgetScrollView: {
        gInputState = InputStateScrollViewPressed;
        DragRemember(*w, widget, x, y);
        // The window hears the press; it may be gone afterwards.
        const ScrollHit hit = WindowScrollPress(*w, widget, x, y);
        gScrollPressedPart = hit.part;
        gScrollPressedArea = hit.scrollArea;
        gDragTarget.scrollIndex = static_cast<uint8_t>(hit.scrollArea);
        return;
    }
    default:
        break;
    }
    // Widgets 0 to 31 also need their enabled bit; higher ones are not checked.
    if (widget < 32 && !(w->enabledWidgets & (1u << widget))) return;
    if (Disabled(*w, widget)) return;
    SoundPlayPanned(SoundClickDown, WidgetCentreX(*w, widget));
    gPressedWindowClass = w->windowClass;
    gPressedWindowNumber = w->number;
    gPressedWidgetIndex = widget;
    gInputFlags |= InputFlagWidgetHeld;
    gInputState = InputStateWidgetPressed;
    // 1 starts the hold-repeat count; Release and moves off the widget set it back to 0.
    gHoldRepeatCounter = 1;
    WindowInvalidateWidget(*w, widget);
    SendWidgetEvent(*w, WindowEventMouseDown, widget);
}

void CaptureStart(const Window& w, int widget, int32_t x, int32_t y) {
    DragRemember(w, widget, x, y);
    // The timer restarts so the release can tell a click from a drag.
    gDragTimerMs = 0;
    MouseCaptureBegin();
    gInputFlags |= InputFlagCaptured;
}

void NormalRightDown(int32_t x, int32_t y) {
    // Unlike the left press, error windows stay open.
    WindowCloseByClass(WindowClassTooltip | WindowClassAnyNumber, 0);
    Window* w = WindowFindAtPoint(x, y);
    if (!w) return;
    const uint8_t cls = w->windowClass;
    const uint16_t number = w->number;
    WindowBringToFront(*w);
    w = WindowFindByClass(cls, number);
    if (!w) return;
    const int widget = WindowFindWidgetAtPoint(*w, x, y);
    if (widget < 0) return;
    const uint8_t type = w->widgets[widget].type;
    if (type == WidgetScrollView) {
        gInputState = InputStateScrollViewDragging;
        CaptureStart(*w, widget, x, y);
        gDragTarget.scrollIndex = static_cast<uint8_t>(WindowScrollAreaOf(*w, widget));
    } else if (type == WidgetViewport && !GameTitleMode()) {
        w->flags &= ~WindowFlagScrollingToTarget;
        gInputState = InputStateViewportDragging;
        CaptureStart(*w, widget, x, y);
    }
}

void StateNormal(uint8_t action, int32_t x, int32_t y) {
    switch (action) {
    case MouseActionMove: {
        Target t = Under(x, y);
        // A move over a scroll view's content tells the window first; the window may close,
        // leaving the tooltip step with no target.
        if (t.window && t.widget >= 0 && t.window->widgets[t.widget].type == WidgetScrollView) {
            const ScrollHit hit = WindowScrollGetPart(*t.window, t.widget, x, y);
            if (hit.part == ScrollPartContent) {
                const uint8_t cls = t.window->windowClass;
                const uint16_t number = t.window->number;
                SendWidgetEvent(*t.window, WindowEventScrollMouseOver, t.widget, hit.x, hit.y,
                                hit.scrollArea);
                t.window = WindowFindByClass(cls, number);
                if (!t.window) t.widget = -1;
            }
        }
        TooltipStep(t.window, t.widget, x, y);
        return;
    }
    case MouseActionLeftDown: NormalLeftDown(x, y); return;
    case MouseActionRightDown: NormalRightDown(x, y); return;
    default: return;
    }
}

void StateReset(uint8_t action, int32_t x, int32_t y) {
    // The tooltip is re-anchored at the pointer with no owner, PressToTool cleared, and the action
    // then handled as in Normal.
    gTooltip.refX = gPointerX;
    gTooltip.refY = gPointerY;
    TooltipOwnerSet(0xFF, 0, 0);
    gInputState = InputStateNormal;
    gInputFlags &= ~InputFlagPressToTool;
    StateNormal(action, x, y);
}

// --- Pressed widgets and the drop-down ----------------------------------

void Release(int32_t x, int32_t y) {
    // The release sound pans to the widget under the pointer, or to the pointer's x when none.
    const Target t = Under(x, y);
    SoundPlayPanned(SoundClickUp, t.window && t.widget >= 0 ? WidgetCentreX(*t.window, t.widget) : x);
    gInputState = InputStateNormal;
    TooltipOwnerSet(gPressedWindowClass, gPressedWindowNumber, gPressedWidgetIndex);
    Window* pressed = PressedWindow();
    if (!pressed) return;
    // Only a release over the same enabled widget sends MouseUp; otherwise the widget's held look
    // is cleared and no event goes out.
    if (IsPressedWidget(t)) {
        WindowInvalidateWidget(*pressed, gPressedWidgetIndex);
        SendWidgetEvent(*pressed, WindowEventMouseUp, gPressedWidgetIndex);
        return;
    }
    gHoldRepeatCounter = 0;
    gInputFlags &= ~InputFlagWidgetHeld;
    WindowInvalidateWidget(*pressed, gPressedWidgetIndex);
}

// The selectable item under the point, or -1.
int DropdownItemAt(const Window& menu, int32_t x, int32_t y) {
    // Items start 6 px below the top, 10 px each, e.g. y = menu.y + 27 gives dy 21 and item 2; the
    // stay-open bit is masked out, and disabled items or separators give -1.
    if (x < menu.x || x >= menu.x + menu.width) return -1;
    const int32_t dy = y - menu.y - 6;
    if (dy < 0) return -1;
    const int32_t item = dy / 10;
    const int count = gDropdownMenu.itemCount & ~DropdownStayOpen;
    if (item >= count || item >= DropdownItemsMax) return -1;
    if (gDropdownMenu.disabled & (1u << item)) return -1;
    if (gDropdownMenu.items[item] == 0) return -1;
    return item;
}

void DropdownClose() { WindowCloseByClass(WindowClassDropdown | WindowClassAnyNumber, 0); }

void DropdownChoose(int32_t item) {
    // The menu is closed before the owner hears the choice, and the owner is found again because
    // closing may change the window list.
    Window* owner = PressedWindow();
    if (!owner) {
        DropdownClose();
        return;
    }
    const uint8_t cls = owner->windowClass;
    const uint16_t number = owner->number;
    DropdownClose();
    owner = WindowFindByClass(cls, number);
    if (!owner) return;
    gInputFlags &= ~InputFlagWidgetHeld;
    WindowInvalidateWidget(*owner, gPressedWidgetIndex);
    gInputState = InputStateNormal;
    TooltipOwnerSet(cls, number, gPressedWidgetIndex);
    // The item goes in the event value; -1 means the owner's own widget was clicked.
    SendWidgetEvent(*owner, WindowEventDropdownSelect, gPressedWidgetIndex, 0, 0, item);
    DropdownClose();
}

void DropdownChoice(int32_t x, int32_t y) {
    // Over the menu, a selectable item is chosen and anything else closes the menu; over the
    // pressed widget, a stay-open menu ignores its first release and later ones choose -1;
    // elsewhere the menu closes. Release always runs afterwards.
    const Target t = Under(x, y);
    int32_t choice = NoChoice;
    if (t.window && t.window->windowClass == WindowClassDropdown) {
        const int item = DropdownItemAt(*t.window, x, y);
        if (item >= 0)
            choice = item;
        else
            DropdownClose();
    } else if (IsPressedWidget(t)) {
        if (gInputFlags & InputFlagDropdownStayOpen) {
            const bool had = (gInputFlags & InputFlagDropdownFirstRelease) != 0;
            gInputFlags |= InputFlagDropdownFirstRelease;
            if (!had) return;  // the release of the press that opened it
        }
        choice = -1;
    } else {
        DropdownClose();
    }
    if (choice != NoChoice) DropdownChoose(choice);
    Release(x, y);
}

void StatePressed(uint8_t action, int32_t x, int32_t y) {
    // Serves both the pressed-widget state and the drop-down state, told apart by gInputState.
    Window* pressed = PressedWindow();
    if (!pressed) {
        gInputState = InputStateReset;
        return;
    }
    const bool dropdown = gInputState == InputStateDropdownShown;
    switch (action) {
    case MouseActionMove: {
        const Target t = Under(x, y);
        pressed = PressedWindow();
        if (!pressed) return;
        if (IsPressedWidget(t)) {
            // Each move over the held widget, one per frame at least, counts up; widgets in
            // holdRepeatWidgets get MouseDown again at 16, 20, 24, and the window may go in the
            // process.
            if (gHoldRepeatCounter != 0) {
                gHoldRepeatCounter++;
                const int i = gPressedWidgetIndex;
                if (i < 32 && (pressed->holdRepeatWidgets & (1u << i)) && gHoldRepeatCounter >= HoldRepeatFirst &&
                    gHoldRepeatCounter % HoldRepeatEvery == 0) {
                    SendWidgetEvent(*pressed, WindowEventMouseDown, i);
                    pressed = PressedWindow();
                    if (!pressed) return;
                }
            }
            if (!(gInputFlags & InputFlagWidgetHeld)) {
                gInputFlags |= InputFlagWidgetHeld;
                WindowInvalidateWidget(*pressed, gPressedWidgetIndex);
            }
            return;
        }
        // Off the widget, repeats stop; a plain press shows the widget released, while an open
        // drop-down highlights the item under the pointer and keeps the last highlight over
        // separators.
        gHoldRepeatCounter = 0;
        if (!dropdown) {
            gInputFlags &= ~InputFlagWidgetHeld;
            WindowInvalidateWidget(*pressed, gPressedWidgetIndex);
            return;
        }
        if (t.window && t.window->windowClass == WindowClassDropdown) {
            const int item = DropdownItemAt(*t.window, x, y);
            if (item >= 0) DropdownHighlight(item);
        }
        return;
    }
    case MouseActionLeftUp:
        if (dropdown)
            DropdownChoice(x, y);
        else
            Release(x, y);
        return;
    // A right press while the menu is open chooses as a left release does.
    case MouseActionRightDown:
        if (dropdown) DropdownChoice(x, y);
        return;
    default: return;
    }
}

// --- Moving and resizing windows ----------------------------------------

void MoveWindowTo(Window& w, int32_t x, int32_t y) {
    // Only y is limited, to [31, height - 36], e.g. 444 on a 480 px screen; the clamped y is
    // stored, so motion beyond the limits does not build up.
    if (y < 31) y = 31;
    if (y > gScreenSize.height - 36) y = gScreenSize.height - 36;
    const int32_t dx = x - gDragTarget.x, dy = y - gDragTarget.y;
    if (dx || dy) {
        WindowInvalidate(&w);
        w.x = static_cast<int16_t>(w.x + dx);
        w.y = static_cast<int16_t>(w.y + dy);
        if (w.viewport) {
            w.viewport->screenX = static_cast<int16_t>(w.viewport->screenX + dx);
            w.viewport->screenY = static_cast<int16_t>(w.viewport->screenY + dy);
        }
        WindowInvalidate(&w);
    }
    gDragTarget.x = x;
    gDragTarget.y = y;
}

// Moving and resizing a window: each motion applies, the release ends it.
void WindowDragStep(uint8_t action, int32_t x, int32_t y, void (*apply)(Window&, int32_t, int32_t)) {
    // A vanished window resets the state; the release applies its own position before ending the
    // drag.
    Window* w = DragWindow();
    if (!w) {
        gInputState = InputStateReset;
        return;
    }
    if (action == MouseActionLeftUp) {
        gInputState = InputStateNormal;
        TooltipOwnerSet(gDragTarget.windowClass, gDragTarget.windowNumber, gDragTarget.widget);
    } else if (action != MouseActionMove) {
        return;
    }
    apply(*w, x, y);
}

void StateWindowMoving(uint8_t action, int32_t x, int32_t y) { WindowDragStep(action, x, y, MoveWindowTo); }

// The upper bound is applied first, so with min above max the result is min.
int16_t Clamp16(int32_t v, int32_t lo, int32_t hi) {
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<int16_t>(v);
}

// The size is clamped to the window's limits, then the window hears Update and is painted with a
// null target; the window is found again since the event may close it.
void ResizeWindowTo(Window& w, int32_t x, int32_t y) {
    const int32_t dx = x - gDragTarget.x, dy = y - gDragTarget.y;
    if (dx || dy) {
        const uint8_t cls = w.windowClass;
        const uint16_t number = w.number;
        WindowInvalidate(&w);
        w.width = Clamp16(w.width + dx, w.minWidth, w.maxWidth);
        w.height = Clamp16(w.height + dy, w.minHeight, w.maxHeight);
        WindowEventSend(w, WindowEventUpdate);
        Window* again = WindowFindByClass(cls, number);
        if (again) {
            if (again->paint) again->paint(*again, nullptr, -1);
            for (ScrollArea& a : again->scrollAreas) a.contentWidth = a.contentHeight = 0xFFFF;
            WindowInvalidate(again);
        }
    }
    gDragTarget.x = x;
    gDragTarget.y = y;
}

void StateWindowResizing(uint8_t action, int32_t x, int32_t y) { WindowDragStep(action, x, y, ResizeWindowTo); }

// --- Right-button drags -------------------------------------------------

void StateViewportDragging(uint8_t action, int32_t dx, int32_t dy) {
    // Here x and y are the captured motion deltas, not positions.
    Window* w = DragWindow();
    if (!w || !w->viewport) {
        gInputState = InputStateReset;
        return;
    }
    if (action == MouseActionMove) {
        DragTimerAdd();
        if ((dx == 0 && dy == 0) || (w->flags & WindowFlagNoScrolling)) return;
        gDragTimerMs = DragMovedMs;
        // Recorded input runs one tick a frame; the drag is kept at half its speed there.
        const int shift = gInputRecordMode != InputRecordOff ? w->viewport->zoom : w->viewport->zoom + 1;
        w->viewTargetX = static_cast<int16_t>(w->viewTargetX + dx * (1 << shift));
        w->viewTargetY = static_cast<int16_t>(w->viewTargetY + dy * (1 << shift));
    } else if (action == MouseActionRightUp) {
        gInputState = InputStateReset;
        // A short release with no motion is a right click at the point where the drag began.
        if (gDragTimerMs <= DragClickMaxMs) ViewportInteractionRightClick(gDragTarget.x, gDragTarget.y);
    }
}

void StateScrollViewDragging(uint8_t action, int32_t dx, int32_t dy) {
    Window* w = DragWindow();
    if (!w) {
        gInputState = InputStateReset;
        return;
    }
    if (action == MouseActionMove) {
        DragTimerAdd();
        // Any motion marks the drag as moved before the scroll view scrolls.
        if (dx == 0 && dy == 0) return;
        gDragTimerMs = DragMovedMs;
        WindowScrollDrag(*w, gDragTarget.widget, gDragTarget.scrollIndex, dx, dy);
    } else if (action == MouseActionRightUp) {
        gInputState = InputStateReset;
    }
}

// --- Presses in views and scroll views ----------------------------------

void StateViewportPressed(uint8_t action, int32_t x, int32_t y) {
    // Motion sends ToolDrag to the tool owner and remembers where the tool saw the pointer.
    Window* w = DragWindow();
    if (!w) {
        gInputState = InputStateReset;
        return;
    }
    if (action == MouseActionMove) {
        if (!w->viewport) {
            gInputState = InputStateReset;
            return;
        }
        sPressPointerX = x;
        sPressPointerY = y;
        if (Window* owner = ToolOwner()) SendWidgetEvent(*owner, WindowEventToolDrag, gActiveTool.widget, x, y);
    } else if (action == MouseActionLeftUp) {
        gInputState = InputStateReset;
        if (gInputFlags & InputFlagToolActive) {
            // A release away from that point sends one last ToolDrag before ToolUp; without a
            // tool, a release counts as a left click only if the press did not go to a tool.
            if ((x != sPressPointerX || y != sPressPointerY) && w->viewport)
                if (Window* owner = ToolOwner())
                    SendWidgetEvent(*owner, WindowEventToolDrag, gActiveTool.widget, x, y);
            if (Window* owner = ToolOwner()) SendWidgetEvent(*owner, WindowEventToolUp, gActiveTool.widget, x, y);
        } else if (!(gInputFlags & InputFlagPressToTool)) {
            ViewportInteractionLeftClick(x, y);
        }
    }
}

void StateScrollViewPressed(uint8_t action, int32_t x, int32_t y) {
    Window* w = DragWindow();
    if (!w) {
        gInputState = InputStateReset;
        return;
    }
    if (action == MouseActionMove) {
        const Target t = Under(x, y);
        w = DragWindow();
        if (!w) return;
        // Leaving the pressed widget releases the scroll parts, and returning does not press them
        // again.
        if (t.window == w && t.widget == gDragTarget.widget) {
            // A held thumb follows the pointer; a held arrow steps while it stays under it.
            const int32_t dx = x - gDragTarget.x, dy = y - gDragTarget.y;
            gDragTarget.x = x;
            gDragTarget.y = y;
            WindowScrollThumbDrag(*w, gDragTarget.widget, gScrollPressedArea, dx, dy);
            if (WindowScrollGetPart(*w, gDragTarget.widget, x, y).part == gScrollPressedPart)
                WindowScrollPartRepeat(*w, gDragTarget.widget, gScrollPressedArea, gScrollPressedPart);
        } else {
            WindowScrollRelease(*w, gDragTarget.widget, gScrollPressedArea);
        }
    } else if (action == MouseActionLeftUp) {
        gInputState = InputStateReset;
        // The left release always clears the held parts and returns to the Reset state.
        WindowScrollRelease(*w, gDragTarget.widget, gScrollPressedArea);
    }
}

using StateHandler = void (*)(uint8_t action, int32_t x, int32_t y);
// Indexed by InputStateValue; the pressed-widget and drop-down states share StatePressed.
constexpr StateHandler kStateHandlers[InputStateCount] = {
    StateReset,           StateNormal,           StatePressed,           StateWindowMoving,
    StateViewportDragging, StatePressed,         StateViewportPressed,   StateScrollViewPressed,
    StateWindowResizing,  StateScrollViewDragging,
};
}  // namespace

void InputStateDispatch(uint8_t action, int32_t x, int32_t y) {
    // A state outside the table is handled as Reset.
    const uint8_t state = gInputState < InputStateCount ? gInputState : static_cast<uint8_t>(InputStateReset);
    kStateHandlers[state](action, x, y);
}
