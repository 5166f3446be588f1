// The ride window: one window per ride with eight pages behind tabs. It reads
// the ride record and changes it only through the ride commands.
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "rides/RideWindow.h"
#include "rides/Vehicle.h"
#include "rides/RideHooks.h"
#include "rides/RideWindowPages.h"
#include "rides/NewRideWindow.h"
#include "rides/ConstructionWindow.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "rides/VehicleRecord.h"
#include "world/PersonRecord.h"
#include "engine/GameState.h"
#include "engine/GameCommand.h"
#include "engine/SpriteStore.h"
#include "render/FormatArgs.h"
#include "render/Text.h"
#include "ui/Dropdown.h"
#include "ui/TextInput.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include <algorithm>
#include <cstring>

namespace {

// One widget row per ride index plus a spare row. WidgetsBuild fills the row picked by the window
// number modulo RideCount + 1. Page Prepare functions edit widgets through a const_cast, so those
// edits change only this window's copy, and each rebuild starts again from the page's table.
Widget sWidgets[RideCount + 1][RideWindowWidgetMax];

// The pages a ride type leaves out; the remaining tabs close up.
uint32_t PagesHidden(const Ride& ride) {
    // One bit per RidePage value; a set bit turns that tab into an empty widget, and PageSet
    // refuses that page. For example, a shop type that also lacks data logging hides Operating,
    // Measurements and Graphs.
    const uint32_t f = RideTypeFlagsGet(ride.type);
    uint32_t hidden = 0;
    if (!(f & RideTypeFlagDataLogging)) hidden |= 1u << RidePageGraphs;
    if (f & RideTypeFlagNoVehicles) hidden |= 1u << RidePageVehicle;
    // The Colours page stays if any one of these four colour flags is set.
    if (!(f & (RideTypeFlagColourTab | RideTypeFlagTrackMainColour | RideTypeFlagTrackAdditionalColour |
               RideTypeFlagSupportsColour)))
        hidden |= 1u << RidePageColours;
    if (f & RideTypeFlagShop) hidden |= (1u << RidePageOperating) | (1u << RidePageMeasurements);
    return hidden;
}

// Fills the row in a fixed order: the four common widgets, one tab for each page, then the current
// page's own widgets, then the end marker. The page widget enums number their widgets from the
// position where they land here.
void WidgetsBuild(Window& w, const Ride& ride) {
    Widget* out = sWidgets[w.number % (RideCount + 1)];
    const Widget common[] = {
        {WidgetFrame, RideWindowColour, 0, RideWindowW - 1, 0, RideWindowH - 1, WidgetContentNone, WidgetTooltipNone},
        {WidgetCaption, RideWindowColour, 1, RideWindowW - 2, 1, 14, ride.name, TipCaption},
        {WidgetCloseBox, RideWindowColour, RideWindowW - 13, RideWindowW - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
        {WidgetFrame, RideWindowColour, 0, RideWindowW - 1, 43, RideWindowH - 1, WidgetContentNone, WidgetTooltipNone},
    };
    int n = 0;
    for (const Widget& c : common) out[n++] = c;
    const uint32_t hidden = PagesHidden(ride);
    // Tabs start at x = 3 and each shown tab takes 31 pixels. A hidden tab keeps its slot as an
    // empty widget but does not move x on. So if the vehicle page is hidden, Main covers 3..33 and
    // Operating moves up to 34..64.
    int16_t x = 3;
    for (int p = 0; p < RidePageCount; ++p) {
        Widget tab{WidgetTab, RideWindowColour, x, static_cast<int16_t>(x + 30), 17, 43,
                   ImageIdRemap | ImageIdPrimaryColour(RideWindowColour) | ImageWindowTab,
                   static_cast<uint16_t>(TipRideTabFirst + p)};
        if (hidden & (1u << p)) tab.type = WidgetEmpty;
        else x = static_cast<int16_t>(x + 31);
        out[n++] = tab;
    }
    const RideWindowPage& page = *RideWindowPageTable[w.classVariables[RideVarPage] % RidePageCount];
    // Copying stops one short of the row's end, so there is always room for the end marker; any
    // page widgets beyond that are dropped.
    for (int i = 0; i < page.widgetCount && n < RideWindowWidgetMax - 1; ++i) out[n++] = page.widgets[i];
    out[n] = {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0};
    w.widgets = out;
    // Eight tab bits from RideWidgetTab0, with the hidden pages' bits cleared. Together with the
    // close box and the page's own bits, these are the only widgets that take clicks.
    const uint32_t tabs = ((0xFFu << RideWidgetTab0) & ~(hidden << RideWidgetTab0));
    w.enabledWidgets = (1u << RideWidgetClose) | tabs | page.enabled;
    w.holdRepeatWidgets = page.holdDown;
    // Only the tab bits are reset, so the current page's tab shows pressed; other pressed bits are
    // kept.
    w.pressedWidgets = (w.pressedWidgets & ~(0xFFu << RideWidgetTab0)) |
                       (1u << (RideWidgetTab0 + w.classVariables[RideVarPage]));
}

// A missing ride, a page number out of range or a hidden page leaves the window as it is. Choosing
// the vehicle page first closes this ride's construction window.
void PageSet(Window& w, int page) {
    const Ride* ride = RideGet(static_cast<uint8_t>(w.number));
    if (ride == nullptr || page < 0 || page >= RidePageCount || (PagesHidden(*ride) & (1u << page))) return;
    if (page == RidePageVehicle) RideConstructionWindowClose(static_cast<uint8_t>(w.number));
    w.classVariables[RideVarPage] = static_cast<uint16_t>(page);
    w.classVariables[RideVarTabAnimation] = 0;
    // Pressed bits from the old page would land on unrelated widgets of the new one, so they are
    // all cleared.
    w.pressedWidgets = 0;
    if (w.viewport) {  // each page brings its own view
        w.viewport->width = 0;
        w.viewport = nullptr;
    }
    // Invalidated both before and after the size is reset, so the old area and the new area are
    // both redrawn.
    WindowInvalidate(&w);
    w.width = RideWindowW;
    w.height = RideWindowH;
    WidgetsBuild(w, *ride);
    WindowInitScrollWidgets(w);
    WindowInvalidate(&w);
}

// Widgets are rebuilt on every paint, so Prepare always works on a fresh copy of the page table. A
// call with no draw target stops after Prepare. The negative scroll index is the frame pass: it
// draws widgets, tab icons and text lines. Scroll passes draw only the page's scroll content.
void Paint(Window& w, const DrawTarget* t, int scrollIndex) {
    const Ride* ride = RideGet(static_cast<uint8_t>(w.number));
    if (ride == nullptr) return;
    WidgetsBuild(w, *ride);
    FormatArgsAt().U32(ride->nameArguments);
    const RideWindowPage& page = *RideWindowPageTable[w.classVariables[RideVarPage] % RidePageCount];
    page.prepare(w, *ride);
    if (!t) return;
    if (scrollIndex < 0) {
        // Written again right before the widgets draw, because the caption reads the name's
        // arguments at that point.
        FormatArgsAt().U32(ride->nameArguments);
        WindowDrawWidgets(w, *t);
        RideWindowTabIconsDraw(w, *t);
    }
    page.draw(w, *t, *ride, scrollIndex);
    if (scrollIndex >= 0) return;
    RideWindowLine lines[RideWindowLineMax];
    const int n = RideWindowLinesGet(w, lines);
    // Centred lines are limited to the window width minus 8; left-aligned lines are clipped from
    // their x position to 4 pixels short of the right edge.
    for (int i = 0; i < n; ++i) {
        const RideWindowLine& l = lines[i];
        if (l.centred)
            TextDrawCentred(*t, l.text, TextArgsOf(l.args, sizeof l.args), l.colour, w.x + l.x, w.y + l.y,
                            RideWindowW - 8);
        else
            TextDrawLeftClipped(*t, l.text, TextArgsOf(l.args, sizeof l.args), l.colour, w.x + l.x, w.y + l.y,
                                RideWindowW - l.x - 4);
    }
}

// The close box and the tabs are handled here and never reach the page. Every other event, tick
// included, is passed to the current page afterwards.
int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) {
    const uint8_t rideIndex = static_cast<uint8_t>(w.number);
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) {
        // A close event means the window is already going, so it is not closed a second time.
        if (event != WindowEventClose) WindowClose(w);
        return 0;
    }
    if (event == WindowEventMouseUp && a.widget == RideWidgetClose) {
        WindowClose(w);
        return 0;
    }
    if (event == WindowEventMouseUp && a.widget >= RideWidgetTab0 && a.widget < int(RideWidgetTab0) + int(RidePageCount)) {
        PageSet(w, a.widget - RideWidgetTab0);
        return 0;
    }
    if (event == WindowEventTick) {
        w.classVariables[RideVarTabAnimation]++;
        WindowInvalidateWidget(w, RideWidgetTab0 + w.classVariables[RideVarPage] % RidePageCount);
        // The status redraw flag is cleared before the window is invalidated, so one status change
        // causes one full redraw.
        if (ride->windowRedraw & RideWindowRedrawStatus) {
            ride->windowRedraw &= static_cast<uint8_t>(~RideWindowRedrawStatus);
            WindowInvalidate(&w);
        }
    }
    const RideWindowPage& page = *RideWindowPageTable[w.classVariables[RideVarPage] % RidePageCount];
    return page.event ? page.event(w, event, a, rideIndex, *ride) : 0;
}

