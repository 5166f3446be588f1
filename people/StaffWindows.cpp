// The staff list (one tab per staff type, hiring, the members of the type)
// and the sacking confirmation.
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "people/Person.h"
#include "people/PersonAnimations.h"
#include "people/PersonWindow.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "render/DrawImage.h"
#include "render/DrawRect.h"
#include "render/FormatArgs.h"
#include "render/Screen.h"
#include "render/Text.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include "render/PaintPick.h"
#include "ui/ScreenRefresh.h"
#include "ui/Dropdown.h"
#include "ui/ErrorWindow.h"
#include "ui/MouseInput.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "render/MapSelection.h"
#include "ui/ViewportWindow.h"
#include "ui/ScreenPick.h"
#include "world/MapWindow.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// Runs two windows: the staff list and the sacking confirmation. The list shows one staff type at
// a time, chosen by gStaffListSelectedType masked to 0-3. ListPaint rebuilds sListWidgets from the
// ListWidgets template on every paint to fit that type. Painting, hovering and clicking all count
// rows through ForEachOfType in PersonsWalk order, so their row numbers agree. Hiring, uniform
// colour and firing go through game commands. The patrol search saves the main view's flags,
// highlights the type's patrol area, and on a click opens the nearest member's window and sends a
// mouse-up to its patrol button.
constexpr uint8_t Colour = 1;
// A tab's picture in the window's colour.
constexpr uint32_t TabImage = ImageIdRemap | ImageIdPrimaryColour(Colour) | ImageWindowTab;
constexpr uint8_t TextColourBody = 0;

