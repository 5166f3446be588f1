// Scroll views: content sizes, thumb positions, the parts under the pointer,
// and stepping, paging and dragging the offsets.
#include "ui/Widget.h"
#include "ui/Window.h"
#include <algorithm>

namespace {
// One axis of a scroll area seen through its widget.
struct Axis {
    // The flag bits that belong to this axis: its own shown flag, the crossing axis's shown flag,
    // its thumb-held flag and its two arrow-held flags.
    uint16_t shownFlag, otherFlag, thumbHeld, lowHeld, highHeld;
    // References into the ScrollArea, so an Axis passed by value still writes the offsets and
    // thumb positions of the area it was built from.
    uint16_t& offset;
    uint16_t& content;
    uint16_t& thumbStart;
    uint16_t& thumbEnd;
    int32_t length;  // right - left (or bottom - top)
    bool otherShown;
};

// otherShown records whether the crossing bar is present, since that bar takes ScrollBarSize
// pixels from this axis.
Axis Horizontal(ScrollArea& a, const Widget& wd) {
    return Axis{ScrollFlagHorizontal, ScrollFlagVertical, ScrollFlagHorizontalThumbHeld, ScrollFlagLeftHeld,
                ScrollFlagRightHeld, a.horizontalOffset, a.contentWidth, a.horizontalThumbStart, a.horizontalThumbEnd,
                wd.right - wd.left, (a.flags & ScrollFlagVertical) != 0};
}

Axis Vertical(ScrollArea& a, const Widget& wd) {
    return Axis{ScrollFlagVertical, ScrollFlagHorizontal, ScrollFlagVerticalThumbHeld, ScrollFlagUpHeld,
                ScrollFlagDownHeld, a.verticalOffset, a.contentHeight, a.verticalThumbStart, a.verticalThumbEnd,
                wd.bottom - wd.top, (a.flags & ScrollFlagHorizontal) != 0};
}

// Length minus two 10-pixel arrows, one pixel, and the crossing bar. For example, the scenario
// list spans 18 to 195, so its length is 177, giving a track of 156 and a visible height of 176.
int32_t Track(const Axis& a) { return a.length - 2 * 10 - 1 - (a.otherShown ? ScrollBarSize : 0); }
int32_t Visible(const Axis& a) { return a.length - 1 - (a.otherShown ? ScrollBarSize : 0); }
// Never negative: content shorter than the view, like 120 rows of pixels in 176, allows no
// scrolling.
int32_t MaxOffset(const Axis& a) { return std::max<int32_t>(0, a.content - Visible(a)); }

void AxisThumbs(Axis a) {
    const int32_t track = Track(a);
    // With no room between the arrows, the thumb collapses to 0..0.
    if (track <= 0) {
        // No room between the arrows: no thumb at all.
        a.thumbStart = a.thumbEnd = 0;
        return;
    }
    // Empty content makes the thumb fill the whole track, from 11 to track + 10.
    int32_t start = 11, end = track + 10;
    if (a.content != 0) {
        // Offsets are scaled from content to track pixels. For example, with track 156, content
        // 480, visible 176 and offset 100: start = 15600/480 + 11 = 43, and end = 275*156/480 + 11
        // = 100.
        start = a.offset * track / a.content + 11;
        end = (a.offset + Visible(a) - 1) * track / a.content + 11;
    }
    // The end is clamped to the track end when the view reaches past the content, and start is
    // kept no later than end.
    end = std::min(end, track + 10);
    start = std::min(start, end);
    a.thumbStart = static_cast<uint16_t>(start);
    a.thumbEnd = static_cast<uint16_t>(end);
}

void AxisMoveTo(Axis a, int32_t offset) {
    // Clamped to 0..MaxOffset before the store, so an arrow step above the top lands on 0 rather
    // than wrapping the 16-bit offset.
    a.offset = static_cast<uint16_t>(std::clamp<int32_t>(offset, 0, MaxOffset(a)));
}

// The motion d of the pointer as content pixels, as a thumb moves.
int32_t AxisThumbDelta(const Axis& a, int32_t d) {
    const int32_t track = Track(a);
    if (track <= 0) return 0;
    // Pointer pixels are scaled by content over track, using a 64-bit product so large contents
    // cannot overflow. For example, d 10, content 480 and track 156 give 30, truncated toward
    // zero.
    return static_cast<int32_t>(static_cast<int64_t>(d) * a.content / track);
}

const Widget* ScrollWidget(const Window& w, int widget, int area) {
    // Null unless area is in range and widget is the area-th scroll view. Every public call in
    // this file checks this before indexing scrollAreas.
    if (area < 0 || area >= WindowScrollAreaCount || WindowScrollAreaOf(w, widget) != area) return nullptr;
    return &w.widgets[widget];
}

void Changed(Window& w, int widget, int area) {
    // Thumbs are recomputed before the redraw so that the redraw shows the new positions.
    WindowUpdateScrollThumbs(w, area, widget);
    WindowInvalidateWidget(w, widget);
}

// Content sizes are stored in 16 bits, so whatever the window answers is clamped to 0..65535.
uint16_t ClampSize(int32_t v) { return static_cast<uint16_t>(std::clamp<int32_t>(v, 0, 0xFFFF)); }

void ScrollSizeGet(Window& w, int area, uint16_t& width, uint16_t& height) {
    WindowEventArgs args{};
    // The window learns which area is being asked about from args.value and fills in width and
    // height.
    args.value = area;
    WindowEventSend(w, WindowEventGetScrollSize, args);
    width = ClampSize(args.width);
    height = ClampSize(args.height);
}
}  // namespace

