// The ride window's pages: their widgets, masks and routines, shared by the
// window frame (RideWindow.cpp) and the page files.
#pragma once
#include <cstdint>
#include "engine/RideRecord.h"
#include "ui/Window.h"

constexpr int16_t RideWindowW = 256, RideWindowH = 198;
constexpr uint8_t RideWindowColour = 1;
constexpr int RideWindowWidgetMax = 40;
constexpr uint8_t RideWindowRedrawIncome = 0x02, RideWindowRedrawStatus = 0x04, RideListRedraw = 0x08;
constexpr uint8_t TextColourBody = 0, TextColourRed = 3;

enum RidePage : uint8_t {
    RidePageMain, RidePageVehicle, RidePageOperating, RidePageColours,
    RidePageMeasurements, RidePageGraphs, RidePageIncome, RidePageCustomers, RidePageCount,
};
// Window class variables.
enum RideWindowVar : uint8_t {
    RideVarPage = 0, RideVarView = 1, RideVarTabAnimation = 2, RideVarGraph = 3, RideVarViewShown = 4,
    RideVarColourVehicle = 5,  // the train or car whose colours the Colours page changes
    RideVarGraphOffset = 6,    // where the graph's view was put when it last followed the log
};
// The graph's type is the low byte of RideVarGraph; this bit is set while the
// view follows the newest sample.
constexpr uint16_t RideGraphFollow = 0x8000;
enum RideCommonWidget : uint8_t { RideWidgetFrame, RideWidgetCaption, RideWidgetClose, RideWidgetPanel, RideWidgetTab0 };
constexpr int RidePageWidgetFirst = 12;

// One line of text a page draws: its text, arguments and place in the window.
struct RideWindowLine {
    uint16_t text;
    uint8_t args[24];
    int16_t x, y;  // from the window's corner; x is the centre of centred lines
    uint8_t colour;
    bool centred;
};
constexpr int RideWindowLineMax = 20;

struct RideWindowPage {
    const Widget* widgets;  // the page's own, from widget 12 on
    int widgetCount;
    void (*prepare)(Window& w, const Ride& ride);
    void (*draw)(Window& w, const DrawTarget& t, const Ride& ride, int scrollIndex);
    int32_t (*event)(Window& w, uint8_t event, WindowEventArgs& a, uint8_t rideIndex, Ride& ride);
    uint32_t enabled;
    uint32_t holdDown;
    // The page's lines of text (null: none); they are drawn after its widgets.
    int (*lines)(const Window& w, const Ride& ride, RideWindowLine* out);
};
extern const RideWindowPage RideWindowMainPage, RideWindowVehiclePage, RideWindowOperatingPage,
    RideWindowColoursPage, RideWindowMeasurementsPage, RideWindowGraphsPage, RideWindowIncomePage,
    RideWindowCustomersPage;
extern const RideWindowPage* const RideWindowPageTable[RidePageCount];
// Each shown tab's icon over its tab, the shown page's stepping with the
// tab animation counter.
void RideWindowTabIconsDraw(const Window& w, const DrawTarget& t);

// Presets the error title and the ride's name at FormatArgs 6 for the "Can't
// ... {name}" titles.
void RideWindowSetErrorName(uint16_t title, const Ride& ride);

// The Operating page's label of the mode's option (a speed, laps, a time...).
uint16_t RideWindowOptionLabel(const Ride& ride);

// The lines of text the window's current page shows, as it draws them.
int RideWindowLinesGet(const Window& w, RideWindowLine* out);

// The car type at a place in a train of that many cars, and the colour word
// (body low, trim high) the car wears in the ride's colour scheme.
uint8_t RideCarTypeAt(const Ride& ride, int car, int cars);
uint16_t RideCarColours(const Ride& ride, int train, int car);
// The train's cars side by side in their colours, clipped to the box.
void RideTrainPreviewDraw(const DrawTarget& t, const Ride& ride, int train, int32_t left, int32_t top, int32_t width,
                          int32_t height);

// A label of the Graphs page's grid: its text and value, and its top-left in
// the scroll view.
struct RideGraphLabel {
    uint16_t text;
    int16_t value;
    int32_t x, y;
};
constexpr int RideGraphLabelMax = 32;
// The labels the Graphs page draws in the part of its view in sight.
int RideGraphLabelsGet(const Window& w, RideGraphLabel* out, int max);

// The main page's status line for the chosen view: the ride's status, a
// train's status with its speed, or a station's queue; its arguments (up to
// 12 bytes) go to args. 0 for none.
uint16_t RideWindowViewStatus(const Window& w, uint8_t* args);