Window* Open(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return nullptr;
    // An open window for this ride is only brought to the front; its page and view are kept.
    if (Window* w = WindowBringToFrontByClass(WindowClassRide, rideIndex)) return w;
    Window* w = WindowCreateAutoPlaced(RideWindowW, RideWindowH, WindowClassRide, Event, Paint);
    if (w == nullptr) return nullptr;
    w->number = rideIndex;
    w->classVariables[RideVarPage] = RidePageMain;
    w->classVariables[RideVarView] = 0;
    w->classVariables[RideVarViewShown] = 0xFFFF;
    WidgetsBuild(*w, *ride);
    WindowInitScrollWidgets(*w);
    return w;
}

}  // namespace

// The order must match the RidePage values. The table is indexed by page number, and each tab's
// tooltip is TipRideTabFirst plus that same number.
const RideWindowPage* const RideWindowPageTable[RidePageCount] = {
    &RideWindowMainPage,   &RideWindowVehiclePage,      &RideWindowOperatingPage, &RideWindowColoursPage,
    &RideWindowMeasurementsPage, &RideWindowGraphsPage, &RideWindowIncomePage,    &RideWindowCustomersPage,
};

int RideWindowLinesGet(const Window& w, RideWindowLine* out) {
    const Ride* ride = RideGet(static_cast<uint8_t>(w.number));
    const RideWindowPage& page = *RideWindowPageTable[w.classVariables[RideVarPage] % RidePageCount];
    if (ride == nullptr || page.lines == nullptr) return 0;
    // The count is capped at RideWindowLineMax, the size of the array that Paint passes in.
    return std::min(page.lines(w, *ride, out), RideWindowLineMax);
}