// Areas are numbered by the order of scroll views in the widget list; for example, scroll views at
// widgets 3 and 6 are areas 0 and 1. Any other widget gives -1.
int WindowScrollAreaOf(const Window& w, int widget) {
    if (!w.widgets || widget < 0) return -1;
    int area = 0;
    for (int i = 0; w.widgets[i].type != WidgetListEnd; i++) {
        if (w.widgets[i].type != WidgetScrollView) continue;
        if (i == widget) return area;
        area++;
    }
    return -1;
}

void WindowUpdateScrollThumbs(Window& w, int area, int widget) {
    const Widget* wd = ScrollWidget(w, widget, area);
    if (!wd) return;
    ScrollArea& a = w.scrollAreas[area];
    // Thumbs are only computed for the axes that are shown.
    if (a.flags & ScrollFlagHorizontal) AxisThumbs(Horizontal(a, *wd));
    if (a.flags & ScrollFlagVertical) AxisThumbs(Vertical(a, *wd));
}

void WindowInitScrollWidgets(Window& w) {
    if (!w.widgets) return;
    int area = 0;
    // Resets the flags, offsets and sizes of each area; scroll views past WindowScrollAreaCount
    // get no area. It needs w.widgets in place and a window able to answer GetScrollSize.
    for (int i = 0; w.widgets[i].type != WidgetListEnd && area < WindowScrollAreaCount; i++) {
        const Widget& wd = w.widgets[i];
        if (wd.type != WidgetScrollView) continue;
        ScrollArea& a = w.scrollAreas[area];
        a.flags = 0;
        ScrollSizeGet(w, area, a.contentWidth, a.contentHeight);
        a.horizontalOffset = a.verticalOffset = 0;
        if (wd.content & ScrollContentHorizontal) a.flags |= ScrollFlagHorizontal;
        if (wd.content & ScrollContentVertical) a.flags |= ScrollFlagVertical;
        WindowUpdateScrollThumbs(w, area, i);
        area++;
    }
}

