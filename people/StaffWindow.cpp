// A staff member's own window: the view with pick-up, patrol area, locate
// and sack; the orders (or costume) page; the statistics page.
#include "people/PersonWindow.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "people/Person.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "render/DrawImage.h"
#include "render/FormatArgs.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "render/PaintPick.h"
#include "ui/ScreenRefresh.h"
#include "engine/StringIds.h"
#include "render/Text.h"
#include "ui/Dropdown.h"
#include "ui/MouseInput.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "render/MapSelection.h"
#include "ui/ViewportWindow.h"
#include "ui/ScreenPick.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Builds and runs a staff member's own window by plugging into the shared person-window code
// through Kind, which routes painting, events, widget building, view checks and tab icons back to
// this file. WidgetsBuild copies the common widgets and the current page's widgets into this
// window's slot of sWidgets, removes disabled tabs and packs the others to the left, then derives
// the enabled, pressed and disabled bits from the member's type and orders. PageSet resets the
// frame counter, drops the view and rebuilds the widgets. Order, costume and patrol-area changes
// go through game commands. The patrol tool saves the main view's flags in sPatrolOldFlags so that
// PatrolToolEnd can restore them.
constexpr int16_t W = 190, H = 148;
// The colour slot that every widget of this window uses; TabImage remaps the tab picture to it.
constexpr uint8_t C = 1;
constexpr uint8_t TextColourBody = 0;
constexpr uint32_t TabImage = ImageIdRemap | ImageIdPrimaryColour(C) | ImageWindowTab;

// The assert ties this window's overview page number to the shared person-window code's own
// overview constant.
enum StaffPage : uint8_t { PageOverview, PageOrders, PageStats, PageCount };
static_assert(PageOverview == PersonWindowPageOverview);
// Widget indices double as bit positions in the 32-bit enabled, pressed and disabled masks, so
// every index must stay below 32. Page widgets begin at PageFirst.
enum Common : uint8_t { Frame, Caption, Close, Panel, Tab0, Tab1, Tab2, Tab3, PageFirst };
static_assert(Close == PersonWindowWidgetClose);
// Overview page.
enum OverviewWidget : uint8_t { View = PageFirst, Status, Sack, Locate, Patrol, PickUp, Rename };
// The staff list's patrol search sends a mouse-up on StaffWindowPatrolWidget to start this
// window's patrol tool, so that constant must name this Patrol button.
static_assert(Patrol == StaffWindowPatrolWidget);
// Orders page.
enum OrdersWidget : uint8_t { Order0 = PageFirst, Order1, Order2, Order3, Costume, CostumeButton };

// Coordinates are relative to the window. Tab3 has no tooltip because DisabledTabs always removes
// it.
const Widget CommonWidgets[PageFirst] = {
    {WidgetFrame, C, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, C, 1, W - 2, 1, 14, StringJustText, TipCaption},
    {WidgetCloseBox, C, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetFrame, C, 0, W - 1, 43, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetTab, C, 3, 33, 17, 43, TabImage, TipStaffViewTab},
    {WidgetTab, C, 34, 64, 17, 43, TabImage, TipStaffOrdersTab},
    {WidgetTab, C, 65, 95, 17, 43, TabImage, TipStaffStatsTab},
    {WidgetTab, C, 96, 126, 17, 43, TabImage, WidgetTooltipNone},
};
// Copied in order from PageFirst, so the rows must follow the OverviewWidget enum: View, Status,
// Sack, Locate, Patrol, PickUp, Rename.
const Widget OverviewWidgets[] = {
    {WidgetViewport, C, 5, 158, 47, 132, WidgetContentNone, WidgetTooltipNone},
    {WidgetLabel, C, 5, 158, 134, 144, WidgetContentNone, WidgetTooltipNone},
    {WidgetImageButton, C, 163, 186, 117, 140, ImageButtonRideDemolish, TipSackStaff},
    {WidgetImageButton, C, 163, 186, 93, 116, ImageButtonRideLocate, TipLocate},
    {WidgetImageButton, C, 163, 186, 69, 92, ImageButtonPatrolArea, TipPatrolArea},
    {WidgetImageButton, C, 163, 186, 45, 68, ImageButtonPersonPickup, TipPickUpPerson},
    // The column of buttons is full, so the name button sits beside the tabs.
    {WidgetImageButton, C, 163, 186, 17, 40, ImageButtonRideName, TipNamePerson},
};
// The costume box shares Order3's rectangle. WidgetsBuild empties the checkboxes beyond a type's
// order count and the costume pair for every type except entertainers, so the two never show
// together.
const Widget OrdersWidgets[] = {
    {WidgetCheckBox, C, 7, 182, 50, 61, StringHandymanOrderFirst, WidgetTooltipNone},
    {WidgetCheckBox, C, 7, 182, 67, 78, StringHandymanOrderFirst + 1, WidgetTooltipNone},
    {WidgetCheckBox, C, 7, 182, 84, 95, StringHandymanOrderFirst + 2, WidgetTooltipNone},
    {WidgetCheckBox, C, 7, 182, 101, 112, StringHandymanOrderFirst + 3, WidgetTooltipNone},
    {WidgetDropdownBox, C, 7, 182, 101, 112, StringCostumeFirst, WidgetTooltipNone},
    {WidgetTextButton, C, 171, 181, 102, 111, StringDropdownGlyph, TipCostume},
};
// The overview page's seven widgets plus the list end make eight; the orders page needs seven.
constexpr int WidgetMax = PageFirst + 8;
// Each window slot keeps its own array, so one member's packed tabs and emptied widgets never
// change another staff window.
Widget sWidgets[WindowCount][WidgetMax];