// The staff list.
constexpr int16_t ListW = 320, ListH = 270;
// Every row is 10 pixels tall. Scroll height and row hits divide by it, so a pointer at y = 35 is
// row 3.
constexpr int RowHeight = 10;
// The value of VarHighlighted when no row is highlighted.
constexpr uint16_t NoRow = 0xFFFF;
// The list window's own variables: its tab's frame counter (0-23), and the
// row under the pointer, forgotten each frame and found again by the pointer.
enum ListVariable : uint8_t { VarFrame, VarHighlighted };
// The enum order must match the rows of ListWidgets, since each value indexes that array and is a
// bit in the enabled and pressed masks.
enum ListWidget : uint8_t {
    ListFrame, ListCaption, ListClose, ListPanel, ListTab0, ListTab1, ListTab2, ListTab3, ListScroll,
    ListColour, ListColourButton, ListHire, ListPatrol, ListMap,
};
// The colour button sits inside the right end of the colour box, both on rows 62-73.
const Widget ListWidgets[] = {
    {WidgetFrame, Colour, 0, ListW - 1, 0, ListH - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, ListW - 2, 1, 14, StringStaff, TipCaption},
    {WidgetCloseBox, Colour, ListW - 13, ListW - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetFrame, Colour, 0, ListW - 1, 43, ListH - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetTab, Colour, 4, 38, 18, 47, TabImage, TipStaffTabFirst},
    {WidgetTab, Colour, 39, 73, 18, 47, TabImage, TipStaffTabFirst + 1},
    {WidgetTab, Colour, 74, 108, 18, 47, TabImage, TipStaffTabFirst + 2},
    {WidgetTab, Colour, 109, 143, 18, 47, TabImage, TipStaffTabFirst + 3},
    {WidgetScrollView, Colour, 5, 314, 76, 264, ScrollContentVertical, WidgetTooltipNone},
    {WidgetDropdownBox, Colour, 130, 162, 62, 73, StringColourSwatchFirst, WidgetTooltipNone},
    {WidgetTextButton, Colour, 151, 161, 63, 72, StringDropdownGlyph, TipUniformColour},
    {WidgetTextButton, Colour, 165, 309, 18, 30, StringStaffHireFirst, TipHire},
    {WidgetImageButton, Colour, 267, 290, 46, 69, ImageButtonPatrolArea, TipStaffPatrolShow},
    {WidgetImageButton, Colour, 291, 314, 46, 69, ImageButtonMapShow, TipStaffOnMap},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
// A single copy is enough because StaffListWindowOpen allows one list window.
Widget sListWidgets[std::size(ListWidgets)];
// All four tabs are enabled here, unlike the staff member's window.
constexpr uint32_t ListEnabled = (1u << ListClose) | (0xFu << ListTab0) | (1u << ListColourButton) | (1u << ListHire) |
                               (1u << ListPatrol) | (1u << ListMap);

template <typename Fn>
void ForEachOfType(uint8_t type, Fn fn)
{
    // Visits the staff of one type in PersonsWalk order; row numbers elsewhere depend on this
    // order.
    for (Person& p : PersonsWalk()) {
        if (p.personKind == PersonKindStaff && p.staffType == type) fn(p);
    }
}

// The members of the selected type blink on the park map; all other staff not.
void HighlightType(uint8_t type)
{
    // The highlight flag is set on the chosen type and cleared on every other staff member. The
    // tick handler repeats this, so newly hired members are included.
    gMapFlashFlags |= MapFlashStaff;
    for (Person& p : PersonsWalk()) {
        if (p.personKind != PersonKindStaff) continue;
        if (p.staffType == type) p.flags |= PersonSpriteFlagHighlighted;
        else p.flags &= static_cast<uint16_t>(~PersonSpriteFlagHighlighted);
    }
}

int MemberCount(uint8_t type)
{
    int n = 0;
    ForEachOfType(type, [&](Person&) { ++n; });
    return n;
}

void RowDraw(const DrawTarget& t, const Person& p, int32_t y, bool highlighted)
{
    // The row's text colour comes from ScrollRowHighlight for this row.
    const uint8_t colour = ScrollRowHighlight(t, y, RowHeight, highlighted);
    uint8_t args[6];
    FormatArgsWriter(args).U32(p.personNumber);
    // The name is formatted with the person number as a 32-bit argument and clipped to 107 pixels.
    TextDrawLeftClipped(t, p.nameStringId, TextArgsOf(args, 4), colour, 1, y, 107);
    const uint16_t status = PersonGetStatusText(p.index, args);
    TextDrawLeftClipped(t, status, TextArgsOf(args, sizeof args), colour, 175, y, 220);
    // The patrol mark needs both a valid slot number and that slot's patrol flag.
    if (p.staffSlot < StaffMemberSlotCount && (gGameState.staffSlots[p.staffSlot] & StaffSlotHasPatrol))
        DrawImage(t, ImageStaffPatrolMark, 110, y);
    // Entertainers show their costume icon and no orders.
    if (p.staffType == StaffTypeEntertainer) {
        DrawImage(t, ImageStaffCostumeFirst + static_cast<uint32_t>(p.spriteType - PersonSpriteTypeEntertainerPanda), 125, y);
        return;
    }
    const uint32_t base = p.staffType == StaffTypeMechanic ? ImageStaffOrdersMechanic : ImageStaffOrdersHandyman;
    // Types numbered above StaffTypeMechanic show no order icons. Order icons are 9 pixels apart,
    // so bit 2 draws at x = 143.
    if (p.staffType > StaffTypeMechanic) return;
    for (int i = 0; i < 4; ++i)
        if (p.staffOrders & (1 << i)) DrawImage(t, base + i, 125 + 9 * i, y);
}

// A walking figure of each type on its tab, in the type's uniform; the
// chosen type's walks with the window's frame counter.
void ListTabsDraw(const Window& w, const DrawTarget& t, int chosen) {
    for (int type = 0; type < StaffTypeCount; ++type) {
        const PersonAnimation* walk = PersonAnimationTable[PersonSpriteTypeHandyman + type].animations;
        if (!walk) continue;
        // The frame counter (0-23) is rounded down to a multiple of 4 plus 1. A counter of 14
        // gives frame 13, and unselected tabs stay at frame 1.
        const uint32_t frame = type == chosen ? (w.classVariables[VarFrame] & ~3u) + 1 : 1;
        uint32_t image = walk[0].baseImage + frame;
        // Entertainers are drawn as they are; every other type is tinted with its uniform colour.
        if (type != StaffTypeEntertainer)
            image |= ImageIdRemap | ImageIdPrimaryColour(gGameState.park.staffUniformColours[type] % 27);
        const Widget& tab = w.widgets[ListTab0 + type];
        // The figure stands at the tab's horizontal centre, 6 pixels above its bottom.
        DrawImage(t, image, w.x + (tab.left + tab.right) / 2, w.y + tab.bottom - 6);
    }
}

void ListPaint(Window& w, const DrawTarget* t, int scrollIndex)
{
    const uint8_t type = gStaffListSelectedType & 3;
    // The template is recopied on every paint, so widgets emptied for entertainers come back on
    // other tabs.
    std::copy(std::begin(ListWidgets), std::end(ListWidgets), sListWidgets);
    sListWidgets[ListHire].content = StringStaffHireFirst + type;
    if (type == StaffTypeEntertainer) {
        sListWidgets[ListColour].type = WidgetEmpty;
        sListWidgets[ListColourButton].type = WidgetEmpty;
    } else {
        sListWidgets[ListColour].content = StringColourSwatchFirst + gGameState.park.staffUniformColours[type] % 27;
    }
    w.widgets = sListWidgets;
    w.pressedWidgets = 1u << (ListTab0 + type);
    // Without a draw target, only the widget setup above is done.
    if (!t) return;
    // The scroll pass draws one row per member from y = 0, highlighting the row whose number
    // equals VarHighlighted.
    if (scrollIndex >= 0) {
        int32_t y = 0, row = 0;
        ForEachOfType(type, [&](Person& p) {
            RowDraw(*t, p, y, row++ == w.classVariables[VarHighlighted]);
            y += RowHeight;
        });
        return;
    }
    WindowDrawWidgets(w, *t);
    ListTabsDraw(w, *t, type);
    const int32_t wage = StaffWageTable[type];
    TextDrawLeft(*t, StringStaffCost, TextArgsOf(&wage, 4), TextColourBody, w.x + 165, w.y + 33);
    uint8_t args[4];
    const uint16_t plural = static_cast<uint16_t>(StringStaffPluralFirst + type);
    const uint16_t count = static_cast<uint16_t>(MemberCount(type));
    // The count line takes the type's plural string and the member count as two 16-bit arguments.
    FormatArgsWriter(args).U16(plural).U16(count);
    TextDrawLeft(*t, StringStaffCount, TextArgsOf(args, sizeof args), TextColourBody, w.x + 8, w.y + 51);
    if (type != StaffTypeEntertainer)
        TextDrawRight(*t, StringUniformColour, TextArgsOf(nullptr, 0), TextColourBody, w.x + 128, w.y + 63);
}

uint16_t sPatrolOldFlags;

// Ends the patrol search by restoring view flags the search turned on and clearing the highlight.
void PatrolSearchEnd() {
    MainViewFlagsChange(static_cast<uint16_t>(~sPatrolOldFlags & (ViewFlagGridlines | ViewFlagUnderwater)), false);
    gStaffPatrolHighlight = 0xFFFF;
    ScreenInvalidateAll();
}

// The member of the type nearest the tile; among those whose patrol area
// holds it when the type's union holds it.
void PatrolSearchAt(uint8_t type, int32_t x, int32_t y)
{
    // The type's combined patrol map is stored after the per-member slots, at StaffMemberSlotCount
    // + type.
    const bool inUnion = StaffPatrolMapHas(gGameState.staffPatrolMaps[StaffMemberSlotCount + type], x, y);
    Person* best = nullptr;
    int32_t bestDistance = 0;
    ForEachOfType(type, [&](Person& p) {
        if (p.x == static_cast<int16_t>(0x8000)) return;
        // When the union holds the tile, only members whose own area holds it qualify; otherwise
        // every placed member of the type does.
        if (inUnion && !StaffIsInPatrolArea(SpriteOf(p), x, y)) return;
        // The distance is summed along both axes: a member at (64, 96) and a click at (0, 32)
        // gives 128. On a tie, the first member found wins.
        const int32_t d = std::abs(p.x - x) + std::abs(p.y - y);
        if (!best || d < bestDistance) {
            best = &p;
            bestDistance = d;
        }
    });
    if (!best) {
        const uint16_t plural = static_cast<uint16_t>(StringStaffPluralFirst + type);
        FormatArgsAt().U16(plural);
        // The error text takes the type's plural name as its argument.
        ErrorWindowOpen(StringNoStaffInPark, StringIdNone);
        return;
    }
    // The mouse-up on StaffWindowPatrolWidget starts the member window's own patrol tool,
    // replacing the search tool cancelled here.
    ToolCancel();
    PersonWindowOpen(SpriteOf(*best));
    if (Window* own = WindowFindByClass(WindowClassPerson, best->index)) {
        WindowEventArgs a{};
        a.widget = StaffWindowPatrolWidget;
        WindowEventSend(*own, WindowEventMouseUp, a);
    }
}

int32_t ListEvent(Window& w, uint8_t event, WindowEventArgs& a)
{
    const uint8_t type = gStaffListSelectedType & 3;
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == ListClose) {
            WindowClose(w);
        } else if (a.widget == ListHire) {
            // The title is set before the command so that a failure message uses it.
            gGameCommandErrorTitle = StringCantHire;
            StaffHireParams params{type, GameCommandNoPosition, 0, 0, SpriteIndexNone};
            if (GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply, &params) != GameCommandFailure) {
                // The command writes the new member's sprite index into params, which is read
                // afterwards to open that member's window.
                if (Sprite* s = SpriteGet(params.newSpriteIndex)) PersonWindowOpen(*s);
                WindowInvalidate(&w);
            }
        } else if (a.widget == ListPatrol) {
            if (ToolSet(w, ListPatrol, CursorCrosshair)) {
                Window* main = WindowFindByClass(WindowClassMainView, 0);
                sPatrolOldFlags = main && main->viewport ? main->viewport->flags : 0;
                MainViewFlagsChange(ViewFlagGridlines | ViewFlagUnderwater, true);
                // The highlight holds 0x8000 + type here, where the staff window stores a member's
                // index.
                gStaffPatrolHighlight = static_cast<uint16_t>(0x8000 + type);
                ScreenInvalidateAll();
            }
        } else if (a.widget == ListMap) {
            MapWindowOpen();
        }
        break;
    case WindowEventDropdownSelect:
        // Only colours 0-26 are accepted, and never for entertainers.
        if (a.widget == ListColourButton && a.value >= 0 && a.value < 27 && type != StaffTypeEntertainer) {
            StaffSetUniformColourParams params{type, static_cast<uint8_t>(a.value)};
            GameCommandExecute(GameCommandStaffSetUniformColour, GameCommandFlagApply, &params);
        }
        break;
    case WindowEventToolDown:
        if (a.widget == ListPatrol) {
            const MapPoint m = ViewportScreenToMap(a.x, a.y);
            if (m.x != MapPointNone) PatrolSearchAt(type, m.x, m.y);
        }
        break;
    case WindowEventToolAbort:
        if (a.widget == ListPatrol) PatrolSearchEnd();
        break;
    case WindowEventMouseDown:
        if (a.widget == ListColourButton && type != StaffTypeEntertainer) {
            const Widget& box = w.widgets[ListColour];
            // The menu lists all 27 colours with the current uniform colour checked.
            DropdownOpen(27 | DropdownStayOpen, box.colour, w.x + box.left, w.y + box.top, box.bottom - box.top + 1, 100);
            for (int c = 0; c < 27; ++c) gDropdownMenu.items[c] = static_cast<uint16_t>(StringColourSwatchFirst + c);
            gDropdownMenu.checked = 1u << (gGameState.park.staffUniformColours[type] % 27);
        } else if (a.widget >= ListTab0 && a.widget <= ListTab3 && a.widget - ListTab0 != type) {
            // A tool this list owns is cancelled when the tab changes, and the scroll returns to
            // the top.
            if ((gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassStaffList) ToolCancel();
            gStaffListSelectedType = static_cast<uint8_t>(a.widget - ListTab0);
            w.scrollAreas[0].verticalOffset = 0;
            WindowInvalidate(&w);
        }
        break;
    case WindowEventTick:
        HighlightType(type);
        // The counter wraps at 24, matching the 0-23 range that ListTabsDraw expects.
        w.classVariables[VarFrame] = static_cast<uint16_t>((w.classVariables[VarFrame] + 1) % 24);
        WindowInvalidateWidget(w, ListTab0 + type);
        break;
    case WindowEventGetScrollSize:
        // Asking for the scroll size also forgets the hovered row. The pull-back keeps the scroll
        // offset within the new height when members leave.
        a.height = RowHeight * MemberCount(type);
        if (w.classVariables[VarHighlighted] != NoRow) {
            w.classVariables[VarHighlighted] = NoRow;
            WindowInvalidate(&w);
        }
        WindowScrollPullBack(w, ListScroll, a.height);
        break;
    case WindowEventScrollMouseOver: {
        const int row = a.y / RowHeight;
        // Hovering below the last member leaves the highlight unchanged.
        if (row < MemberCount(type) && row != w.classVariables[VarHighlighted]) {
            w.classVariables[VarHighlighted] = static_cast<uint16_t>(row);
            WindowInvalidate(&w);
        }
        break;
    }
    case WindowEventScrollMouseDown: {
        // The click picks the row-th member in the same walk order the rows were drawn in.
        const int row = a.y / RowHeight;
        int n = 0;
        Person* chosen = nullptr;
        ForEachOfType(type, [&](Person& p) {
            if (n++ == row) chosen = &p;
        });
        if (chosen) PersonWindowOpen(SpriteOf(*chosen));
        break;
    }
    default:
        break;
    }
    return 0;
}