void WindowUpdateScrollSizes(Window& w) {
    if (!w.widgets) return;
    int area = 0;
    for (int i = 0; w.widgets[i].type != WidgetListEnd && area < WindowScrollAreaCount; i++) {
        if (w.widgets[i].type != WidgetScrollView) continue;
        ScrollArea& a = w.scrollAreas[area];
        uint16_t width, height;
        ScrollSizeGet(w, area, width, height);
        bool changed = false;
        // Only shown axes take a new size, and the offsets are left as they are; any change
        // recomputes the thumbs and redraws the whole window.
        if ((a.flags & ScrollFlagHorizontal) && width != a.contentWidth) {
            a.contentWidth = width;
            changed = true;
        }
        if ((a.flags & ScrollFlagVertical) && height != a.contentHeight) {
            a.contentHeight = height;
            changed = true;
        }
        if (changed) {
            WindowUpdateScrollThumbs(w, area, i);
            WindowInvalidate(&w);
        }
        area++;
    }
}

int32_t ScrollVisibleWidth(const Window& w, int area, int widget) {
    const Widget* wd = ScrollWidget(w, widget, area);
    if (!wd) return 0;
    // A local copy, so the Axis references point into it and the window is only read.
    ScrollArea a = w.scrollAreas[area];
    return Visible(Horizontal(a, *wd));
}

int32_t ScrollVisibleHeight(const Window& w, int area, int widget) {
    const Widget* wd = ScrollWidget(w, widget, area);
    if (!wd) return 0;
    ScrollArea a = w.scrollAreas[area];
    return Visible(Vertical(a, *wd));
}

int32_t ScrollMaxOffsetX(const Window& w, int area, int widget) {
    const Widget* wd = ScrollWidget(w, widget, area);
    if (!wd) return 0;
    ScrollArea a = w.scrollAreas[area];
    return MaxOffset(Horizontal(a, *wd));
}

int32_t ScrollMaxOffsetY(const Window& w, int area, int widget) {
    const Widget* wd = ScrollWidget(w, widget, area);
    if (!wd) return 0;
    ScrollArea a = w.scrollAreas[area];
    return MaxOffset(Vertical(a, *wd));
}

ScrollHit WindowScrollGetPart(const Window& w, int widget, int32_t x, int32_t y) {
    ScrollHit hit{ScrollPartNone, WindowScrollAreaOf(w, widget), 0, 0};
    // Any widget that is not a usable scroll view gives area -1 and no part.
    if (hit.scrollArea < 0 || hit.scrollArea >= WindowScrollAreaCount) {
        hit.scrollArea = -1;
        return hit;
    }
    const Widget& wd = w.widgets[widget];
    const ScrollArea& a = w.scrollAreas[hit.scrollArea];
    const int32_t left = w.x + wd.left, right = w.x + wd.right, top = w.y + wd.top, bottom = w.y + wd.bottom;
    // The bottom ScrollBarSize pixels hold the horizontal bar when it is shown. It is tested
    // first, so when both bars are shown the corner falls here and yields ScrollPartNone.
    if ((a.flags & ScrollFlagHorizontal) && y >= bottom - ScrollBarSize) {
        const int32_t end = right - ((a.flags & ScrollFlagVertical) ? ScrollBarSize : 0);
        // From the left: the arrow, then the corner test, the 10-pixel right arrow, and the
        // troughs on either side of the thumb. Thumb positions are measured from the widget's left
        // edge.
        if (x < left + ScrollBarSize) hit.part = ScrollPartLeftArrow;
        else if (x >= end) hit.part = ScrollPartNone;
        else if (x >= end - 10) hit.part = ScrollPartRightArrow;
        else if (x < left + a.horizontalThumbStart) hit.part = ScrollPartLeftTrough;
        else if (x > left + a.horizontalThumbEnd) hit.part = ScrollPartRightTrough;
        else hit.part = ScrollPartHorizontalThumb;
        return hit;
    }
    if ((a.flags & ScrollFlagVertical) && x >= right - ScrollBarSize) {
        const int32_t end = bottom - ((a.flags & ScrollFlagHorizontal) ? ScrollBarSize : 0);
        if (y < top + ScrollBarSize) hit.part = ScrollPartUpArrow;
        else if (y >= end) hit.part = ScrollPartNone;
        else if (y >= end - 10) hit.part = ScrollPartDownArrow;
        else if (y < top + a.verticalThumbStart) hit.part = ScrollPartUpTrough;
        else if (y > top + a.verticalThumbEnd) hit.part = ScrollPartDownTrough;
        else hit.part = ScrollPartVerticalThumb;
        return hit;
    }
    // Inside a 1-pixel border, content coordinates add the scroll offsets. Points on the border
    // keep ScrollPartNone but still report the area.
    const int32_t cx = x - left - 1, cy = y - top - 1;
    if (cx < 0 || cy < 0) return hit;
    hit.part = ScrollPartContent;
    hit.x = cx + a.horizontalOffset;
    hit.y = cy + a.verticalOffset;
    return hit;
}