Person* MemberOf(const Window& w) { return StaffGet(w.number); }

// Tab3 is always off, and security guards also lose the orders tab. For a guard the result is bits
// 5 and 7, which is 0xA0.
uint32_t DisabledTabs(const Person& p) {
    uint32_t d = 1u << Tab3;
    if (p.staffType == StaffTypeSecurityGuard) d |= 1u << Tab1;
    return d;
}

// The page's widgets after the common ones; disabled tabs removed and the rest packed.
void WidgetsBuild(Window& w, const Person& p) {
    // The window's position in gWindows selects its row of sWidgets.
    Widget* out = sWidgets[&w - gWindows];
    std::copy(std::begin(CommonWidgets), std::end(CommonWidgets), out);
    const uint32_t disabled = DisabledTabs(p);
    // Visible tabs are 31 pixels wide with 32-pixel steps. For a guard, Tab0 spans 3-33 and Tab2
    // moves to 35-65.
    int16_t x = 3;
    for (int t = Tab0; t <= Tab3; ++t) {
        if (disabled & (1u << t)) {
            out[t].type = WidgetEmpty;
            continue;
        }
        out[t].left = x;
        out[t].right = static_cast<int16_t>(x + 30);
        x = static_cast<int16_t>(x + 32);
    }
    int n = PageFirst;
    const int page = w.classVariables[PersonVarPage];
    uint32_t enabled = (1u << Close) | (0x7u << Tab0);
    if (page == PageOverview) {
        for (const Widget& wd : OverviewWidgets) out[n++] = wd;
        enabled |= (1u << Sack) | (1u << Locate) | (1u << Patrol) | (1u << PickUp) | (1u << Rename);
    } else if (page == PageOrders) {
        for (const Widget& wd : OrdersWidgets) out[n++] = wd;
        // Handymen get four orders, mechanics two and other types none. Mechanics swap in their
        // own strings, because OrdersWidgets carries handyman strings.
        const int orders = p.staffType == StaffTypeHandyman ? 4 : p.staffType == StaffTypeMechanic ? 2 : 0;
        const StringId first = p.staffType == StaffTypeMechanic ? StringMechanicOrderFirst : StringHandymanOrderFirst;
        for (int i = 0; i < 4; ++i) {
            if (i < orders) {
                out[Order0 + i].content = first + i;
                enabled |= 1u << (Order0 + i);
            } else {
                out[Order0 + i].type = WidgetEmpty;
            }
        }
        // Only the dropdown button is enabled; the box beside it only shows the current costume,
        // which Paint draws.
        if (p.staffType == StaffTypeEntertainer) {
            enabled |= 1u << CostumeButton;
        } else {
            out[Costume].type = WidgetEmpty;
            out[CostumeButton].type = WidgetEmpty;
        }
    }
    // The stats page has no widgets of its own, so its list ends at PageFirst.
    out[n] = {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0};
    w.widgets = out;
    w.enabledWidgets = enabled & ~disabled;
    // Non-tab pressed bits are kept and exactly one tab is pressed; page 2 sets bit 6.
    uint32_t pressed = (w.pressedWidgets & ~(0xFu << Tab0)) | (1u << (Tab0 + page));
    if (page == PageOrders)
        for (int i = 0; i < 4; ++i)
            pressed = (p.staffOrders & (1 << i)) ? pressed | (1u << (Order0 + i)) : pressed & ~(1u << (Order0 + i));
    w.pressedWidgets = pressed;
    uint32_t off = disabled;
    // Disabled tabs are also greyed, and the pick-up button is greyed when PersonCanBePickedUp
    // refuses.
    if (page == PageOverview && !PersonCanBePickedUp(p)) off |= 1u << PickUp;
    w.disabledWidgets = off;
}

