// The Keyboard Shortcuts window (the list of shortcuts, a press on a row to
// change it, and Reset Keys) and the Change Keyboard Shortcut window that
// waits for the next key.
#include "ui/Keyboard.h"
#include "engine/Settings.h"
#include "render/DrawRect.h"
#include "engine/StringIds.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "ui/Window.h"
#include <cstring>

namespace {
// Provides two windows over the shared shortcut settings: a list that shows every entry of
// gGameSettings.shortcuts in a scroll view, and a small prompt opened by pressing a row. The
// list's event handler reports the scroll height, tracks the hovered row in sHighlighted and
// redraws when it changes, opens the prompt on a row press, and restores and saves the defaults on
// Reset. ListPaint is called once for the frame with a negative scroll index and again for the
// scroll content. The prompt records the chosen row in gShortcutBeingChanged, and its paint reads
// that row to name the shortcut.
constexpr uint8_t Colour = 20;
constexpr int16_t ListWidth = 340, ListHeight = 240;
constexpr int16_t ChangeWidth = 250, ChangeHeight = 60;
constexpr int RowHeight = 10;
// Marks that no row is hovered. The row loop never reaches this value while ShortcutCount stays
// below 255.
constexpr uint8_t RowNone = 0xFF;
constexpr uint8_t RowColour = 0x21, RowHighlightColour = 0x22;
constexpr uint32_t RowHighlightFill = FillTranslucent | 0x2A;

// These indices select entries in ListWidgets, give bit positions in enabledWidgets and match
// a.widget in events. ChangeWidgets uses the same first three indices.
enum : int { Background = 0, Caption = 1, CloseBox = 2, List = 3, ResetButton = 4 };

// Each list ends with a WidgetListEnd entry. The scroll view covers x 4..335 and y 18..222, and
// the Reset button sits below it at y 225..236.
const Widget ListWidgets[] = {
    {WidgetFrame, Colour, 0, ListWidth - 1, 0, ListHeight - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, ListWidth - 2, 1, 14, StringShortcutsTitle, TipCaption},
    {WidgetCloseBox, Colour, ListWidth - 13, ListWidth - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetScrollView, Colour, 4, 335, 18, 222, ScrollContentVertical, TipShortcutsList},
    {WidgetTextButton, Colour, 4, 153, 225, 236, StringShortcutsReset, TipShortcutsReset},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
const Widget ChangeWidgets[] = {
    {WidgetFrame, Colour, 0, ChangeWidth - 1, 0, ChangeHeight - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, ChangeWidth - 2, 1, 14, StringChangeShortcutTitle, TipCaption},
    {WidgetCloseBox, Colour, ChangeWidth - 13, ChangeWidth - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// File-scope state that outlives the window, which is why ShortcutsWindowOpen resets it.
uint8_t sHighlighted = RowNone;

void ChangeWindowOpen(uint8_t row);

void RowsDraw(const DrawTarget& t) {
    // The background is cleared to shade 4 of the window colour before any row is drawn, so rows
    // never leave stale pixels behind.
    DrawFillRect(t, t.x, static_cast<int16_t>(t.x + t.width - 1), t.y, static_cast<int16_t>(t.y + t.height - 1),
                 InterfaceShade(Colour, 4));
    for (int i = 0; i < ShortcutCount; ++i) {
        // Rows are laid out in content coordinates with RowHeight 10, so row 3 occupies y 30..39.
        const int32_t y = i * RowHeight;
        uint8_t colour = RowColour;
        if (i == sHighlighted) {
            DrawFillRect(t, 0, 318, static_cast<int16_t>(y), static_cast<int16_t>(y + RowHeight - 1), RowHighlightFill);
            colour = RowHighlightColour;
        }
        const ShortcutKey& s = gGameSettings.shortcuts[i];
        // There are three string arguments: the shortcut's description, a modifier name, and the
        // key's name. The modifier is 0 when no key is set or the modifier is neither Shift nor
        // Ctrl. The key name is 0 when no key is set, so an unset shortcut shows only its
        // description.
        const uint16_t args[3] = {
            static_cast<uint16_t>(ShortcutDescriptionFirst + i),
            static_cast<uint16_t>(s.key == ShortcutKeyNone  ? 0
                                  : s.modifier == ShortcutModifierShift ? StringShortcutShift
                                  : s.modifier == ShortcutModifierCtrl  ? StringShortcutCtrl
                                                                         : 0),
            static_cast<uint16_t>(s.key == ShortcutKeyNone ? 0 : KeyNameFirst + s.key),
        };
        // Text starts at x 1 on the row's top line.
        TextDrawLeft(t, StringShortcutRow, TextArgsOf(args, sizeof args), colour, 1, y);
    }
}

// Every event returns 0.
int32_t ListEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == CloseBox) {
            WindowClose(w);
        } else if (a.widget == ResetButton) {
            // Defaults are written, then saved, then the window is invalidated, so the list
            // redraws with the restored keys.
            ShortcutsSetDefaults();
            SettingsSave();
            WindowInvalidate(&w);
        }
        break;
    // The scroll height is one row per shortcut. For example, 30 shortcuts give 300.
    case WindowEventGetScrollSize: a.height = ShortcutCount * RowHeight; break;
    case WindowEventScrollMouseOver: {
        // a.y is in content coordinates, so integer division gives the row. For example, y 25
        // gives row 2.
        const int row = a.y / RowHeight;
        // Pointing below the last row gives RowNone, which clears the highlight.
        const uint8_t hovered = row >= 0 && row < ShortcutCount ? static_cast<uint8_t>(row) : RowNone;
        // The window is redrawn only when the pointer moves onto a different row, not on every
        // move within a row.
        if (hovered != sHighlighted) {
            sHighlighted = hovered;
            WindowInvalidate(&w);
        }
        break;
    }
    case WindowEventScrollMouseDown: {
        const int row = a.y / RowHeight;
        if (row < 0 || row >= ShortcutCount) break;
        // Any open prompt is closed first, so the new one replaces it and gShortcutBeingChanged
        // names only one row.
        WindowCloseByClass(WindowClassChangeShortcut, 0);
        ChangeWindowOpen(static_cast<uint8_t>(row));
        break;
    }
    default: break;
    }
    return 0;
}

void ListPaint(Window& w, const DrawTarget* t, int scrollIndex) {
    // Without a target there is nothing to draw.
    if (!t) return;
    // A non-negative index is the scroll content pass. The negative pass draws the window's
    // widgets, including the scroll view's bars.
    if (scrollIndex >= 0) {
        RowsDraw(*t);
        return;
    }
    WindowDrawWidgets(w, *t);
}

int32_t ChangeEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    // Only a release on the close box is handled here.
    if (event == WindowEventMouseUp && a.widget == CloseBox) WindowClose(w);
    return 0;
}

