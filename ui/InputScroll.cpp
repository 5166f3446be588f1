// Scroll views driven by the mouse states: arrows step 2 px a frame while
// held, troughs page once, thumbs and right-drags move by content / track.
#include "ui/InputScroll.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {
// Thickness in px of a scroll bar, taken off an axis when the other bar is shown.
constexpr int BarSize = 11;
constexpr int ArrowStep = 2;

// One direction of a scroll view: its widget length and whether the crossing bar takes space from
// it.
struct Axis {
    bool horizontal;
    int32_t length;  // right - left, or bottom - top
    bool otherShown;
};

Axis AxisOf(const Window& w, int widget, const ScrollArea& a, bool horizontal) {
    const Widget& wd = w.widgets[widget];
    Axis ax;
    ax.horizontal = horizontal;
    ax.length = horizontal ? wd.right - wd.left : wd.bottom - wd.top;
    ax.otherShown = (a.flags & (horizontal ? ScrollFlagVerticalShown : ScrollFlagHorizontalShown)) != 0;
    return ax;
}

// Visible length, e.g. a widget 100 px wide with the vertical bar shown: 100 - 1 - 11 = 88; Track
// is 21 px less than the length, 100 - 21 - 11 = 68.
int32_t Visible(const Axis& ax) { return ax.length - 1 - (ax.otherShown ? BarSize : 0); }
int32_t Track(const Axis& ax) { return ax.length - 21 - (ax.otherShown ? BarSize : 0); }

uint16_t& Offset(ScrollArea& a, bool horizontal) { return horizontal ? a.horizontalOffset : a.verticalOffset; }
uint16_t Content(const ScrollArea& a, bool horizontal) { return horizontal ? a.contentWidth : a.contentHeight; }

// Offsets stay in [0, content - visible], e.g. content 300 and visible 88 give at most 212, so 200
// + 20 becomes 212; content shorter than the view pins the offset at 0.
void MoveBy(Window& w, int widget, int area, bool horizontal, int32_t delta) {
    ScrollArea& a = w.scrollAreas[area];
    const Axis ax = AxisOf(w, widget, a, horizontal);
    int32_t largest = Content(a, horizontal) - Visible(ax);
    if (largest < 0) largest = 0;
    int32_t v = Offset(a, horizontal) + delta;
    if (v > largest) v = largest;
    if (v < 0) v = 0;
    Offset(a, horizontal) = static_cast<uint16_t>(v);
    WindowUpdateScrollThumbs(w, area, widget);
    WindowInvalidateWidget(w, widget);
}

// A pointer motion along a bar as a content motion.
int32_t ThumbDelta(Window& w, int widget, int area, bool horizontal, int32_t d) {
    // Scales by content over track, e.g. 10 px with content 300 and track 68 gives 10 * 300 / 68 =
    // 44, truncated; a track of 0 or less moves nothing.
    const ScrollArea& a = w.scrollAreas[area];
    const int32_t track = Track(AxisOf(w, widget, a, horizontal));
    if (track <= 0) return 0;
    return d * Content(a, horizontal) / track;
}

// Checks the indices' lower bounds, the area count and that the window has widgets.
bool Valid(const Window& w, int widget, int area) {
    return widget >= 0 && area >= 0 && area < WindowScrollAreaCount && w.widgets;
}
}  // namespace

// Counts scroll views before the widget, not the widget itself, e.g. scroll views at widgets 1 and
// 3 give widget 3 the index 1; the first scroll view is 0.
int ScrollIndexOfWidget(const Window& window, int widget) {
    int n = 0;
    for (int i = 0; i < widget && window.widgets; i++)
        if (window.widgets[i].type == WidgetScrollView) n++;
    return n;
}

