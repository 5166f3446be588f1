// The staff list (one tab per staff type, hiring, the members of the type)
// and the sacking confirmation.
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/SpriteStore.h"
#include "people/Person.h"
#include "people/Staff.h"
#include "people/StaffCommands.h"
#include "render/DrawImage.h"
#include "render/DrawRect.h"
#include "render/FormatArgs.h"
#include "render/Screen.h"
#include "render/Text.h"
#include "ui/MainWindows.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "render/StringIds.h"
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr uint8_t Colour = 1;
// A tab's picture in the window's colour.
constexpr uint32_t TabImage = ImageIdRemap | ImageIdPrimaryColour(Colour) | ImageWindowTab;
constexpr uint8_t TextColourBody = 0;

// The staff list.
constexpr int16_t ListW = 320, ListH = 270;
constexpr int RowHeight = 10;
constexpr uint32_t ImagePatrolMark = 0x5E88;
constexpr uint32_t ImageOrdersHandyman = 0x5E82, ImageOrdersMechanic = 0x5E86, ImageCostumeFirst = 0x5E89;
enum ListWidget : uint8_t {
    ListFrame, ListCaption, ListClose, ListPanel, ListTab0, ListTab1, ListTab2, ListTab3, ListScroll,
    ListHire = 11,
};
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
    {WidgetEmpty, Colour, 0, 0, 0, 0, WidgetContentNone, WidgetTooltipNone},
    {WidgetEmpty, Colour, 0, 0, 0, 0, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, Colour, 165, 309, 18, 30, StringStaffHireFirst, TipHire},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
Widget sListWidgets[std::size(ListWidgets)];
constexpr uint32_t ListEnabled = (1u << ListClose) | (0xFu << ListTab0) | (1u << ListHire);

template <typename Fn>
void ForEachOfType(uint8_t type, Fn fn)
{
    uint16_t index = SpriteListHead(SpriteListPersons);
    for (int guard = 0; index != SpriteIndexNone && guard < SpriteCount; ++guard) {
        Sprite* s = SpriteGet(index);
        if (!s) break;
        index = s->next;
        Person* pRecord = SpriteAsPerson(*s);
        if (!pRecord) continue;
        Person& p = *pRecord;
        if (p.personKind == PersonKindStaff && p.staffType == type) fn(p);
    }
}

int MemberCount(uint8_t type)
{
    int n = 0;
    ForEachOfType(type, [&](Person&) { ++n; });
    return n;
}

void RowDraw(const DrawTarget& t, const Person& p, int32_t y)
{
    uint8_t args[4];
    std::memcpy(args, &p.personNumber, 4);
    TextDrawLeftClipped(t, p.nameStringId, TextArgsOf(args, sizeof args), TextColourBody, 1, y, 107);
    if (p.staffSlot < StaffMemberSlotCount && (gGameState.staffSlots[p.staffSlot] & StaffSlotHasPatrol))
        DrawImage(t, ImagePatrolMark, 110, y);
    if (p.staffType == StaffTypeEntertainer) {
        DrawImage(t, ImageCostumeFirst + static_cast<uint32_t>(p.spriteType - PersonSpriteTypeEntertainerPanda), 125, y);
        return;
    }
    const uint32_t base = p.staffType == StaffTypeMechanic ? ImageOrdersMechanic : ImageOrdersHandyman;
    if (p.staffType > StaffTypeMechanic) return;
    for (int i = 0; i < 4; ++i)
        if (p.staffOrders & (1 << i)) DrawImage(t, base + i, 125 + 9 * i, y);
}

void ListPaint(Window& w, const DrawTarget* t, int scrollIndex)
{
    const uint8_t type = gStaffListSelectedType & 3;
    std::copy(std::begin(ListWidgets), std::end(ListWidgets), sListWidgets);
    sListWidgets[ListHire].content = StringStaffHireFirst + type;
    w.widgets = sListWidgets;
    w.pressedWidgets = 1u << (ListTab0 + type);
    if (!t) return;
    if (scrollIndex >= 0) {
        int32_t y = 0;
        ForEachOfType(type, [&](Person& p) {
            RowDraw(*t, p, y);
            y += RowHeight;
        });
        return;
    }
    WindowDrawWidgets(w, *t);
    const int32_t wage = StaffWageTable[type];
    TextDrawLeft(*t, StringStaffCost, TextArgsOf(&wage, 4), TextColourBody, w.x + 165, w.y + 33);
    uint8_t args[4];
    const uint16_t plural = static_cast<uint16_t>(StringStaffPluralFirst + type);
    const uint16_t count = static_cast<uint16_t>(MemberCount(type));
    std::memcpy(args, &plural, 2);
    std::memcpy(args + 2, &count, 2);
    TextDrawLeft(*t, StringStaffCount, TextArgsOf(args, sizeof args), TextColourBody, w.x + 8, w.y + 51);
}

