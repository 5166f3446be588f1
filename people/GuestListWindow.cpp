// The guest list: every guest in the park with its status or newest thought,
// or a summary counting together the guests who do or think the same; the
// filters the ride window and the news reach it by.
#include "people/GuestList.h"
#include "people/Guest.h"
#include "people/Person.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "render/DrawImage.h"
#include "render/DrawRect.h"
#include "render/FormatArgs.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "engine/StringIds.h"
#include "render/Text.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "ui/Dropdown.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "world/MapWindow.h"
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Window width and height; the widget rectangles below are laid out against them.
constexpr int16_t W = 350, H = 330;
constexpr uint8_t C = 1;
constexpr uint8_t TextColourBody = 0;
constexpr uint32_t TabImage = ImageIdRemap | ImageIdPrimaryColour(C) | ImageWindowTab;
constexpr int RowHeight = 10, SummaryRowHeight = 21;
// At most 240 distinct summary rows, each keeping at most 56 faces.
constexpr int SummaryMax = 240, SummaryFaces = 56;
// Ticks before the summary may be rebuilt; the tick event counts this down.
constexpr uint16_t SummaryTimerTicks = 320;
// Text id placed in a filter key to mean any recent thought about the ride named by the key's
// remaining bytes.
constexpr uint16_t FilterAboutRide = 0xFFFF;
constexpr uint16_t NoRow = 0xFFFF;