void InputScrollPartPress(Window& w, int widget, int area, int32_t part) {
    if (!Valid(w, widget, area)) return;
    WindowEventArgs args{};
    args.widget = static_cast<int16_t>(widget);
    args.value = part;
    // The event may close the window, so it is found again by class and number before the part
    // acts.
    const uint8_t cls = w.windowClass;
    const uint16_t number = w.number;
    WindowEventSend(w, WindowEventScrollPartPressed, args);
    Window* again = WindowFindByClass(cls, number);
    if (!again) return;
    ScrollArea& a = again->scrollAreas[area];
    const Axis h = AxisOf(*again, widget, a, true), v = AxisOf(*again, widget, a, false);
    // Arrows mark themselves held and step 2 px at once; troughs page by one visible length, left
    // or up by minus that; thumbs only mark themselves held and redraw.
    switch (part) {
    case ScrollPartLeftArrow: a.flags |= ScrollFlagLeftArrowHeld; MoveBy(*again, widget, area, true, -ArrowStep); break;
    case ScrollPartRightArrow: a.flags |= ScrollFlagRightArrowHeld; MoveBy(*again, widget, area, true, ArrowStep); break;
    case ScrollPartLeftTrough: MoveBy(*again, widget, area, true, -Visible(h)); break;
    case ScrollPartRightTrough: MoveBy(*again, widget, area, true, Visible(h)); break;
    case ScrollPartHorizontalThumb: a.flags |= ScrollFlagHorizontalThumbHeld; WindowInvalidateWidget(*again, widget); break;
    case ScrollPartUpArrow: a.flags |= ScrollFlagUpArrowHeld; MoveBy(*again, widget, area, false, -ArrowStep); break;
    case ScrollPartDownArrow: a.flags |= ScrollFlagDownArrowHeld; MoveBy(*again, widget, area, false, ArrowStep); break;
    case ScrollPartUpTrough: MoveBy(*again, widget, area, false, -Visible(v)); break;
    case ScrollPartDownTrough: MoveBy(*again, widget, area, false, Visible(v)); break;
    case ScrollPartVerticalThumb: a.flags |= ScrollFlagVerticalThumbHeld; WindowInvalidateWidget(*again, widget); break;
    default: break;
    }
}

void InputScrollPressedMove(Window& w, int widget, int area, int32_t part, int32_t x, int32_t y) {
    if (!Valid(w, widget, area)) return;
    const ScrollArea& a = w.scrollAreas[area];
    // The reference point advances on every call, so each motion is measured from the previous
    // one.
    const int32_t dx = x - gDragTarget.x, dy = y - gDragTarget.y;
    gDragTarget.x = x;
    gDragTarget.y = y;
    if (a.flags & ScrollFlagHorizontalThumbHeld) {
        if (dx) MoveBy(w, widget, area, true, ThumbDelta(w, widget, area, true, dx));
        return;
    }
    if (a.flags & ScrollFlagVerticalThumbHeld) {
        if (dy) MoveBy(w, widget, area, false, ThumbDelta(w, widget, area, false, dy));
        return;
    }
    // A held arrow steps only while the pointer is still over that same part.
    if (WindowScrollGetPart(w, widget, x, y).part != part) return;
    switch (part) {
    case ScrollPartLeftArrow: MoveBy(w, widget, area, true, -ArrowStep); break;
    case ScrollPartRightArrow: MoveBy(w, widget, area, true, ArrowStep); break;
    case ScrollPartUpArrow: MoveBy(w, widget, area, false, -ArrowStep); break;
    case ScrollPartDownArrow: MoveBy(w, widget, area, false, ArrowStep); break;
    default: break;  // troughs page once only
    }
}

void InputScrollRelease(Window& w, int widget, int area) {
    if (!Valid(w, widget, area)) return;
    // Keeps only the two shown bits, which clears every held flag together.
    w.scrollAreas[area].flags &= ScrollFlagHorizontalShown | ScrollFlagVerticalShown;
    WindowInvalidateWidget(w, widget);
}

void InputScrollDrag(Window& w, int widget, int area, int32_t dx, int32_t dy) {
    // The right-drag applies the thumb scaling to each axis whose bar is shown and that moved.
    if (!Valid(w, widget, area)) return;
    const ScrollArea& a = w.scrollAreas[area];
    if ((a.flags & ScrollFlagHorizontalShown) && dx) MoveBy(w, widget, area, true, ThumbDelta(w, widget, area, true, dx));
    if ((a.flags & ScrollFlagVerticalShown) && dy) MoveBy(w, widget, area, false, ThumbDelta(w, widget, area, false, dy));
}