int32_t ListEvent(Window& w, uint8_t event, WindowEventArgs& a)
{
    const uint8_t type = gStaffListSelectedType & 3;
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == ListClose) {
            WindowClose(w);
        } else if (a.widget == ListHire) {
            gGameCommandErrorTitle = StringCantHire;
            StaffHireParams params{type, GameCommandNoPosition, 0, 0, SpriteIndexNone};
            if (GameCommandExecute(GameCommandStaffHire, GameCommandFlagApply, &params) != GameCommandFailure) {
                if (Sprite* s = SpriteGet(params.newSpriteIndex)) PersonWindowOpen(*s);
                WindowInvalidate(&w);
            }
        }
        break;
    case WindowEventMouseDown:
        if (a.widget >= ListTab0 && a.widget <= ListTab3 && a.widget - ListTab0 != type) {
            gStaffListSelectedType = static_cast<uint8_t>(a.widget - ListTab0);
            w.scrollAreas[0].verticalOffset = 0;
            WindowInvalidate(&w);
        }
        break;
    case WindowEventGetScrollSize:
        a.height = RowHeight * MemberCount(type);
        break;
    case WindowEventScrollMouseDown: {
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
enum FireWidget : uint8_t { FireFrame, FireCaption, FireClose, FireYes, FireCancel };
const Widget FireWidgets[] = {
    {WidgetFrame, Colour, 0, FireW - 1, 0, FireH - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, FireW - 2, 1, 14, StringSackTitle, TipCaption},
    {WidgetCloseBox, Colour, FireW - 13, FireW - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetTextButton, Colour, 10, 94, 80, 91, StringYes, WidgetTooltipNone},
    {WidgetTextButton, Colour, 105, 189, 80, 91, StringCancel, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

void FirePaint(Window& w, const DrawTarget* t, int)
{
    if (!t) return;
    WindowDrawWidgets(w, *t);
    const Person* p = StaffGet(w.number);
    if (!p) return;
    uint8_t args[6];
    std::memcpy(args, &p->nameStringId, 2);
    std::memcpy(args + 2, &p->personNumber, 4);
    TextDrawWrappedCentred(*t, StringSackQuestion, TextArgsOf(args, sizeof args), TextColourBody, w.x + FireW / 2,
                           w.y + 47, FireW - 4);
}

int32_t FireEvent(Window& w, uint8_t event, WindowEventArgs& a)
{
    if (event != WindowEventMouseUp) return 0;
    if (a.widget == FireYes) {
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
    if (WindowBringToFrontByClass(WindowClassStaffList, 0)) return;
    Window* w = WindowCreateAutoPlaced(ListW, ListH, WindowClassStaffList, ListEvent, ListPaint);
    if (!w) return;
    std::copy(std::begin(ListWidgets), std::end(ListWidgets), sListWidgets);
    w->widgets = sListWidgets;
    w->enabledWidgets = ListEnabled;
    WindowInitScrollWidgets(*w);
}

void FireStaffWindowOpen(uint16_t spriteIndex)
{
    if (!StaffGet(spriteIndex)) return;
    if (WindowBringToFrontByClass(WindowClassFireStaff, spriteIndex)) return;
    const int16_t x = static_cast<int16_t>(gScreenSize.width / 2 - FireW / 2);
    const int16_t y = static_cast<int16_t>(std::max(gScreenSize.height / 2 - FireH / 2, 30));
    const uint16_t flags = WindowFlagSeeThrough;
    Window* w = WindowCreate(x, y, FireW, FireH, WindowClassFireStaff | (static_cast<uint32_t>(flags) << 8), FireEvent,
                             FirePaint);
    if (!w) return;
    w->number = spriteIndex;
    w->widgets = FireWidgets;
    w->enabledWidgets = (1u << FireClose) | (1u << FireYes) | (1u << FireCancel);
}