// The sacking confirmation.
constexpr int16_t FireW = 200, FireH = 100;
// The park shows through the confirmation.
constexpr uint8_t FireColour = Colour | WidgetColourTranslucent;
enum FireWidget : uint8_t { FireFrame, FireCaption, FireClose, FireYes, FireCancel };
const Widget FireWidgets[] = {
    {WidgetFrame, FireColour, 0, FireW - 1, 0, FireH - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, FireColour, 1, FireW - 2, 1, 14, StringSackTitle, TipCaption},
    {WidgetCloseBox, FireColour, FireW - 13, FireW - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetTextButton, FireColour, 10, 94, 80, 91, StringYes, WidgetTooltipNone},
    {WidgetTextButton, FireColour, 105, 189, 80, 91, StringCancel, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// If the member no longer exists, only the widgets are drawn.
void FirePaint(Window& w, const DrawTarget* t, int)
{
    if (!t) return;
    WindowDrawWidgets(w, *t);
    const Person* p = StaffGet(w.number);
    if (!p) return;
    uint8_t args[6];
    // The question takes the name string and the 32-bit person number.
    FormatArgsWriter(args).U16(p->nameStringId).U32(p->personNumber);
    TextDrawWrappedCentred(*t, StringSackQuestion, TextArgsOf(args, sizeof args), TextColourBody, w.x + FireW / 2,
                           w.y + 47, FireW - 4);
}

int32_t FireEvent(Window& w, uint8_t event, WindowEventArgs& a)
{
    if (event != WindowEventMouseUp) return 0;
    if (a.widget == FireYes) {
        // Yes fires the member whose sprite index is stored in the window's number.
        StaffFireParams params{w.number};
        GameCommandExecute(GameCommandStaffFire, GameCommandFlagApply, &params);
    } else if (a.widget == FireClose || a.widget == FireCancel) {
        WindowClose(w);
    }
    return 0;
}

}  // namespace

void StaffListWindowOpen()
{
    // Only one list window exists, under number 0; a second open brings it to the front.
    if (WindowBringToFrontByClass(WindowClassStaffList, 0)) return;
    Window* w = WindowCreateAutoPlaced(ListW, ListH, WindowClassStaffList, ListEvent, ListPaint);
    if (!w) return;
    // The widgets are set before the first paint so that the scroll setup can find the scroll
    // view.
    std::copy(std::begin(ListWidgets), std::end(ListWidgets), sListWidgets);
    w->widgets = sListWidgets;
    w->enabledWidgets = ListEnabled;
    w->classVariables[VarHighlighted] = NoRow;
    WindowInitScrollWidgets(*w);
}

void FireStaffWindowOpen(uint16_t spriteIndex)
{
    // A confirmation opens only for an existing staff member, with one window per member.
    if (!StaffGet(spriteIndex)) return;
    if (WindowBringToFrontByClass(WindowClassFireStaff, spriteIndex)) return;
    const int16_t x = static_cast<int16_t>(gScreenSize.width / 2 - FireW / 2);
    // The window is centred, but its top never goes above 30: a screen 100 pixels tall gives 0,
    // which becomes 30.
    const int16_t y = static_cast<int16_t>(std::max(gScreenSize.height / 2 - FireH / 2, 30));
    const uint16_t flags = WindowFlagSeeThrough;
    // The window flags are packed above the class in bits 8 and up.
    Window* w = WindowCreate(x, y, FireW, FireH, WindowClassFireStaff | (static_cast<uint32_t>(flags) << 8), FireEvent,
                             FirePaint);
    if (!w) return;
    w->number = spriteIndex;
    w->widgets = FireWidgets;
    w->enabledWidgets = (1u << FireClose) | (1u << FireYes) | (1u << FireCancel);
}
