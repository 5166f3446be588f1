// The ride window's Graphs page: velocity, altitude and the G-forces of the
// ride's data log, one sample per pixel column in a scrolling view that
// follows the newest sample until the player scrolls.
#include "rides/RideWindowPages.h"
#include "rides/Ride.h"
#include "rides/RideMeasurement.h"
#include "rides/RideWindow.h"
#include "render/FormatArgs.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "render/DrawRect.h"
#include "render/Text.h"
#include "ui/Widget.h"
#include <algorithm>
#include <cstring>
#include <iterator>
#include "engine/StringIds.h"

namespace {

constexpr uint8_t C = RideWindowColour;
// Numbering starts at 12, like the other pages. The buttons follow the GraphType order, so the
// button for a type is Velocity plus that type.
enum GraphsWidget : uint8_t { Graph = 12, Velocity, Altitude, VerticalG, LateralG };
enum GraphType : uint8_t { GraphVelocity, GraphAltitude, GraphVerticalG, GraphLateralG, GraphTypeCount };
const Widget Widgets[] = {
    {WidgetScrollView, C, 3, 252, 46, 181, ScrollContentHorizontal, TipLoggingFrom},
    {WidgetTextButton, C, 3, 64, 183, 195, StringGraphFirst + 0, WidgetTooltipNone},
    {WidgetTextButton, C, 65, 126, 183, 195, StringGraphFirst + 1, WidgetTooltipNone},
    {WidgetTextButton, C, 127, 188, 183, 195, StringGraphFirst + 2, WidgetTooltipNone},
    {WidgetTextButton, C, 189, 250, 183, 195, StringGraphFirst + 3, WidgetTooltipNone},
};
// The scroll view is not listed here; the four graph buttons are.
constexpr uint32_t Enabled = (1u << Velocity) | (1u << Altitude) | (1u << VerticalG) | (1u << LateralG);

// Each graph's grid: the spacing of its horizontal lines, the value of the
// first one and the step between labels, the text the labels use, and how
// high a sample stands from the bottom.
struct GraphScale {
    // The distance in pixels between horizontal grid lines.
    int16_t lineSpacing;
    // The value of the bottom line, and how much each line above it adds.
    int16_t firstLabel, labelStep;
    uint16_t labelText;
};
const GraphScale Scales[GraphTypeCount] = {
    {11, 0, 10, StringSpeed},
    {10, 0, 15, StringRideLengthSegment},
    {13, -3, 1, StringGForceValue},
    {13, -4, 1, StringGForceValue},
};
// A vertical grid line every 16 sample columns and a time label every 80. At 20 samples a second,
// the labels are 4 seconds apart.
constexpr int TimeLineSpacing = 16, TimeLabelSpacing = 80;
// The time labels take the top row; a value label sits just above its line,
// and one that would reach into that row is left out.
constexpr int TimeLabelTop = 1, ValueLabelRise = 10, ValueLabelTopMin = TimeLabelTop + 10;
constexpr int SamplesPerSecond = 20;  // a sample every second tick
// Interface colours of the grid and the strokes: the log's newest lap in red,
// what is left of the lap before in a darker red.
constexpr uint8_t GridColour = C, ZeroColour = 0, SampleColour = 26;

// The graph type is the low byte of RideVarGraph, reduced modulo the type count; the upper bits
// hold the follow flag.
int Type(const Window& w) { return (w.classVariables[RideVarGraph] & 0xFF) % GraphTypeCount; }

// The ride's log, or null with the reason in the error text.
const RideMeasurement* Log(uint8_t rideIndex) {
    // A negative index from RideMeasurementStart means there is no log; Draw then shows the global
    // error text as the reason.
    const int index = RideMeasurementStart(rideIndex);
    return index < 0 ? nullptr : &gGameState.rideMeasurements[index];
}

// Returns a sample's height in pixels above the bottom line. The G offsets of 39 and 52 are the
// heights of the zero lines in the scale table, so a zero reading sits on its zero line.
int SampleHeight(const RideMeasurement& m, int type, int i) {
    switch (type) {
    case GraphVelocity: return m.speed[i] / 2;
    case GraphAltitude: return m.altitude[i] / 2;
    case GraphVerticalG: return m.vertical[i] + 39;
    default: return m.lateral[i] + 52;
    }
}

// Without the G-force flag the G buttons are hidden. A G graph that was chosen falls back to
// velocity, keeping the upper bits such as the follow flag. Then only the current type's button
// shows pressed.
void Prepare(Window& w, const Ride& ride) {
    Widget* ws = const_cast<Widget*>(w.widgets);
    if (!(RideTypeFlagsGet(ride.type) & RideTypeFlagGForces)) {
        ws[VerticalG].type = ws[LateralG].type = WidgetEmpty;
        if (Type(w) >= GraphVerticalG) w.classVariables[RideVarGraph] &= static_cast<uint16_t>(~0xFF);
    }
    w.pressedWidgets &= ~Enabled;
    w.pressedWidgets |= 1u << (Velocity + Type(w));
}

// The labels of the grid in sight, or none without a log.
int Labels(const Window& w, const RideMeasurement* m, RideGraphLabel* out, int max) {
    if (m == nullptr) return 0;
    const int type = Type(w);
    const GraphScale& s = Scales[type];
    const int32_t bottom = ScrollVisibleHeight(w, 0, Graph) - 1;
    const int32_t left = w.scrollAreas[0].horizontalOffset;
    // Time labels stop at the end of the view, or at the end of the content if that comes first;
    // the content is as wide as the filled samples or the view, whichever is larger.
    const int32_t right = std::min<int32_t>(left + ScrollVisibleWidth(w, 0, Graph),
                                            std::max<int32_t>(m->filled, ScrollVisibleWidth(w, 0, Graph)));
    int n = 0;
    // The first time label is at the multiple of 80 at or left of the scroll offset. Its value is
    // the column divided by 20, so column 160 is labelled 8.
    for (int32_t x = left - left % TimeLabelSpacing; x < right && n < max; x += TimeLabelSpacing)
        out[n++] = {StringGraphTime, static_cast<int16_t>(x / SamplesPerSecond), x + 2, TimeLabelTop};
    for (int line = 0; n < max; ++line) {
        const int32_t y = bottom - line * s.lineSpacing;
        // Value labels go up from the bottom line and stop at the first one whose top would reach
        // into the time-label row.
        if (y - ValueLabelRise < ValueLabelTopMin) break;
        int16_t value = static_cast<int16_t>(s.firstLabel + line * s.labelStep);
        if (type == GraphAltitude) value = static_cast<int16_t>(value * 7 / 16);
        out[n++] = {s.labelText, value, left + 2, y - ValueLabelRise};  // they stay at the view's left
    }
    return n;
}

// The frame pass draws only the no-log message. The scroll pass draws the grid, the labels and one
// stroke per sample column.
void Draw(Window& w, const DrawTarget& t, const Ride& ride, int scrollIndex) {
    (void)ride;
    const RideMeasurement* m = Log(static_cast<uint8_t>(w.number));
    const Widget& g = w.widgets[Graph];
    if (scrollIndex < 0) {
        if (m == nullptr) {
            const uint16_t reason = gGameCommandErrorText;
            // The reason text takes the ride type's singular vehicle noun and singular station
            // noun as its arguments.
            uint16_t args[2] = {static_cast<uint16_t>(RideTypeNounTable[ride.type].vehicle + RideNounSingular),
                                static_cast<uint16_t>(RideTypeNounTable[ride.type].station + RideNounSingular)};
            TextDrawWrappedCentred(t, reason, TextArgsOf(args, sizeof args), TextColourBody,
                                   w.x + (g.left + g.right) / 2, w.y + (g.top + g.bottom) / 2 - 5, g.right - g.left - 8);
        }
        return;
    }
    if (m == nullptr) return;
    const int type = Type(w);
    const GraphScale& s = Scales[type];
    const int32_t height = ScrollVisibleHeight(w, 0, Graph);
    const int32_t bottom = height - 1;
    const int32_t width = std::max<int32_t>(m->filled, ScrollVisibleWidth(w, 0, Graph));
    const uint8_t grid = InterfaceShade(GridColour, InterfaceShadeDark), zeroLine = InterfaceShade(ZeroColour, InterfaceShadeFace),
                  sample = InterfaceShade(SampleColour, InterfaceShadeLight), old = InterfaceShade(SampleColour, InterfaceShadeDark);
    for (int32_t x = 0; x < width; x += TimeLineSpacing)
        DrawFillRect(t, static_cast<int16_t>(x), static_cast<int16_t>(x), 0, static_cast<int16_t>(bottom), grid);
    // Horizontal lines run up from the bottom until they leave the view. The line whose label
    // value is 0 gets the zero colour.
    for (int line = 0;; ++line) {
        const int32_t y = bottom - line * s.lineSpacing;
        if (y < 0) break;
        const bool zero = s.firstLabel + line * s.labelStep == 0;
        DrawFillRect(t, 0, static_cast<int16_t>(width), static_cast<int16_t>(y), static_cast<int16_t>(y),
                     zero ? zeroLine : grid);
    }
    RideGraphLabel labels[RideGraphLabelMax];
    const int n = Labels(w, m, labels, RideGraphLabelMax);
    for (int i = 0; i < n; ++i)
        TextDrawLeft(t, labels[i].text, TextArgsOf(&labels[i].value, 2), TextColourBody, labels[i].x, labels[i].y);
    // Each column is filled from the previous sample's height to its own, so steep changes draw as
    // a solid stroke with no gaps. Column 0 is paired with itself.
    int previous = SampleHeight(*m, type, 0);
    for (int i = 0; i < m->filled && i < RideMeasurementSamples; ++i) {
        const int h = SampleHeight(*m, type, i);
        const int32_t top = bottom - std::max(h, previous), low = bottom - std::min(h, previous);
        DrawFillRect(t, static_cast<int16_t>(i), static_cast<int16_t>(i), static_cast<int16_t>(top),
                     static_cast<int16_t>(low), i >= m->current ? old : sample);
        previous = h;
    }
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a, uint8_t rideIndex, Ride&) {
    switch (event) {
    case WindowEventMouseDown:
        if (a.widget >= Velocity && a.widget <= LateralG) {
            // Choosing a graph turns following back on. The current offset is recorded so that a
            // later change to it counts as the player scrolling.
            w.classVariables[RideVarGraph] = static_cast<uint16_t>(RideGraphFollow | (a.widget - Velocity));
            w.classVariables[RideVarGraphOffset] = w.scrollAreas[0].horizontalOffset;
            WindowInvalidate(&w);
        }
        break;
    case WindowEventGetScrollSize: {
        const RideMeasurement* m = Log(rideIndex);
        // The content is one column per filled sample; with no log it is 0.
        a.width = m ? m->filled : 0;
        a.height = 0;
        break;
    }
    case WindowEventScrollPartPressed:
    case WindowEventScrollMouseDown:
        w.classVariables[RideVarGraph] &= static_cast<uint16_t>(~RideGraphFollow);  // the player took over
        break;
    case WindowEventTooltipQuery: {
        const Ride* ride = RideGet(rideIndex);
        const RideMeasurement* m = Log(rideIndex);
        // Returning -1 gives no tooltip when there is no ride or no log. Otherwise the tooltip
        // names the log's station by the number shown for it.
        if (ride == nullptr || m == nullptr) return -1;
        const uint16_t noun = static_cast<uint16_t>(RideTypeNounTable[ride->type].station + RideNounNumbered);
        const uint16_t number = static_cast<uint16_t>(RideStationNumber(rideIndex, m->station));
        FormatArgsAt().U16(noun).U16(number);
        break;
    }
    case WindowEventTick: {
        // Invalidated every tick, because the log fills while the ride runs.
        WindowInvalidate(&w);
        const RideMeasurement* m = Log(rideIndex);
        if (m == nullptr || !(w.classVariables[RideVarGraph] & RideGraphFollow)) break;
        // An offset that differs from the one last set here means the view was moved in some other
        // way, so following stops.
        if (w.scrollAreas[0].horizontalOffset != w.classVariables[RideVarGraphOffset]) {
            w.classVariables[RideVarGraph] &= static_cast<uint16_t>(~RideGraphFollow);  // the player scrolled
            break;
        }
        WindowUpdateScrollSizes(w);
        const int32_t visible = ScrollVisibleWidth(w, 0, Graph);
        // Scrolls so the current sample sits 20 columns in from the right edge, clamped to the
        // scroll range. With current = 300 and a view 240 wide, the offset becomes 80.
        const int32_t x = std::clamp<int32_t>(m->current - visible + 20, 0, ScrollMaxOffsetX(w, 0, Graph));
        w.scrollAreas[0].horizontalOffset = static_cast<uint16_t>(x);
        w.classVariables[RideVarGraphOffset] = static_cast<uint16_t>(x);
        WindowUpdateScrollThumbs(w, 0, Graph);
        break;
    }
    default: break;
    }
    return 0;
}

}  // namespace

const RideWindowPage RideWindowGraphsPage = {Widgets, static_cast<int>(std::size(Widgets)), Prepare, Draw, Event,
                                             Enabled, 0, nullptr};

// Returns the same labels that Draw places, for callers outside this page; there are none when the
// ride has no log.
int RideGraphLabelsGet(const Window& w, RideGraphLabel* out, int max) {
    return Labels(w, Log(static_cast<uint8_t>(w.number)), out, max);
}
