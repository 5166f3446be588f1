// The new ride window: a tab per ride category, a row of cards for the
// invented ride types of the category, what the highlighted type is, and
// building it.
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "rides/NewRideWindow.h"
#include "rides/RideWindowPages.h"
#include "rides/Ride.h"
#include "rides/TrackDesign.h"
#include "engine/GameState.h"
#include "render/DrawRect.h"
#include "render/Text.h"
#include "ui/MainWindows.h"
#include "ui/Sound.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include <algorithm>
#include <cstring>
#include "render/StringIds.h"
#include "ui/SoundIds.h"

uint8_t gNewRideTab;
uint8_t gNewRideHighlighted[6];

namespace {

constexpr int16_t W = 440, H = 348;
constexpr uint8_t Colour = 1;
// A tab's picture in the window's colour.
constexpr uint32_t TabImage = ImageIdRemap | ImageIdPrimaryColour(Colour) | ImageWindowTab;
constexpr int TabCount = 6, CardWidth = 122;
constexpr uint8_t TypeNone = 0xFF;
enum NewRideWidget : uint8_t { Frame, Caption, Close, Panel, Tab0, Cards = 10, Build = 11 };
const Widget Widgets[] = {
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, StringNewRideTitle, TipCaption},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetFrame, Colour, 0, W - 1, 43, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetTab, Colour, 3, 33, 17, 43, TabImage, RideCategoryTooltipFirst + 0},
    {WidgetTab, Colour, 34, 64, 17, 43, TabImage, RideCategoryTooltipFirst + 1},
    {WidgetTab, Colour, 65, 95, 17, 43, TabImage, RideCategoryTooltipFirst + 2},
    {WidgetTab, Colour, 96, 126, 17, 43, TabImage, RideCategoryTooltipFirst + 3},
    {WidgetTab, Colour, 127, 157, 17, 43, TabImage, RideCategoryTooltipFirst + 4},
    {WidgetTab, Colour, 158, 188, 17, 43, TabImage, RideCategoryTooltipFirst + 5},
    {WidgetScrollView, Colour, 3, 436, 46, 191, ScrollContentHorizontal, WidgetTooltipNone},
    {WidgetTextButton, Colour, 330, 436, 329, 342, StringBuildThis, TipBuildThis},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
constexpr uint32_t Enabled = (1u << Close) | (0x3Fu << Tab0) | (1u << Build);

struct CardRow {
    uint8_t types[RideTypeCount];
    int count;
};
CardRow sRow;

bool Invented(uint8_t type) {
    return type < RideTypeCount && (gGameState.park.researchInventedRideTypes[type / 8] & (1u << (type % 8)));
}

// The invented types of the current tab in display order; the tab keeps its
// highlighted type only while it is among them.
void RowBuild() {
    sRow.count = 0;
    for (int i = 0; i < RideTypeCount && RideTypeDisplayOrder[i] != 0xFF; ++i) {
        const uint8_t type = RideTypeDisplayOrder[i];
        if (type < RideTypeCount && RideTypeInfoTable[type].newRideTab == gNewRideTab && Invented(type))
            sRow.types[sRow.count++] = type;
    }
    uint8_t& chosen = gNewRideHighlighted[gNewRideTab % TabCount];
    if (std::find(sRow.types, sRow.types + sRow.count, chosen) == sRow.types + sRow.count)
        chosen = sRow.count > 0 ? sRow.types[0] : TypeNone;
}

uint8_t Highlighted() { return gNewRideHighlighted[gNewRideTab % TabCount]; }

void ScrollToHighlighted(Window& w) {
    const int at = static_cast<int>(std::find(sRow.types, sRow.types + sRow.count, Highlighted()) - sRow.types);
    if (at < sRow.count) WindowScrollTo(w, Cards, 0, at * CardWidth, 0);
}

