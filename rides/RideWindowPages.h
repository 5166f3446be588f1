// The ride window's pages: their widgets, masks and routines, shared by the
// window frame (RideWindow.cpp) and the page files.
#pragma once
#include <cstdint>
#include "rides/RideRecord.h"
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
enum RideWindowVar : uint8_t { RideVarPage = 0, RideVarView = 1, RideVarTabAnimation = 2, RideVarGraph = 3, RideVarViewShown = 4 };
enum RideCommonWidget : uint8_t { RideWidgetFrame, RideWidgetCaption, RideWidgetClose, RideWidgetPanel, RideWidgetTab0 };
constexpr int RidePageWidgetFirst = 12;

struct RideWindowPage {
    const Widget* widgets;  // the page's own, from widget 12 on
    int widgetCount;
    void (*prepare)(Window& w, const Ride& ride);
    void (*draw)(Window& w, const DrawTarget& t, const Ride& ride, int scrollIndex);
    int32_t (*event)(Window& w, uint8_t event, WindowEventArgs& a, uint8_t rideIndex, Ride& ride);
    uint32_t enabled;
    uint32_t holdDown;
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