void RideWindowSetErrorName(uint16_t title, const Ride& ride) {
    gGameCommandErrorTitle = title;
    // Sets the error title of the next game command and writes the ride's name text and its
    // arguments from format offset 6, so the error message can name the ride.
    FormatArgsAt(6).U16(ride.name).U32(ride.nameArguments);
}

// Unlike Open, this always ends on the main page with view 0, even when the window already
// existed.
void RideWindowOpen(uint8_t rideIndex) {
    Window* w = Open(rideIndex);
    if (w == nullptr) return;
    if (w->classVariables[RideVarPage] != RidePageMain) PageSet(*w, RidePageMain);
    w->classVariables[RideVarView] = 0;
    WindowInvalidate(w);
}

void RideWindowOpenAtStation(uint8_t rideIndex, uint8_t station) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    RideWindowOpen(rideIndex);
    if (RideTypeFlagsGet(ride->type) & RideTypeFlagNoVehicles) return;
    // The view numbers after the trains are stations, counted only over slots that have a start.
    // For example, with 2 trains and station slot 2 where slots 0 and 1 are used, the view is 2 +
    // 2 + 1 = 5. Rides without vehicles stay on view 0.
    int among = 0;
    for (int s = 0; s < station && s < RideStationCount; ++s)
        if (ride->stationStarts[s] != RideTileNone) ++among;
    if (Window* w = WindowFindByClass(WindowClassRide, rideIndex)) {
        w->classVariables[RideVarView] = static_cast<uint16_t>(ride->trainCount + among + 1);
        WindowInvalidate(w);
    }
}

void RideWindowOpenForVehicle(Sprite& sprite) {
    const uint8_t rideIndex = VehicleGetRide(sprite);
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    const uint16_t train = VehicleGetTrainNumber(sprite);
    Window* w = WindowFindByClass(WindowClassRide, rideIndex);
    // Views 1 to trainCount are trains. Train numbers start at 1, so train n's head is
    // trainHeads[n - 1].
    if (w && w->classVariables[RideVarPage] == RidePageMain && w->classVariables[RideVarView] == train) {
        // Asked again for the train it shows: the next rider without a window gets his.
        if (train >= 1 && train <= RideTrainSlotCount) {
            int cars = 0;  // a damaged car chain cannot loop for ever
            for (Vehicle* c = VehicleGet(ride->trainHeads[train - 1]); c != nullptr && cars < 256;
                 c = VehicleGet(c->nextCar), ++cars) {
                for (int seat = 0; seat < VehicleSeatCount; ++seat) {
                    Sprite* rider = SpriteGet(c->riders[seat]);
                    if (rider == nullptr || SpriteAsPerson(*rider) == nullptr) continue;
                    // Riders whose window is already open are skipped. The first rider without a
                    // window returns here, even when no open hook is set.
                    if (WindowFindByClass(WindowClassPerson, c->riders[seat]) != nullptr) continue;
                    if (gRideHooks.personWindowOpen) gRideHooks.personWindowOpen(*rider);
                    return;
                }
            }
        }
        // Reached when the train has no riders, or all of them already have windows.
        WindowBringToFront(*w);
        return;
    }
    RideWindowOpen(rideIndex);
    if ((w = WindowFindByClass(WindowClassRide, rideIndex)) != nullptr) {
        w->classVariables[RideVarView] = train;
        WindowInvalidate(w);
    }
}