// Page 0's view follows the member; a member being carried has none.
void ViewCheck(Window& w, const Person& p) {
    // The view exists only on the overview page and only while the member is not being carried.
    if (w.classVariables[PersonVarPage] != PageOverview || p.state == PersonStatePickedUp) {
        PersonWindowViewDrop(w);
        return;
    }
    // An existing sprite view is kept; any other kind is dropped and rebuilt.
    if (w.viewport && w.classVariables[PersonVarViewKind] == PersonViewKindSprite) return;
    PersonWindowViewDrop(w);
    const Widget& v = w.widgets[View];
    ViewportFocus focus{p.index, 0, 0, 0, 0};
    // The view sits one pixel inside the View widget: 5..158 gives a width of 158 - 5 - 1 = 152,
    // and 47..132 gives a height of 84.
    if (ViewportCreate(w, static_cast<int16_t>(w.x + v.left + 1), static_cast<int16_t>(w.y + v.top + 1),
                       static_cast<uint16_t>(v.right - v.left - 1), static_cast<uint16_t>(v.bottom - v.top - 1), focus)) {
        w.classVariables[PersonVarViewKind] = PersonViewKindSprite;
        WindowInvalidate(&w);  // the new view is drawn with the window
    }
}

void PageSet(Window& w, Person& p, int page) {
    // Out-of-range pages and pages whose tab is disabled are ignored. For example, a guard cannot
    // reach page 1.
    if (page < 0 || page >= PageCount || (DisabledTabs(p) & (1u << (Tab0 + page)))) return;
    // The patrol button exists only on the overview page, so leaving that page while the patrol
    // tool is active cancels the tool.
    if (w.classVariables[PersonVarPage] == PageOverview && page != PageOverview && PersonWindowToolActive(w) &&
        gActiveTool.widget == Patrol)
        ToolCancel();
    w.classVariables[PersonVarPage] = static_cast<uint16_t>(page);
    w.classVariables[PersonVarFrame] = 0;
    // Clearing the pressed bits drops old checkbox states; WidgetsBuild then presses the new tab
    // and order boxes.
    w.pressedWidgets = 0;
    PersonWindowViewDrop(w);
    WidgetsBuild(w, p);
    WindowInitScrollWidgets(w);
    WindowInvalidate(&w);
    // Returning to the overview while the member is carried resumes the pick-up on the PickUp
    // button.
    if (page == PageOverview && p.state == PersonStatePickedUp) PersonPickUpStart(w, PickUp, p);
}

// The main view's flags from before the patrol tool forced gridlines and underwater view on.
uint16_t sPatrolOldFlags;

void PatrolToolStart(Window& w, const Person& p) {
    // The flags, the highlight and the pressed button change only when ToolSet returns true.
    if (!ToolSet(w, Patrol, CursorPatrol)) return;
    Window* main = WindowFindByClass(WindowClassMainView, 0);
    // With no main view, 0 is saved, so PatrolToolEnd later turns both flags off.
    sPatrolOldFlags = main && main->viewport ? main->viewport->flags : 0;
    MainViewFlagsChange(ViewFlagGridlines | ViewFlagUnderwater, true);
    gStaffPatrolHighlight = p.index;
    w.pressedWidgets |= 1u << Patrol;
    ScreenInvalidateAll();
}

void PatrolToolEnd(Window& w) {
    // Only the flags that were off before are cleared. If gridlines were on and underwater off,
    // only underwater is turned off.
    MainViewFlagsChange(static_cast<uint16_t>(~sPatrolOldFlags & (ViewFlagGridlines | ViewFlagUnderwater)), false);
    // 0xFFFF clears the patrol highlight that PatrolToolStart set to the member's index.
    gStaffPatrolHighlight = 0xFFFF;
    w.pressedWidgets &= ~(1u << Patrol);
    ScreenInvalidateAll();
}