enum ListWidget : uint8_t { Frame, Caption, Close, Panel, InfoBox, InfoButton, MapButton, TabIndividual, TabSummary, List };
const Widget Widgets[] = {
    {WidgetFrame, C, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, C, 1, W - 2, 1, 14, StringGuestsTitle, TipCaption},
    {WidgetCloseBox, C, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetFrame, C, 0, W - 1, 43, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetDropdownBox, C, 126, 301, 62, 73, StringGuestListActions, WidgetTooltipNone},
    {WidgetTextButton, C, 290, 300, 63, 72, StringDropdownGlyph, TipGuestListInfo},
    {WidgetImageButton, C, 321, 344, 50, 73, ImageButtonMapShow, TipGuestsOnMap},
    {WidgetTab, C, 4, 34, 17, 43, TabImage, TipGuestListIndividual},
    {WidgetTab, C, 35, 65, 17, 43, TabImage, TipGuestListSummary},
    {WidgetScrollView, C, 5, 344, 76, 324, ScrollContentVertical, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
// Working copy of the widgets, refilled from Widgets on every Prepare, so per-state changes never
// carry over.
Widget sWidgets[std::size(Widgets)];

struct SummaryEntry {
    GuestListKey key;
    uint16_t count;
    uint8_t faceCount;
    uint8_t faces[SummaryFaces];  // small face image - the first small face
};

// The window's state lives here rather than in the window, so it survives closing and reopening;
// GuestListReset sets its starting values.
struct ListState {
    uint8_t page;
    uint8_t tab;
    uint8_t filterType;  // GuestListFilterNone, else the tab the key was taken on
    GuestListKey filter;
    uint16_t highlighted;
    SummaryEntry summary[SummaryMax];
    uint16_t summaryCount;
    // summaryTime is the 256-tick step of the last build; summaryTab is the tab it was built for.
    uint32_t summaryTime, summaryTab;
    uint16_t summaryTimer;
};
ListState sList;

// All eight bytes are compared, so unused argument bytes must be equal; GuestListGetKey zero-fills
// each key for this.
bool KeyEqual(const GuestListKey& a, const GuestListKey& b) { return std::memcmp(a.bytes, b.bytes, 8) == 0; }
// Bytes 0-1 of a key hold its text id.
uint16_t KeyText(const GuestListKey& k) {
    uint16_t id;
    std::memcpy(&id, k.bytes, 2);
    return id;
}

// Visits guests in sprite-walk order, skipping other persons and guests outside the park.
template <typename Fn>
void ForEachGuestInPark(Fn fn) {
    for (Person& p : PersonsWalk()) {
        if (p.personKind != PersonKindGuest || p.outsidePark) continue;
        fn(p);
    }
}

// Gives the row order of the individual page. Drawing, highlighting and clicking all count rows
// through this walk, so their row numbers agree.
template <typename Fn>
void ForEachListed(Fn fn) {
    ForEachGuestInPark([&](Person& p) {
        if (sList.filterType == GuestListFilterNone || GuestListMatchesFilter(p)) fn(p);
    });
}

int ListedCount() {
    int n = 0;
    ForEachListed([&](Person&) { ++n; });
    return n;
}

void RowName(const DrawTarget& t, const Person& p, int32_t y, int width, uint8_t colour) {
    uint8_t args[6];
    FormatArgsWriter(args).U16(p.nameStringId).U32(p.personNumber);
    TextDrawLeftClipped(t, StringJustText, TextArgsOf(args, sizeof args), colour, 1, y, width);
}

// Drawing the rows also marks who blinks on the park map: the guests a
// filter lists, none without a filter.
void HighlightsSet() {
    // Clears the highlight on every guest, in the park or not, then sets it on the listed ones;
    // the map flash is raised only if at least one guest is listed.
    for (Person& p : PersonsWalk()) {
        if (p.personKind == PersonKindGuest) p.flags &= static_cast<uint16_t>(~PersonSpriteFlagHighlighted);
    }
    if (sList.filterType == GuestListFilterNone) return;
    ForEachListed([](Person& p) {
        p.flags |= PersonSpriteFlagHighlighted;
        gMapFlashFlags |= MapFlashGuest;
    });
}

void IndividualRowsDraw(const DrawTarget& t) {
    HighlightsSet();
    int32_t y = 0, row = 0;
    ForEachListed([&](Person& p) {
        const uint8_t colour = ScrollRowHighlight(t, y, RowHeight, row == sList.highlighted);
        RowName(t, p, y, 113, colour);
        if (sList.tab == GuestListTabActions) {
            DrawImage(t, PersonGetFaceImage(SpriteOf(p)).small, 118, y + 1);
            if (p.personFlags & PersonFlagTracked) DrawImage(t, ImageTrackingMark, 112, y + 1);
            uint8_t args[6];
            const uint16_t status = PersonGetStatusText(p.index, args);
            TextDrawLeftClipped(t, status, TextArgsOf(args, sizeof args), colour, 133, y, 206);
        } else {
            // Shows the first thought whose age is not 0, and only if that age is 5 or less; the
            // walk stops at that thought either way.
            for (const Thought& th : PersonThoughtsGet(p)) {
                if (th.type == ThoughtNone) break;
                if (th.age == 0) continue;
                if (th.age <= 5) {
                    uint8_t args[12] = {};
                    const uint16_t text = ThoughtTextGet(th, args);
                    TextDrawLeftClipped(t, text, TextArgsOf(args, sizeof args), colour, 118, y, 220);
                }
                break;
            }
        }
        y += RowHeight;
        ++row;
    });
}

void SummaryRowsDraw(const DrawTarget& t) {
    for (int i = 0; i < sList.summaryCount; ++i) {
        const SummaryEntry& e = sList.summary[i];
        const int32_t y = i * SummaryRowHeight;
        const uint8_t colour = ScrollRowHighlight(t, y, SummaryRowHeight, i == sList.highlighted);
        const uint16_t text = KeyText(e.key);
        // A key whose text is the about-ride marker is drawn as plain text from its arguments at
        // byte 2.
        TextDrawLeftClipped(t, text == FilterAboutRide ? StringJustText : text, TextArgsOf(e.key.bytes + 2, 6),
                            colour, 0, y, 300);
        const uint16_t count = e.count;
        TextDrawRight(t, StringGuestCount, TextArgsOf(&count, 2), colour, 326, y);
        // Faces are drawn 8 pixels apart from their stored offsets.
        for (int f = 0; f < e.faceCount; ++f) DrawImage(t, ImageFaceSmallHappinessFirst + e.faces[f], f * 8, y + 7 + 1);
    }
}

void HeadingDraw(const Window& w, const DrawTarget& t) {
    const int32_t x = w.x + 8, y = w.y + w.widgets[Panel].top + 3;
    GuestListKey args{};
    TextDrawLeftClipped(t, GuestListHeading(args), TextArgsOf(args.bytes, sizeof args.bytes), TextColourBody, x, y,
                        310);
    if (sList.page == GuestListPageSummary) return;
    // The total under the heading counts guests after filtering.
    const uint16_t total = static_cast<uint16_t>(ListedCount());
    TextDrawLeft(t, StringGuestListTotal, TextArgsOf(&total, 2), TextColourBody, x, y + 10);
}

void Prepare(Window& w) {
    std::copy(std::begin(Widgets), std::end(Widgets), sWidgets);
    // The info box text follows the tab: the actions text, or the text id after it.
    sWidgets[InfoBox].content = StringGuestListActions + sList.tab;
    // The map button shows only on the individual page with a filter set.
    if (sList.page != GuestListPageIndividual || sList.filterType == GuestListFilterNone)
        sWidgets[MapButton].type = WidgetEmpty;
    w.widgets = sWidgets;
    w.pressedWidgets = 1u << (TabIndividual + sList.page);
}

// A walking guest on the individual guests' tab and a crowd of faces on the
// summary's, the shown page's stepping with the frame counter.
void TabIconsDraw(const Window& w, const DrawTarget& t) {
    const uint16_t f = w.classVariables[0];
    const Widget& individual = w.widgets[TabIndividual];
    // classVariables[0] counts frames. On the individual page the walking frame steps every 4
    // counts: 0-3 give frame 1, 4-7 give frame 5. The summary's crowd advances one frame every 4
    // counts.
    const uint32_t walk = sList.page == GuestListPageIndividual ? (f & ~3u) + 1 : 1;
    DrawImage(t, (ImagePersonFirst + walk) | ImageTabGuestColours, w.x + individual.left + 7, w.y + individual.top + 18);
    const Widget& summary = w.widgets[TabSummary];
    const uint32_t crowd = sList.page == GuestListPageSummary ? f / 4 : 0;
    DrawImage(t, ImageTabIconGuestSummary + crowd % ImageTabIconGuestSummaryFrames, w.x + summary.left, w.y + summary.top);
}

void Paint(Window& w, const DrawTarget* t, int scrollIndex) {
    Prepare(w);
    // A call without a draw target only refreshes the widget list.
    if (!t) return;
    // A scroll index of 0 or more draws the list contents; otherwise the frame, tab icons and
    // heading are drawn.
    if (scrollIndex >= 0) {
        if (sList.page == GuestListPageIndividual) IndividualRowsDraw(*t);
        else SummaryRowsDraw(*t);
        return;
    }
    WindowDrawWidgets(w, *t);
    TabIconsDraw(w, *t);
    HeadingDraw(w, *t);
}

// Switching pages clears the filter, the highlight, the tab animation and the scroll position.
void PageSet(Window& w, uint8_t page) {
    sList.page = page;
    sList.filterType = GuestListFilterNone;
    sList.highlighted = NoRow;
    w.classVariables[0] = 0;
    w.scrollAreas[0].verticalOffset = 0;
    WindowInvalidate(&w);
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == Close) WindowClose(w);
        else if (a.widget == MapButton) MapWindowOpen();
        break;
    case WindowEventMouseDown:
        if (a.widget == TabIndividual || a.widget == TabSummary) {
            const uint8_t page = static_cast<uint8_t>(a.widget - TabIndividual);
            // Pressing the current tab while a filter is set clears the filter.
            if (page != sList.page || sList.filterType != GuestListFilterNone) PageSet(w, page);
        } else if (a.widget == InfoButton) {
            const Widget& b = w.widgets[InfoBox];
            // Opens a two-item dropdown under the info box with the current tab checked.
            DropdownOpen(2 | DropdownStayOpen, b.colour, w.x + b.left, w.y + b.top, b.bottom - b.top + 1, b.right - b.left - 3);
            gDropdownMenu.items[0] = StringGuestListActions;
            gDropdownMenu.items[1] = StringGuestListActions + 1;
            gDropdownMenu.checked = 1u << sList.tab;
        }
        break;
    case WindowEventDropdownSelect:
        if (a.widget == InfoButton && (a.value == 0 || a.value == 1)) {
            sList.tab = static_cast<uint8_t>(a.value);
            WindowInvalidate(&w);
        }
        break;
    case WindowEventTick:
        if (sList.summaryTimer) --sList.summaryTimer;
        // The tab animation counter wraps at 24 on the individual page and at 32 on the summary
        // page.
        w.classVariables[0] = static_cast<uint16_t>((w.classVariables[0] + 1) % (sList.page ? 32 : 24));
        WindowInvalidateWidget(w, TabIndividual + sList.page);
        break;
    case WindowEventPeriodic: WindowInvalidate(&w); break;
    case WindowEventGetScrollSize: {
        int rows;
        if (sList.page == GuestListPageIndividual) {
            rows = ListedCount();
            a.height = rows * RowHeight;
        } else {
            // Asking for the scroll size is what triggers a summary rebuild, within its throttle.
            GuestListSummaryBuild();
            rows = sList.summaryCount;
            a.height = rows * SummaryRowHeight;
        }
        // A highlight past the last row is dropped.
        if (sList.highlighted != NoRow && sList.highlighted >= rows) sList.highlighted = NoRow;
        WindowScrollPullBack(w, List, a.height);
        break;
    }
    case WindowEventScrollMouseOver: {
        // Row under the pointer. It may lie past the last row, so it only ever matches a drawn row
        // by index.
        const int row = a.y / (sList.page ? SummaryRowHeight : RowHeight);
        if (row != sList.highlighted) {
            sList.highlighted = static_cast<uint16_t>(row);
            WindowInvalidate(&w);
        }
        break;
    }
    case WindowEventScrollMouseDown: {
        const int row = a.y / (sList.page ? SummaryRowHeight : RowHeight);
        if (sList.page == GuestListPageIndividual) {
            int n = 0;
            Person* chosen = nullptr;
            // Counts listed guests the same way the rows were drawn to find the clicked one; a row
            // past the end opens nothing.
            ForEachListed([&](Person& p) {
                if (n++ == row) chosen = &p;
            });
            if (chosen) PersonWindowOpen(SpriteOf(*chosen));
        } else if (row >= 0 && row < sList.summaryCount) {
            const GuestListKey key = sList.summary[row].key;
            const uint8_t tab = sList.tab;
            // PageSet clears the filter, so the row's key and the tab are saved first and set
            // afterwards. This shows the individual page filtered by that summary row.
            PageSet(w, GuestListPageIndividual);
            sList.filterType = tab;
            sList.filter = key;
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

}  // namespace

// Returns a zero-filled key, so unused bytes compare equal. The thought tab looks only at the
// first thought slot and keeps 6 of its 12 argument bytes.
GuestListKey GuestListGetKey(Person& p, uint8_t tab) {
    GuestListKey k{};
    if (tab == GuestListTabActions) {
        FormatArgsWriter(k.bytes).U16(PersonGetStatusText(p.index, k.bytes + 2));
        return k;
    }
    const Thought& th = PersonThoughtsGet(p)[0];
    if (th.type == ThoughtNone || th.age > 5) return k;
    uint8_t args[12] = {};
    const uint16_t id = ThoughtTextGet(th, args);
    FormatArgsWriter(k.bytes).U16(id).Bytes(args, 6);
    return k;
}

uint16_t GuestListHeading(GuestListKey& args) {
    args = GuestListKey{};
    if (sList.page == GuestListPageSummary) return StringAllGuestsSummary;
    if (sList.filterType == GuestListFilterNone) return StringAllGuests;
    // The whole key is the arguments: the ride's text skips the key's 0xFFFF word itself.
    args = sList.filter;
    // The about-ride marker gets its own heading; otherwise the heading follows the tab the filter
    // key came from.
    if (KeyText(sList.filter) == FilterAboutRide) return StringGuestsThinkingAbout;
    return sList.filterType == GuestListTabActions ? StringGuestsDoing : StringGuestsThinking;
}

bool GuestListMatchesFilter(Person& p) {
    if (sList.filterType == GuestListFilterNone) return true;
    // For an about-ride filter, a guest with no recent thought never matches. Otherwise the
    // guest's text id is replaced by the marker, so only the ride name arguments are compared.
    GuestListKey k = GuestListGetKey(p, sList.filterType);
    if (KeyText(sList.filter) == FilterAboutRide) {
        if (KeyText(k) == 0) return false;
        FormatArgsWriter(k.bytes).U16(FilterAboutRide);
    }
    return KeyEqual(k, sList.filter);
}

void GuestListSummaryBuild() {
    // The tick count rounded down to a 256-tick step: 1000 ticks give 768.
    const uint32_t time = gGameState.scenarioTicks & ~0xFFu;
    // A tab change rebuilds at once. On the same tab, a rebuild waits for both the timer to run
    // out and the step to change.
    if (sList.tab == sList.summaryTab && (sList.summaryTimer != 0 || time == sList.summaryTime)) return;
    sList.summaryTab = sList.tab;
    sList.summaryTime = time;
    sList.summaryTimer = SummaryTimerTicks;
    sList.summaryCount = 0;
    ForEachGuestInPark([](Person& p) {
        const GuestListKey key = GuestListGetKey(p, sList.tab);
        if (KeyText(key) == 0) return;  // no recent thought: not counted
        const uint8_t face = static_cast<uint8_t>(PersonGetFaceImage(SpriteOf(p)).small - ImageFaceSmallHappinessFirst);
        for (int i = 0; i < sList.summaryCount; ++i) {
            SummaryEntry& e = sList.summary[i];
            if (!KeyEqual(e.key, key)) continue;
            ++e.count;
            // The count keeps growing past 56 guests, but only the first 56 faces are kept.
            if (e.faceCount < SummaryFaces) e.faces[e.faceCount++] = face;
            return;
        }
        // Once 240 rows exist, guests with a new key go uncounted.
        if (sList.summaryCount >= SummaryMax) return;
        SummaryEntry& e = sList.summary[sList.summaryCount++];
        e.key = key;
        e.count = 1;
        e.faceCount = 1;
        e.faces[0] = face;
    });
    // Largest count first; equal counts keep the order they were met in.
    std::stable_sort(sList.summary, sList.summary + sList.summaryCount,
                     [](const SummaryEntry& a, const SummaryEntry& b) { return a.count > b.count; });
}

void GuestListReset() {
    sList.page = GuestListPageIndividual;
    sList.tab = GuestListTabActions;
    sList.filterType = GuestListFilterNone;
    sList.highlighted = NoRow;
    sList.summaryCount = 0;
    // These all-ones values match no tick step and no tab, so the first build always runs.
    sList.summaryTime = 0xFFFFFFFFu;
    sList.summaryTab = 0xFFFFFFFFu;
    sList.summaryTimer = 0;
}

void GuestListWindowOpen() {
    // Only one guest list exists; an open one is brought to the front with its state kept.
    if (WindowBringToFrontByClass(WindowClassGuestList, 0)) return;
    Window* w = WindowCreateAutoPlaced(W, H, WindowClassGuestList, Event, Paint);
    if (!w) return;
    sList.page = GuestListPageIndividual;
    sList.filterType = GuestListFilterNone;
    sList.highlighted = NoRow;
    // Prepare runs first so the scroll setup finds the widget list.
    Prepare(*w);
    w->enabledWidgets = (1u << Close) | (1u << InfoButton) | (1u << MapButton) | (1u << TabIndividual) |
                        (1u << TabSummary);
    WindowInitScrollWidgets(*w);
}

void GuestListWindowOpenFiltered(uint8_t kind, uint8_t subject) {
    GuestListWindowOpen();
    GuestListKey key{};
    uint8_t type = GuestListTabThoughts;
    // Kinds 0-2 fill all 8 key bytes with a text id, the ride's name and its name arguments. Kind
    // 0 picks the in or on text by the ride type flag, kind 1 the queue text, and kind 2 the
    // about-ride marker on the thoughts tab. Kind 3 keys on a thought text only.
    if (kind <= 2) {
        const Ride* ride = RideGet(subject);
        // With no such ride the window is opened or raised, but no filter is set.
        if (!ride) return;
        uint16_t id = FilterAboutRide;
        if (kind == 0) id = (RideTypeFlagsGet(ride->type) & RideTypeFlagGuestsIn) ? StringStatusIn : StringStatusOn;
        else if (kind == 1) id = StringStatusInLineFor;
        FormatArgsWriter(key.bytes).U16(id).U16(ride->name).U32(ride->nameArguments);
        if (kind < 2) type = GuestListTabActions;
    } else {
        FormatArgsWriter(key.bytes).U16(static_cast<uint16_t>(ThoughtTextFirst + subject));
    }
    sList.filterType = type;
    sList.tab = type;
    sList.filter = key;
    sList.page = GuestListPageIndividual;
    sList.highlighted = NoRow;
    // The window is looked up again to reset its scroll and redraw it with the new filter.
    if (Window* w = WindowFindByClass(WindowClassGuestList, 0)) {
        w->scrollAreas[0].verticalOffset = 0;
        WindowInvalidate(w);
    }
}