void WindowScrollPartAct(Window& w, int widget, int area, int part) {
    const Widget* wd = ScrollWidget(w, widget, area);
    if (!wd) return;
    ScrollArea& a = w.scrollAreas[area];
    Axis h = Horizontal(a, *wd), v = Vertical(a, *wd);
    switch (part) {
    // Arrows set their held flag and step by ScrollArrowStep, troughs page by one visible length,
    // and thumbs only set their held flag for the drag that follows.
    case ScrollPartLeftArrow: a.flags |= ScrollFlagLeftHeld; AxisMoveTo(h, h.offset - ScrollArrowStep); break;
    case ScrollPartRightArrow: a.flags |= ScrollFlagRightHeld; AxisMoveTo(h, h.offset + ScrollArrowStep); break;
    case ScrollPartLeftTrough: AxisMoveTo(h, h.offset - Visible(h)); break;
    case ScrollPartRightTrough: AxisMoveTo(h, h.offset + Visible(h)); break;
    case ScrollPartHorizontalThumb: a.flags |= ScrollFlagHorizontalThumbHeld; break;
    case ScrollPartUpArrow: a.flags |= ScrollFlagUpHeld; AxisMoveTo(v, v.offset - ScrollArrowStep); break;
    case ScrollPartDownArrow: a.flags |= ScrollFlagDownHeld; AxisMoveTo(v, v.offset + ScrollArrowStep); break;
    case ScrollPartUpTrough: AxisMoveTo(v, v.offset - Visible(v)); break;
    case ScrollPartDownTrough: AxisMoveTo(v, v.offset + Visible(v)); break;
    case ScrollPartVerticalThumb: a.flags |= ScrollFlagVerticalThumbHeld; break;
    // Unknown parts return without a redraw.
    default: return;
    }
    Changed(w, widget, area);
}

void WindowScrollWheel(Window& w, int widget, int32_t notches) {
    const int area = WindowScrollAreaOf(w, widget);
    const Widget* wd = ScrollWidget(w, widget, area);
    if (!wd || notches == 0) return;
    ScrollArea& a = w.scrollAreas[area];
    // A positive notch count scrolls toward the start. The vertical axis takes the wheel whenever
    // it is shown, and the horizontal axis only when it is the sole axis.
    const int32_t by = -notches * ScrollWheelStep;
    if (a.flags & ScrollFlagVertical) {
        Axis v = Vertical(a, *wd);
        AxisMoveTo(v, v.offset + by);
    } else if (a.flags & ScrollFlagHorizontal) {
        Axis h = Horizontal(a, *wd);
        AxisMoveTo(h, h.offset + by);
    } else {
        return;
    }
    Changed(w, widget, area);
}

// Pulls the offset back before the content shrinks to height, so that the view ends at the new
// content end. It leaves contentHeight itself untouched.
void WindowScrollPullBack(Window& w, int widget, int32_t height) {
    const int area = WindowScrollAreaOf(w, widget);
    const Widget* wd = ScrollWidget(w, widget, area);
    if (!wd) return;
    ScrollArea& a = w.scrollAreas[area];
    const uint16_t shorter = ClampSize(height);
    if (shorter >= a.contentHeight) return;
    const Axis v = Vertical(a, *wd);
    // For example, with visible 176 and a new height of 200, the end is 24, so an offset of 100
    // becomes 24.
    const int32_t end = std::max<int32_t>(0, shorter - Visible(v));
    if (a.verticalOffset > end) a.verticalOffset = static_cast<uint16_t>(end);
}