void CardsDraw(const DrawTarget& t) {
    for (int i = 0; i < sRow.count; ++i) {
        const int16_t x = static_cast<int16_t>(i * CardWidth);
        const bool pressed = sRow.types[i] == Highlighted();
        InterfaceDrawBox(x, x + CardWidth - 1, 0, 127, Colour, pressed ? BoxFlagInset : 0, t);
        TextDrawCentredClipped(t, RideTypeNameFirst + sRow.types[i], TextArgsOf(nullptr, 0), TextColourBody,
                               x + CardWidth / 2, 60, CardWidth - 6);
    }
}

void InformationDraw(const Window& w, const DrawTarget& t, uint8_t type) {
    int32_t y = w.y + 200;
    const uint16_t name = static_cast<uint16_t>(RideTypeNameFirst + type);
    TextDrawLeft(t, StringTypeLine, TextArgsOf(&name, 2), TextColourBody, w.x + 3, y);
    y += 12;
    TextDrawWrappedLeft(t, static_cast<uint16_t>(RideTypeDescriptionFirst + type), TextArgsOf(nullptr, 0), TextColourBody,
                        w.x + 3, y, W - 8);
}

void Paint(Window& w, const DrawTarget* t, int scrollIndex) {
    w.pressedWidgets = 1u << (Tab0 + gNewRideTab % TabCount);
    if (!t) return;
    if (scrollIndex >= 0) {
        CardsDraw(*t);
        return;
    }
    WindowDrawWidgets(w, *t);
    if (Highlighted() != TypeNone) InformationDraw(w, *t, Highlighted());
}

void BuildChosen(Window& w) {
    const uint8_t type = Highlighted();
    if (type == TypeNone) return;
    WindowClose(w);
    if (TrackDesignListBuild(type) > 0) TrackDesignListWindowOpen(type);
    else RideCreateFromWindow(type);
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == Close) WindowClose(w);
        else if (a.widget == Build) BuildChosen(w);
        break;
    case WindowEventMouseDown:
        if (a.widget >= Tab0 && a.widget < Tab0 + TabCount && a.widget - Tab0 != gNewRideTab) {
            gNewRideTab = static_cast<uint8_t>(a.widget - Tab0);
            RowBuild();
            w.scrollAreas[0].horizontalOffset = 0;
            WindowInvalidate(&w);
        }
        break;
    case WindowEventGetScrollSize:
        a.width = sRow.count * CardWidth;
        break;
    case WindowEventScrollMouseDown: {
        const int card = a.x / CardWidth;
        if (card < 0 || card >= sRow.count) break;
        gNewRideHighlighted[gNewRideTab % TabCount] = sRow.types[card];
        SoundPlayPanned(SoundClickDown, w.x + w.width / 2);
        WindowInvalidate(&w);
        break;
    }
    case WindowEventTick:
        WindowInvalidateWidget(w, Tab0 + gNewRideTab % TabCount);
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace

void NewRideWindowReset() {
    gNewRideTab = 0;
    std::memset(gNewRideHighlighted, TypeNone, sizeof gNewRideHighlighted);
    gRideListInformationType = 0;
}

void NewRideWindowOpen() {
    Window* w = WindowBringToFrontByClass(WindowClassNewRide, 0);
    if (w == nullptr) {
        w = WindowCreateAutoPlaced(W, H, WindowClassNewRide, Event, Paint);
        if (w == nullptr) return;
        w->widgets = Widgets;
        w->enabledWidgets = Enabled;
        WindowInitScrollWidgets(*w);
    }
    RowBuild();
    ScrollToHighlighted(*w);
    WindowInvalidate(w);
}

void NewRideWindowShowRideType(uint8_t type) {
    if (type >= RideTypeCount) return;
    gNewRideTab = static_cast<uint8_t>(RideTypeInfoTable[type].newRideTab % TabCount);
    gNewRideHighlighted[gNewRideTab] = type;
    NewRideWindowOpen();
}
