// The ride list: every ride with one chosen piece of information, sorted on
// request, and the buttons that open or close them all.
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "rides/NewRideWindow.h"
#include "rides/RideWindow.h"
#include "rides/RideWindowPages.h"
#include "rides/Ride.h"
#include "rides/RideCommands.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "render/DrawImage.h"
#include "render/DrawRect.h"
#include "render/FormatArgs.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "ui/Dropdown.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include <cstring>
#include <iterator>

// The column the list shows. Opening the window resets it to 0 (status). Paint reduces it modulo
// InfoCount for the box's label, and InfoText's default case treats any other value as status.
uint8_t gRideListInformationType;

namespace {

constexpr int16_t W = 340, H = 240;
constexpr uint8_t Colour = 1;
// A tab's picture in the window's colour.
constexpr uint32_t TabImage = ImageIdRemap | ImageIdPrimaryColour(Colour) | ImageWindowTab;
constexpr int RowHeight = 10;
// The hovered value that marks no row.
constexpr uint8_t RowNone = 0xFF;
// Game ticks between redraws of the tab (and of the whole list unless it shows the status).
constexpr uint16_t TabRedrawTicks = 64;
// Index into classVariables of the window's tick counter, which drives the tab's redraws and icon
// frames.
enum ListVar { VarTicks };
// The order must match sWidgets, since these values index the table and give the bits in Enabled
// and pressedWidgets.
enum ListWidget : uint8_t {
    Frame, Caption, Close, CloseAll, OpenAll, Panel, InfoBox, InfoButton, Sort, Tab, List,
};
// The order must match the strings from StringInformationTypeFirst onward; InfoCount sets the
// number of dropdown items.
enum InformationType : uint8_t {
    InfoStatus, InfoQueueLength, InfoQueueTime, InfoPopularity, InfoSatisfaction, InfoReliability, InfoDowntime,
    InfoProfit, InfoCount,
};
Widget sWidgets[] = {
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, StringRideListTitle, TipCaption},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetTextButton, Colour, 3, 168, 225, 236, StringCloseAll, WidgetTooltipNone},
    {WidgetTextButton, Colour, 171, 336, 225, 236, StringOpenAll, WidgetTooltipNone},
    // The panel ends above the two buttons: listed after them, it would take their clicks.
    {WidgetFrame, Colour, 0, W - 1, 43, 222, WidgetContentNone, WidgetTooltipNone},
    {WidgetDropdownBox, Colour, 100, 253, 46, 57, StringInformationTypeFirst, WidgetTooltipNone},
    {WidgetTextButton, Colour, 242, 252, 47, 56, StringDropdownGlyph, TipRideListInformation},
    {WidgetTextButton, Colour, 256, 336, 46, 57, StringSort, TipSort},
    {WidgetTab, Colour, 3, 33, 17, 43, TabImage, WidgetTooltipNone},
    {WidgetScrollView, Colour, 3, 336, 60, 221, ScrollContentVertical, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
// The dropdown box itself is not enabled; its arrow button opens the menu.
constexpr uint32_t Enabled = (1u << Close) | (1u << CloseAll) | (1u << OpenAll) | (1u << InfoButton) | (1u << Sort);

// rides holds the indices of rides in use, in display order. count is how many are valid; a count
// of -1 never equals a ride count, so it forces a rebuild on the next update. sortKey is the
// column as of the last Sort press, not necessarily the one shown.
struct RideListState {
    uint8_t rides[RideCount];
    int count;
    uint8_t hovered;
    uint8_t sortKey;
};
RideListState sList;

// Sums the queues only of stations that have an entrance.
int32_t QueueLength(const Ride& r) {
    int32_t n = 0;
    for (int s = 0; s < RideStationCount; ++s)
        if (r.stationEntrances[s] != RideTileNone) n += r.queueLengths[s];
    return n;
}
// The longest queue time among stations with an entrance; 0 when none has one.
int32_t QueueTime(const Ride& r) {
    int32_t t = 0;
    for (int s = 0; s < RideStationCount; ++s)
        if (r.stationEntrances[s] != RideTileNone && r.queueTimes[s] > t) t = r.queueTimes[s];
    return t;
}

// The status key yields 0 here; Precedes sorts that key by name instead.
int32_t SortValue(const Ride& r, uint8_t key) {
    switch (key) {
    case InfoQueueLength: return QueueLength(r);
    case InfoQueueTime: return QueueTime(r);
    case InfoPopularity: return r.popularity;
    case InfoSatisfaction: return r.satisfaction;
    case InfoReliability: return r.reliability;
    case InfoDowntime: return r.downtime;
    case InfoProfit: return r.profitPerHour;
    default: return 0;
    }
}

// Ahead of `other` under the key: names ascending, values descending; ties keep index order.
bool Precedes(uint8_t a, uint8_t other, uint8_t key) {
    const Ride& ra = gGameState.rides[a];
    const Ride& rb = gGameState.rides[other];
    // Names are compared as formatted text with strcmp, so ordering is by byte values.
    if (key == InfoStatus) {
        char na[TextBufferSize], nb[TextBufferSize];
        TextFormat(ra.name, &ra.nameArguments, sizeof ra.nameArguments, na, sizeof na);
        TextFormat(rb.name, &rb.nameArguments, sizeof rb.nameArguments, nb, sizeof nb);
        return std::strcmp(na, nb) < 0;
    }
    // A strict comparison: equal values never precede, which keeps ties in index order.
    return SortValue(ra, key) > SortValue(rb, key);
}

// Insertion sort as rides are met in index order. A new ride moves up only past rides it strictly
// precedes. For example, rides 2, 5 and 7 with popularity 40, 60 and 40 give [2], then [5, 2],
// then [5, 2, 7].
void Rebuild() {
    sList.count = 0;
    for (int i = 0; i < RideCount; ++i) {
        if (gGameState.rides[i].type == RideTypeNone) continue;
        int at = sList.count;
        while (at > 0 && Precedes(static_cast<uint8_t>(i), sList.rides[at - 1], sList.sortKey)) {
            sList.rides[at] = sList.rides[at - 1];
            --at;
        }
        sList.rides[at] = static_cast<uint8_t>(i);
        ++sList.count;
    }
    // The rows may have moved, so the hover highlight is dropped.
    sList.hovered = RowNone;
}

// Compared with the list's count on each update to notice rides added or removed.
int RideCountInUse() {
    int n = 0;
    for (const Ride& r : gGameState.rides) n += r.type != RideTypeNone;
    return n;
}

// The second column of a row: a text id and its arguments.
uint16_t InfoText(uint8_t index, const Ride& r, uint8_t* args) {
    auto put16 = [&](int32_t v) { FormatArgsWriter(args, 4).U16(static_cast<uint16_t>(v)); };
    const bool shop = RideTypeFlagsGet(r.type) & RideTypeFlagShop;
    switch (gRideListInformationType) {
    case InfoQueueLength: {
        const int32_t n = QueueLength(r);
        put16(n);
        return n == 0 ? StringNobodyInQueue : n == 1 ? StringOneInQueue : StringPeopleInQueue;
    }
    case InfoQueueTime: {
        const int32_t t = QueueTime(r);
        put16(t);
        return t == 1 ? StringMinuteQueueTime : StringMinutesQueueTime;
    }
    case InfoPopularity:
        if (r.popularity == 0xFF) return StringListPopularityUnknown;
        // Scaled for display: a popularity of 25 shows as 100. A raw 0xFF means unknown.
        put16(r.popularity * 4);
        return StringListPopularity;
    case InfoSatisfaction:
        if (r.satisfaction == 0xFF) return StringListSatisfactionUnknown;
        // Scaled by 5: a satisfaction of 20 shows as 100. A raw 0xFF means unknown.
        put16(r.satisfaction * 5);
        return StringListSatisfaction;
    case InfoReliability:
        // Shops show no reliability or downtime.
        if (shop) return 0;
        // Only the high byte is shown: 0xC800 shows as 200.
        put16(r.reliability >> 8);
        return StringListReliability;
    case InfoDowntime:
        if (shop) return 0;
        put16(r.downtime);
        return StringListDowntime;
    case InfoProfit:
        // Not yet reckoned (a new ride): nothing to show, as in the ride window.
        if (r.profitPerHour == RideMoneyUnknown) return 0;
        FormatArgsWriter(args, 4).S32(r.profitPerHour);
        return StringListProfit;
    default:
        // Covers InfoStatus and any out-of-range column.
        return RideGetStatusText(index, args);
    }
}

// Rows are 10 units apart in scroll space: row 3 spans y 30 to 39. Names take x 0 to 159 and the
// second column starts at 160, clipped to 157.
void ListDraw(const DrawTarget& t) {
    for (int row = 0; row < sList.count; ++row) {
        const int32_t y = row * RowHeight;
        const uint8_t index = sList.rides[row];
        const Ride* r = RideGet(index);
        if (r == nullptr) continue;
        if (row == sList.hovered) DrawFillRect(t, 0, 800, static_cast<int16_t>(y), static_cast<int16_t>(y + RowHeight - 1), FillTranslucent | 49);
        uint8_t name[6];
        FormatArgsWriter(name).U32(r->nameArguments);
        TextDrawLeftClipped(t, r->name, TextArgsOf(name, 4), TextColourBody, 0, y, 159);
        uint8_t args[8] = {};
        const uint16_t info = InfoText(index, *r, args);
        // A row without a second column still shows its name.
        if (info == 0) continue;
        // Red marks only broken-down or crashed rides, and only in the status column.
        const bool alarm = gRideListInformationType == InfoStatus &&
                           (info == StringRideBrokenDown || info == StringRideCrashed);
        TextDrawLeftClipped(t, info, TextArgsOf(args, sizeof args), alarm ? TextColourRed : TextColourBody, 160, y,
                            157);
    }
}

// With a null target the call only refreshes widget state: the info box label and the pressed tab.
// A scrollIndex of 0 or more means drawing the list inside the scroll view.
void Paint(Window& w, const DrawTarget* t, int scrollIndex) {
    sWidgets[InfoBox].content = StringInformationTypeFirst + (gRideListInformationType % InfoCount);
    w.pressedWidgets = 1u << Tab;
    if (!t) return;
    if (scrollIndex >= 0) {
        ListDraw(*t);
        return;
    }
    WindowDrawWidgets(w, *t);
    // The tab's icon steps on with each redraw of the tab.
    const uint32_t frame = (w.classVariables[VarTicks] / TabRedrawTicks) % ImageRideListTabFrames;
    DrawImage(*t, ImageRideListTab + frame, w.x + sWidgets[Tab].left, w.y + sWidgets[Tab].top);
}

// Each command is run with the apply flag. The error title and the ride's name arguments at offset
// 6 are set before it, so a failure message names that ride. A failure does not stop the loop.
void AllSet(uint8_t status) {
    for (int i = 0; i < RideCount; ++i) {
        const Ride& r = gGameState.rides[i];
        if (r.type == RideTypeNone || r.status == status) continue;
        if (status == RideStatusClosed && r.status == RideStatusClosed) continue;
        gGameCommandErrorTitle = status == RideStatusOpen ? StringCantOpen : StringCantClose;
        FormatArgsAt(6).U16(r.name).U32(r.nameArguments);
        RideSetStatusParams p{static_cast<uint8_t>(i), status};
        GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &p);
    }
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == Close) WindowClose(w);
        else if (a.widget == CloseAll) AllSet(RideStatusClosed);
        else if (a.widget == OpenAll) AllSet(RideStatusOpen);
        else if (a.widget == Sort) {
            // Choosing a column from the dropdown does not re-sort; the list is re-sorted only
            // when Sort is pressed, using the column shown then.
            sList.sortKey = gRideListInformationType;
            Rebuild();
            WindowInvalidate(&w);
        }
        break;
    case WindowEventMouseDown:
        if (a.widget == InfoButton) {
            const Widget& b = sWidgets[InfoBox];
            // The menu lies over the info box: its height is 57 - 46 + 1 = 12 and its width is 253
            // - 100 - 3 = 150.
            DropdownOpen(InfoCount | DropdownStayOpen, Colour, w.x + b.left, w.y + b.top, b.bottom - b.top + 1, b.right - b.left - 3);
            for (int i = 0; i < InfoCount; ++i) gDropdownMenu.items[i] = static_cast<uint16_t>(StringInformationTypeFirst + i);
            gDropdownMenu.checked = 1u << (gRideListInformationType % InfoCount);
        }
        break;
    case WindowEventDropdownSelect:
        // Selections outside the column range are ignored.
        if (a.widget == InfoButton && a.value >= 0 && a.value < InfoCount) {
            gRideListInformationType = static_cast<uint8_t>(a.value);
            WindowInvalidate(&w);
        }
        break;
    case WindowEventUpdate: {
        bool redraw = false;
        // Each ride's list-redraw flag is cleared, and at most one invalidation follows for them
        // all.
        for (Ride& r : gGameState.rides) {
            if (r.type == RideTypeNone || !(r.windowRedraw & RideListRedraw)) continue;
            r.windowRedraw &= static_cast<uint8_t>(~RideListRedraw);
            redraw = true;
        }
        // A changed ride count, or the -1 set after a rename, rebuilds and re-sorts under the
        // stored key.
        if (RideCountInUse() != sList.count) {
            Rebuild();
            redraw = true;
        }
        if (redraw) WindowInvalidate(&w);
        break;
    }
    case WindowEventTick:
        if (++w.classVariables[VarTicks] % TabRedrawTicks != 0) break;
        if (gRideListInformationType != InfoStatus) WindowInvalidate(&w);
        else WindowInvalidateWidget(w, Tab);
        break;
    case WindowEventGetScrollSize:
        // For example, 12 rides give a scroll height of 120.
        a.height = sList.count * RowHeight;
        break;
    case WindowEventScrollMouseDown: {
        const int row = a.y / RowHeight;
        // Clicks below the last row open nothing.
        if (row >= 0 && row < sList.count) RideWindowOpen(sList.rides[row]);
        break;
    }
    case WindowEventScrollMouseOver: {
        const int row = a.y / RowHeight;
        // The window is redrawn only when the hovered row actually changes.
        const uint8_t hovered = row >= 0 && row < sList.count ? static_cast<uint8_t>(row) : RowNone;
        if (hovered != sList.hovered) {
            sList.hovered = hovered;
            WindowInvalidate(&w);
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

}  // namespace

void RideListWindowOpen() {
    // An open ride list is brought to the front rather than opened twice.
    if (WindowBringToFrontByClass(WindowClassRideList, 0)) return;
    Window* w = WindowCreateAutoPlaced(W, H, WindowClassRideList, Event, Paint);
    if (!w) return;
    w->widgets = sWidgets;
    w->enabledWidgets = Enabled;
    // Both the shown column and the sort key start at status, so a fresh list is sorted by name.
    gRideListInformationType = 0;
    sList.sortKey = 0;
    Rebuild();
    WindowInitScrollWidgets(*w);
}

// A renamed ride may belong elsewhere in a list sorted by name.
void RideListWindowResetSelection() { sList.count = -1; }

// The rides the list shows, in its order (tests and the window alike).
int RideListWindowRides(uint8_t* out, int capacity) {
    // Copies at most capacity indices and returns how many were copied. A count of -1 copies none.
    int n = 0;
    for (; n < sList.count && n < capacity; ++n) out[n] = sList.rides[n];
    return n;
}