void ChangePaint(Window& w, const DrawTarget* t, int) {
    if (!t) return;
    WindowDrawWidgets(w, *t);
    // The description string is found by offsetting from the first description by the row being
    // changed.
    const uint16_t description = static_cast<uint16_t>(ShortcutDescriptionFirst + gShortcutBeingChanged);
    // The prompt is centred on the window's middle, 30 pixels down, and wrapped at 242 pixels.
    TextDrawWrappedCentred(*t, StringChangeShortcutPrompt, TextArgsOf(&description, sizeof description), 0,
                           w.x + ChangeWidth / 2, w.y + 30, 242);
}

void ChangeWindowOpen(uint8_t row) {
    // The row is stored before the window exists, so the first paint of the prompt already reads
    // the right shortcut.
    gShortcutBeingChanged = row;
    Window* w = WindowCreateAutoPlaced(ChangeWidth, ChangeHeight, WindowClassChangeShortcut, ChangeEvent,
                                       ChangePaint);
    if (!w) return;
    w->widgets = ChangeWidgets;
    // Only the close box is enabled.
    w->enabledWidgets = 1u << CloseBox;
    WindowInitScrollWidgets(*w);
}
}  // namespace

void ShortcutsWindowOpen() {
    // An open list is brought to the front instead of opening a second copy.
    if (WindowBringToFrontByClass(WindowClassKeyboardShortcuts, 0)) return;
    Window* w = WindowCreateAutoPlaced(ListWidth, ListHeight, WindowClassKeyboardShortcuts, ListEvent, ListPaint);
    if (!w) return;
    w->widgets = ListWidgets;
    w->enabledWidgets = (1u << CloseBox) | (1u << ResetButton);
    // The highlight is cleared because sHighlighted may still hold a row from an earlier list
    // window.
    sHighlighted = RowNone;
    WindowInitScrollWidgets(*w);
}
