// The "Select Scenario for New Game" window: one row per filled slot of the
// scenario index; pressing an open row starts that scenario.
#include "engine/GameState.h"
#include "engine/SavedGame.h"
#include "engine/ScenarioIndex.h"
#include "render/DrawRect.h"
#include "render/DrawImage.h"
#include "render/FormatArgs.h"
#include "render/ImageIds.h"
#include "render/Screen.h"
#include "engine/StringIds.h"
#include "render/StringTable.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "ui/MouseInput.h"
#include "ui/MainWindows.h"
#include "ui/GameSound.h"
#include "ui/SoundIds.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include <cstdio>
#include <cstring>

namespace {

// Window size in pixels; the frame, caption and close box in sWidgets are placed from these, and
// ScenarioSelectWindowOpen centres the window by them.
constexpr int16_t W = 400, H = 200;
constexpr uint8_t Colour = 1;
// Row geometry in scroll-content pixels. Rows are RowHeight apart, text is centred on NameX, and
// the highlight boxes end at RowRight. Hover treats any pointer right of RowRight as being over no
// row.
constexpr int32_t RowHeight = 24, NameX = 179, RowRight = 377, CompletedMarkX = 355;
constexpr uint8_t LockedColour = 65;
// Countdowns in window ticks. A highlight is dropped 5 ticks after the last mouse-over event. A
// press starts its scenario on the 4th tick after it: 4 counts down to 3, 2, 1, 0.
constexpr uint8_t HoverTicks = 5, PressTicks = 4;
// Marks "no slot" in sHovered, sPressed and the SlotAtRow result; every real slot is below
// ScenarioSlotCount.
constexpr uint16_t SlotNone = 0xFFFF;
// Indices into sWidgets, in table order; Close is the only enabled widget, and List is the scroll
// view whose tooltip entry changes at run time.
enum SelectWidget : uint8_t { Frame, Caption, Close, List };

// The table is mutable state shared by every opening of the window, because TooltipSet rewrites
// the List entry's tooltip. It must end with WidgetListEnd, where the scroll-widget loops stop.
Widget sWidgets[] = {
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, StringScenarioSelectTitle, TipCaption},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetScrollView, Colour, 4, 395, 18, 195, ScrollContentVertical, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// The window's own state: the highlighted and the pressed slot, each with its countdown.
uint16_t sHovered = SlotNone, sPressed = SlotNone;
// Counted down by Tick; each one only matters while its slot is not SlotNone.
uint8_t sHoverTicks, sPressTicks;

// A slot counts as filled when the first character of its file name is non-zero. Empty slots take
// no row, so the list is as tall as this count times RowHeight, for example 5 filled slots give
// 120 pixels.
int FilledSlotCount() {
    int n = 0;
    for (int s = 0; s < ScenarioSlotCount; ++s) n += gScenarioIndex.fileNames[s][0] != 0;
    return n;
}

// The slot shown in a row, or SlotNone.
uint16_t SlotAtRow(int32_t row) {
    // Negative rows, from a pointer above the content, hit nothing.
    if (row < 0) return SlotNone;
    for (int s = 0; s < ScenarioSlotCount; ++s) {
        if (gScenarioIndex.fileNames[s][0] == 0) continue;
        // Counts the row down once per filled slot. For example, with slots 0, 3, 4 and 7 filled,
        // row 2 returns slot 4.
        if (row-- == 0) return static_cast<uint16_t>(s);
    }
    // The row lies past the last filled slot.
    return SlotNone;
}

// The font is reset before measuring, so the width used for centring matches the font DrawText
// draws with; x is the centre of the text.
void DrawCentredText(const DrawTarget& t, const char* text, int32_t x, int32_t y, uint8_t colour) {
    gFontBase = FontDefault;
    DrawText(t, text, x - TextGetWidth(text) / 2, y, colour);
}

// The completion line: the chart name is taken as plain characters, never as codes.
void CompletedLineDraw(const DrawTarget& t, int slot, int32_t y) {
    // Copies at most one less than an entry's size and stops at the first zero. Only bytes from
    // 0x20 up to 0x7A are kept, so the name holds none of the bytes outside that range.
    char name[sizeof gScenarioIndex.chartNames[0]];
    size_t n = 0;
    for (size_t i = 0; i < sizeof name - 1 && gScenarioIndex.chartNames[slot][i]; ++i) {
        const uint8_t c = static_cast<uint8_t>(gScenarioIndex.chartNames[slot][i]);
        if (c >= 0x20 && c < 0x7B) name[n++] = static_cast<char>(c);
    }
    // n never exceeds sizeof name - 1, so the terminator always fits.
    name[n] = 0;
    char pattern[TextBufferSize];
    const char* text = StringTableGet(StringScenarioCompletedBy);
    // The 0x82 byte in the string marks where the name goes. The name is spliced in before
    // formatting, so the formatter only sees the filtered characters.
    const char* at = std::strchr(text, '\x82');
    // A string without the marker draws no completion line at all.
    if (!at) return;
    const size_t before = static_cast<size_t>(at - text);
    // The text before the marker, then the name, then the rest; snprintf cuts the result to
    // TextBufferSize.
    std::snprintf(pattern, sizeof pattern, "%.*s%s%s", static_cast<int>(before), text, name, at + 1);
    // The best value is the one formatting argument for whatever codes remain in the pattern.
    const int32_t value = gScenarioIndex.bestValues[slot];
    TextArgs args = TextArgsOf(&value, sizeof value);
    char out[TextBufferSize];
    TextFormatRaw(pattern, args, out, sizeof out);
    DrawCentredText(t, out, NameX, y, 0);
}

// Walks the slots in the same order and with the same skip as SlotAtRow, so the row drawn at y = k
// * RowHeight is the row a click there resolves to.
void ListDraw(const DrawTarget& t) {
    int32_t y = 0;
    for (int s = 0; s < ScenarioSlotCount; ++s) {
        if (gScenarioIndex.fileNames[s][0] == 0) continue;
        // A pressed row is drawn inset and wins over the hover box; the hover box starts one pixel
        // further right.
        if (s == sPressed)
            InterfaceDrawBox(0, RowRight, y, y + RowHeight - 1, Colour, BoxFlagInset, t);
        else if (s == sHovered)
            InterfaceDrawBox(1, RowRight, y, y + RowHeight - 1, Colour, 0, t);
        // Locked rows are still listed, with their name in LockedColour.
        const bool locked = ScenarioIndexLocked(s);
        char name[sizeof gScenarioIndex.names[0]];
        TextCopyFileText(ScenarioIndexName(s), sizeof name, name, sizeof name);
        DrawCentredText(t, name, NameX, y + 2, locked ? LockedColour : 0);
        // Only completed slots get the completion line and the mark.
        if (gScenarioIndex.bestValues[s] != ScenarioNotCompleted) {
            CompletedLineDraw(t, s, y + 14);
            DrawImage(t, ImageScenarioCompleted, CompletedMarkX, y + 4);
        }
        y += RowHeight;
    }
}

// ScreenRefresh calls paint with a null target before the real one; that call draws nothing. A
// scrollIndex of 0 or more asks for the list content, and -1 asks for the frame widgets.
void Paint(Window& w, const DrawTarget* t, int scrollIndex) {
    if (!t) return;
    if (scrollIndex >= 0) {
        ListDraw(*t);
        return;
    }
    WindowDrawWidgets(w, *t);
}

// The tooltip the list shows; a change closes the one shown, so that the next
// one tells of the row now under the pointer.
void TooltipSet(uint16_t tooltip) {
    // An unchanged tooltip returns early, so a tooltip already shown stays up while the pointer
    // moves within the same row.
    if (sWidgets[List].tooltip == tooltip) return;
    sWidgets[List].tooltip = tooltip;
    TooltipClose();
}

void Hover(Window& w, int32_t x, int32_t y) {
    // Content y maps to a row by division, for example y 50 gives row 2.
    const uint16_t slot = x > RowRight ? SlotNone : SlotAtRow(y / RowHeight);
    uint16_t tooltip = WidgetTooltipNone;
    uint16_t hovered = SlotNone;
    if (slot != SlotNone) {
        // Locked rows get an explanatory tooltip but never a highlight, which also keeps Press
        // from being drawn over by a hover on them.
        if (ScenarioIndexLocked(slot)) {
            tooltip = TipScenarioLocked;
        } else {
            hovered = slot;
            // The row's description string serves as its tooltip; a slot without one shows none.
            tooltip = ScenarioDescriptionText(slot);
            if (tooltip == StringIdNone) tooltip = WidgetTooltipNone;
        }
    }
    TooltipSet(tooltip);
    // Redraws only when the highlighted row actually changes.
    if (hovered != sHovered) WindowInvalidate(&w);
    sHovered = hovered;
    // Every mouse-over restarts the countdown, so the highlight lasts until HoverTicks ticks pass
    // without one.
    sHoverTicks = HoverTicks;
}

void Press(Window& w, int32_t y) {
    const uint16_t slot = SlotAtRow(y / RowHeight);
    // A click is ignored while another press is pending, so at most one scenario start is ever
    // queued.
    if (slot == SlotNone || ScenarioIndexLocked(slot) || sPressed != SlotNone) return;
    sPressed = slot;
    sPressTicks = PressTicks;
    // The click sound is panned to the window's horizontal centre.
    SoundPlayPanned(SoundClickDown, w.x + w.width / 2);
    WindowInvalidate(&w);
}

void Tick(Window& w) {
    // The != 0 test keeps the 8-bit counter from wrapping below zero.
    if (sHovered != SlotNone && sHoverTicks != 0 && --sHoverTicks == 0) {
        sHovered = SlotNone;
        WindowInvalidate(&w);
    }
    // Nothing more happens until a pending press has counted down to zero.
    if (sPressed == SlotNone || --sPressTicks != 0) return;
    const uint8_t slot = static_cast<uint8_t>(sPressed);
    SoundPlayPanned(SoundClickUp, w.x + w.width / 2);
    // The press is cleared and the redraw requested before ScenarioStart, since the note says that
    // call ends the frame.
    sPressed = SlotNone;
    WindowInvalidate(&w);
    ScenarioStart(slot);  // ends the frame when the scenario starts
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp:
        // Only the close box reacts to a mouse-up, matching enabledWidgets.
        if (a.widget == Close) WindowClose(w);
        break;
    case WindowEventGetScrollSize:
        a.width = 0;
        // The content is one RowHeight per filled slot and has no horizontal extent.
        a.height = FilledSlotCount() * RowHeight;
        break;
    case WindowEventScrollMouseOver: Hover(w, a.x, a.y); break;
    case WindowEventScrollMouseDown: Press(w, a.y); break;
    case WindowEventTick: Tick(w); break;
    default: break;
    }
    // Every event, handled or not, returns 0.
    return 0;
}

}  // namespace

void ScenarioSelectWindowOpen() {
    // An already open window is brought to the front instead of being opened a second time.
    if (WindowBringToFrontByClass(WindowClassScenarioSelect, 0)) return;
    // Centred vertically, but never higher than y 30. For example, a client height of 480 gives
    // 140, and a client height of 200 gives 0, which becomes 30.
    int32_t y = gClientSize.height / 2 - H / 2;
    if (y < 30) y = 30;
    // The window class goes in the low byte of the flags argument and StickToFront in the byte
    // above it.
    Window* w = WindowCreate(static_cast<int16_t>(gClientSize.width / 2 - W / 2), static_cast<int16_t>(y), W, H,
                             WindowClassScenarioSelect | (WindowFlagStickToFront << 8), Event, Paint);
    if (!w) return;
    w->widgets = sWidgets;
    w->enabledWidgets = 1u << Close;
    // The file-level state outlives the window, so a new window starts with no hover, no press and
    // no tooltip.
    sHovered = sPressed = SlotNone;
    sWidgets[List].tooltip = WidgetTooltipNone;
    // Must follow the assignment of w->widgets. It walks that list and sends GetScrollSize, which
    // answers from FilledSlotCount.
    WindowInitScrollWidgets(*w);
}