void WindowScrollPartRepeat(Window& w, int widget, int area, int part) {
    // Troughs page once per press; thumbs follow the pointer instead.
    if (part == ScrollPartLeftArrow || part == ScrollPartRightArrow || part == ScrollPartUpArrow ||
        part == ScrollPartDownArrow)
        WindowScrollPartAct(w, widget, area, part);
}

ScrollHit WindowScrollPress(Window& w, int widget, int32_t x, int32_t y) {
    const ScrollHit hit = WindowScrollGetPart(w, widget, x, y);
    // Content presses reach the window in content coordinates, with the area in args.value.
    if (hit.part == ScrollPartContent) {
        WindowEventArgs args{};
        args.widget = static_cast<int16_t>(widget);
        args.x = static_cast<int16_t>(hit.x);
        args.y = static_cast<int16_t>(hit.y);
        args.value = hit.scrollArea;
        WindowEventSend(w, WindowEventScrollMouseDown, args);
    } else if (hit.part > ScrollPartContent) {
        const uint8_t cls = w.windowClass;
        const uint16_t number = w.number;
        WindowEventArgs args{};
        args.widget = static_cast<int16_t>(widget);
        args.value = hit.part;
        WindowEventSend(w, WindowEventScrollPartPressed, args);
        if (Window* again = WindowFindByClass(cls, number)) WindowScrollPartAct(*again, widget, hit.scrollArea, hit.part);
    }
    return hit;
}

void WindowScrollThumbDrag(Window& w, int widget, int area, int32_t dx, int32_t dy) {
    const Widget* wd = ScrollWidget(w, widget, area);
    if (!wd) return;
    ScrollArea& a = w.scrollAreas[area];
    // Only an axis whose thumb is held follows the pointer, scaled from track to content pixels.
    if (a.flags & ScrollFlagHorizontalThumbHeld) {
        Axis h = Horizontal(a, *wd);
        AxisMoveTo(h, h.offset + AxisThumbDelta(h, dx));
    }
    if (a.flags & ScrollFlagVerticalThumbHeld) {
        Axis v = Vertical(a, *wd);
        AxisMoveTo(v, v.offset + AxisThumbDelta(v, dy));
    }
    Changed(w, widget, area);
}

void WindowScrollDrag(Window& w, int widget, int area, int32_t dx, int32_t dy) {
    const Widget* wd = ScrollWidget(w, widget, area);
    if (!wd) return;
    ScrollArea& a = w.scrollAreas[area];
    // Moves every shown axis by the pointer motion with the same scaling, without needing a held
    // flag.
    if (a.flags & ScrollFlagHorizontal) {
        Axis h = Horizontal(a, *wd);
        AxisMoveTo(h, h.offset + AxisThumbDelta(h, dx));
    }
    if (a.flags & ScrollFlagVertical) {
        Axis v = Vertical(a, *wd);
        AxisMoveTo(v, v.offset + AxisThumbDelta(v, dy));
    }
    Changed(w, widget, area);
}

void WindowScrollRelease(Window& w, int widget, int area) {
    if (!ScrollWidget(w, widget, area)) return;
    // Clears every held flag at once, then redraws the widget.
    w.scrollAreas[area].flags &= static_cast<uint16_t>(~ScrollFlagsHeld);
    WindowInvalidateWidget(w, widget);
}

void WindowScrollTo(Window& w, int widget, int area, int32_t x, int32_t y) {
    const Widget* wd = ScrollWidget(w, widget, area);
    if (!wd) return;
    ScrollArea& a = w.scrollAreas[area];
    // Both axes are set and clamped whatever their shown flags are.
    AxisMoveTo(Horizontal(a, *wd), x);
    AxisMoveTo(Vertical(a, *wd), y);
    Changed(w, widget, area);
}