void StatsDraw(const Window& w, const DrawTarget& t, const Person& p) {
    int32_t x = w.x + w.widgets[Panel].left + 4, y = w.y + w.widgets[Panel].top + 4;
    // The modulo keeps the wage lookup inside the table for any staffType value.
    const int32_t wage = StaffWageTable[p.staffType % StaffTypeCount];
    TextDrawLeft(t, StringStaffWages, TextArgsOf(&wage, 4), TextColourBody, x, y);
    y += 10;
    // parkEntryTime is cut to 16 bits for the two-byte employment argument.
    const uint16_t month = static_cast<uint16_t>(p.parkEntryTime);
    TextDrawLeft(t, StringStaffEmployed, TextArgsOf(&month, 2), TextColourBody, x, y);
    y += 15;
    // Handymen show four counters from the spentOn fields, 10 pixels apart. Mechanics show two,
    // with inspections read from spentOnRides and fixes from spentOnEntry. Other types show only
    // wage and employment.
    if (p.staffType == StaffTypeHandyman) {
        const uint16_t stats[4] = {p.spentOnEntry, p.spentOnRides, p.spentOnFood, p.spentOnShops};
        for (int i = 0; i < 4; ++i, y += 10)
            TextDrawLeft(t, StringHandymanStatFirst + i, TextArgsOf(&stats[i], 2), TextColourBody, x, y);
    } else if (p.staffType == StaffTypeMechanic) {
        TextDrawLeft(t, StringRidesInspected, TextArgsOf(&p.spentOnRides, 2), TextColourBody, x, y);
        TextDrawLeft(t, StringRidesFixed, TextArgsOf(&p.spentOnEntry, 2), TextColourBody, x, y + 10);
    }
}

// Each tab's icon; the shown page's steps with the frame counter. A removed
// tab draws none.
void TabIconsDraw(const Window& w, const DrawTarget& t, const Person&) {
    const int page = w.classVariables[PersonVarPage];
    const uint16_t f = w.classVariables[PersonVarFrame];
    // The loop stops at PageCount, so Tab3 is never drawn, and emptied tabs are skipped by their
    // type.
    for (int i = 0; i < PageCount; ++i) {
        const Widget& tab = w.widgets[Tab0 + i];
        if (tab.type != WidgetTab) continue;
        const bool selected = i == page;
        uint32_t image = 0;
        // Only the shown page animates. The overview image steps every 16 ticks and skips its base
        // image, the orders image steps every 2 ticks and stats every 4; unselected tabs show the
        // base image.
        if (i == PageOverview) image = ImageTabIconView + (selected ? 1 + (f / 16) % ImageTabIconViewFrames : 0);
        else if (i == PageOrders) image = ImageTabIconOrders + (selected ? (f / 2) % ImageTabIconOrdersFrames : 0);
        else image = ImageTabIconStatistics + (selected ? (f / 4) % ImageTabIconStatisticsFrames : 0);
        DrawImage(t, image, w.x + tab.left, w.y + tab.top);
    }
}

// These declarations let Kind name the handlers before they are defined.
void Paint(Window& w, const DrawTarget* t, int);
void Events(Window& w, uint8_t event, WindowEventArgs& a, Person& p);
int32_t Event(Window& w, uint8_t event, WindowEventArgs& a);
const PersonWindowKind Kind{W, H, Event, Paint, MemberOf, Events, WidgetsBuild, ViewCheck, TabIconsDraw, PickUp, Rename, false};

void Paint(Window& w, const DrawTarget* t, int) {
    // A null member ends painting after the shared frame.
    Person* p = PersonWindowPaintFrame(w, t, Kind);
    if (!p) return;
    const int page = w.classVariables[PersonVarPage];
    if (page == PageOverview) {
        uint8_t args[6];
        const uint16_t status = PersonGetStatusText(p->index, args);
        const Widget& l = w.widgets[Status];
        // The status text is centred on the Status widget and clipped to its width.
        TextDrawCentredClipped(*t, status, TextArgsOf(args, sizeof args), TextColourBody,
                               w.x + (l.left + l.right) / 2, w.y + l.top, l.right - l.left);
    } else if (page == PageOrders && p->staffType == StaffTypeEntertainer) {
        const Widget& b = w.widgets[Costume];
        // The costume is the sprite type's offset from the panda entertainer, capped at 2 for the
        // string lookup.
        const uint8_t costume = static_cast<uint8_t>(p->spriteType - PersonSpriteTypeEntertainerPanda);
        TextDrawLeft(*t, StringCostumeFirst + std::min<uint8_t>(costume, 2), TextArgsOf(nullptr, 0), TextColourBody,
                     w.x + b.left + 1, w.y + b.top);
    } else if (page == PageStats) {
        StatsDraw(w, *t, *p);
    }
}

void OrdersToggle(const Person& p, int bit) {
    // The orders byte is sent with one bit flipped. Orders 0b0011 with bit 1 becomes 0b0001, and
    // the checkbox follows when the widgets are rebuilt.
    StaffSetOrdersParams params{p.index, static_cast<uint8_t>(p.staffOrders ^ (1 << bit))};
    GameCommandExecute(GameCommandStaffSetOrders, GameCommandFlagApply, &params);
}

void CostumeMenuOpen(const Window& w, const Person& p) {
    const Widget& b = w.widgets[Costume];
    // The menu has three items, opens over the costume box, and is 3 pixels narrower than the box.
    DropdownOpen(3 | DropdownStayOpen, static_cast<uint8_t>(w.widgets[Costume].colour), w.x + b.left, w.y + b.top, b.bottom - b.top + 1,
                 b.right - b.left - 3);
    for (int i = 0; i < 3; ++i) gDropdownMenu.items[i] = static_cast<uint16_t>(StringCostumeFirst + i);
    const int costume = p.spriteType - PersonSpriteTypeEntertainerPanda;
    // The current costume is checked only when it falls in 0-2.
    if (costume >= 0 && costume < 3) gDropdownMenu.checked = 1u << costume;
}

// The events only this window handles.
void Events(Window& w, uint8_t event, WindowEventArgs& a, Person& p) {
    const int page = w.classVariables[PersonVarPage];
    switch (event) {
    case WindowEventMouseUp:
        // PageSet itself refuses disabled tabs.
        if (a.widget >= Tab0 && a.widget <= Tab2) {
            PageSet(w, p, a.widget - Tab0);
        } else if (page == PageOverview) {
            if (a.widget == PickUp) PersonPickUpStart(w, PickUp, p);
            else if (a.widget == Patrol) PatrolToolStart(w, p);
            else if (a.widget == Locate && p.x != static_cast<int16_t>(0x8000))
                if (Window* main = WindowFindByClass(WindowClassMainView, 0))
                    ViewportScrollToMapPosition(*main, p.x, p.y, p.z);
            if (a.widget == Sack) FireStaffWindowOpen(p.index);
            else if (a.widget == Rename) PersonRenameStart(w, Rename, p);
        } else if (page == PageOrders && a.widget >= Order0 && a.widget <= Order3) {
            OrdersToggle(p, a.widget - Order0);
        }
        break;
    case WindowEventMouseDown:
        if (page == PageOrders && a.widget == CostumeButton) CostumeMenuOpen(w, p);
        break;
    case WindowEventDropdownSelect:
        // The costume choice goes through the set-orders command with 0x80 OR'd into the value;
        // choice 2 sends 0x82.
        if (page == PageOrders && a.widget == CostumeButton && a.value >= 0 && a.value < 3) {
            StaffSetOrdersParams params{p.index, static_cast<uint8_t>(a.value | 0x80)};
            GameCommandExecute(GameCommandStaffSetOrders, GameCommandFlagApply, &params);
        }
        break;
    case WindowEventTick:
        // The frame counter drives the tab animation. The stats page repaints only when the
        // member's stats redraw flag is taken, and the overview status line repaints every tick.
        w.classVariables[PersonVarFrame]++;
        WindowInvalidateWidget(w, Tab0 + page);
        if (page == PageStats && PersonRedrawTake(p, PersonRedrawStaffStats)) WindowInvalidate(&w);
        if (page == PageOverview) WindowInvalidateWidget(w, Status);
        break;
    case WindowEventToolDown:
        if (a.widget == Patrol) {
            // Clicks that miss the map are ignored. Otherwise the clicked tile is sent to the
            // patrol-area command, and the whole screen is redrawn to show the changed area.
            const MapPoint m = ViewportScreenToMap(a.x, a.y);
            if (m.x == MapPointNone) break;
            StaffSetPatrolAreaParams params{p.index, static_cast<int16_t>(m.x), static_cast<int16_t>(m.y)};
            GameCommandExecute(GameCommandStaffSetPatrolArea, GameCommandFlagApply, &params);
            ScreenInvalidateAll();
        }
        break;
    case WindowEventToolAbort:
        // Aborting the tool restores the view flags and releases the Patrol button.
        if (a.widget == Patrol) PatrolToolEnd(w);
        break;
    default:
        break;
    }
}

// The shared handler runs the common person-window logic and passes the remaining events to Events
// through Kind.
int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) { return PersonWindowEvent(w, event, a, Kind); }

}  // namespace

void StaffWindowOpen(Person& p) {
    Window* w = PersonWindowOpenAs(p, Kind);
    // Opening the window on a member who is already carried starts the pick-up straight away.
    if (w && p.state == PersonStatePickedUp) PersonPickUpStart(*w, PickUp, p);
}
