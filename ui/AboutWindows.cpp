// The About window and the two it leads to: the credits and the music
// acknowledgements. Their texts are the program's own.
#include "ui/MainWindows.h"
#include "render/DrawImage.h"
#include "render/DrawRect.h"
#include "render/ImageIds.h"
#include "render/Screen.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
// One colour for every widget of the three windows and for the headings' underline.
constexpr uint8_t Colour = 20;
constexpr int CreditsContentHeight = 820;
// Each line, blank ones too, moves down this much; headings are underlined on its last row, y + 9.
constexpr int LineHeight = 10;

// Widget indices in the order FRAME and the lists below lay them out; the enabled masks are built
// from them as bits.
enum : int { Background = 0, Caption = 1, CloseBox = 2, FirstButton = 3, SecondButton = 4 };

// Centred lines; a line starting with '#' is a heading.
const char* const AboutLines[] = {
    "A theme park of your own design:",
    "build rides, lay paths, shape the land",
    "and keep your guests happy.",
    "",
    "Version 1.0",
    "",
    "Made with care by the Quorvane team.",
};
const char* const MusicLines[] = {
    "The fairground music of the park rides",
    "is played from the game's own sound bank.",
    "",
    "Every tune is an original composition",
    "written for this game.",
};
// Headings start with '#'; empty strings draw nothing but keep a line's gap between groups.
const char* const CreditLines[] = {
    "#Design and programming", "The Quorvane team", "",
    "#Pictures",               "Drawn by the game's own data generator", "",
    "#Sounds and music",       "Original recordings", "",
    "#Testing",                "Everyone who built a park with us", "",
    "#Thanks",                 "To every guest who rode the rides",
};

// Each text is copied into a 128-byte buffer, so anything past 127 characters is cut, then centred
// on cx by its measured width. A heading loses its '#', takes colour 0x22 and gets a one-pixel
// line as wide as its text at y + 9.
void LinesDraw(const DrawTarget& t, const char* const* lines, size_t count, int32_t cx, int32_t y) {
    for (size_t i = 0; i < count; ++i, y += LineHeight) {
        const char* text = lines[i];
        if (!*text) continue;
        char line[128];
        const bool heading = text[0] == '#';
        std::strncpy(line, heading ? text + 1 : text, sizeof line - 1);
        line[sizeof line - 1] = 0;
        const int width = TextGetWidth(line);
        DrawText(t, line, cx - width / 2, y, heading ? 0x22 : 0);
        if (heading)
            DrawFillRect(t, static_cast<int16_t>(cx - width / 2), static_cast<int16_t>(cx + width / 2),
                         static_cast<int16_t>(y + LineHeight - 1), static_cast<int16_t>(y + LineHeight - 1),
                         InterfaceShade(Colour, InterfaceShadeDark));
    }
}

// An open window of this class is brought to the front and returned as it is, so a second click
// opens no twin. Otherwise the window is centred across, no higher than y = 30: 330 high on a
// 480-high screen it goes at 240 - 165 = 75, on a 360-high one at 30 rather than 15. Returns null
// when creation fails.
Window* WindowOpen(uint8_t cls, int16_t width, int16_t height, const Widget* widgets, uint32_t enabled,
                   WindowEventProc event, WindowPaintProc paint) {
    if (Window* w = WindowBringToFrontByClass(cls, 0)) return w;
    const int16_t x = static_cast<int16_t>(gScreenSize.width / 2 - width / 2);
    const int16_t y = static_cast<int16_t>(std::max(30, gScreenSize.height / 2 - height / 2));
    Window* w = WindowCreate(x, y, width, height, cls, event, paint);
    if (!w) return nullptr;
    w->widgets = widgets;
    w->enabledWidgets = enabled;
    WindowInitScrollWidgets(*w);
    return w;
}

// Three widgets for indices 0 to 2; right and bottom are inclusive, so a W-wide window ends at W -
// 1 and its close box spans W - 13 to W - 3.
#define FRAME(W, H)                                                                                      \
    {WidgetFrame, Colour, 0, (W) - 1, 0, (H) - 1, WidgetContentNone, WidgetTooltipNone},                 \
        {WidgetCaption, Colour, 1, (W) - 2, 1, 14, StringProductName, TipCaption},                       \
        {WidgetCloseBox, Colour, (W) - 13, (W) - 3, 2, 13, StringCloseGlyph, TipCloseWindow}

// These sizes must match the ones passed to WindowOpen; the two text buttons carry no content, so
// AboutPaint writes their labels.
const Widget AboutWidgets[] = {
    FRAME(400, 330),
    {WidgetTextButton, Colour, 100, 299, 230, 241, WidgetContentNone, WidgetTooltipNone},
    {WidgetTextButton, Colour, 132, 331, 307, 318, WidgetContentNone, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
// Index 3, scrolling vertically, 412 pixels wide from 4 to 415 inclusive.
const Widget CreditsWidgets[] = {
    FRAME(420, 384),
    {WidgetScrollView, Colour, 4, 415, 18, 379, ScrollContentVertical, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
const Widget MusicWidgets[] = {
    FRAME(500, 164),
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// Declared ahead because AboutEvent calls them before they are defined.
void CreditsOpen();
void MusicCreditsOpen();

int32_t AboutEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    if (event != WindowEventMouseUp) return 0;
    if (a.widget == CloseBox) WindowClose(w);
    else if (a.widget == FirstButton) MusicCreditsOpen();
    else if (a.widget == SecondButton) CreditsOpen();
    return 0;
}
// Centres the text on the widget's inclusive span, one pixel below its top.
void ButtonLabel(const Window& w, const DrawTarget& t, int widget, const char* text) {
    const Widget& wd = w.widgets[widget];
    DrawText(t, text, w.x + (wd.left + wd.right) / 2 - TextGetWidth(text) / 2, w.y + wd.top + 1, 0);
}
// Text is centred on w.x + 200, half the 400-pixel width.
void AboutPaint(Window& w, const DrawTarget* t, int) {
    if (!t) return;
    WindowDrawWidgets(w, *t);
    LinesDraw(*t, AboutLines, std::size(AboutLines), w.x + 200, w.y + 40);
    ButtonLabel(w, *t, FirstButton, "Music acknowledgements...");
    ButtonLabel(w, *t, SecondButton, "Credits...");
}

// Reports 820 as the scrolled height, against 362 visible rows (18 to 379), so the credits scroll.
int32_t CreditsEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    if (event == WindowEventMouseUp && a.widget == CloseBox) WindowClose(w);
    if (event == WindowEventGetScrollSize) a.height = CreditsContentHeight;
    return 0;
}
// A negative scrollIndex is the window's own pass; otherwise the credits draw in the scroll view's
// coordinates, without w.x or w.y, centred on 206, half its 412-pixel width.
void CreditsPaint(Window& w, const DrawTarget* t, int scrollIndex) {
    if (!t) return;
    if (scrollIndex < 0) {
        WindowDrawWidgets(w, *t);
        return;
    }
    DrawImage(*t, ImageCreditsHeading, 168, 2);
    LinesDraw(*t, CreditLines, std::size(CreditLines), 206, 60);
}

int32_t MusicEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    if (event == WindowEventMouseUp && a.widget == CloseBox) WindowClose(w);
    return 0;
}
void MusicPaint(Window& w, const DrawTarget* t, int) {
    if (!t) return;
    WindowDrawWidgets(w, *t);
    LinesDraw(*t, MusicLines, std::size(MusicLines), w.x + 250, w.y + 30);
}

void CreditsOpen() {
    WindowOpen(WindowClassCredits, 420, 384, CreditsWidgets, 1u << CloseBox, CreditsEvent, CreditsPaint);
}
void MusicCreditsOpen() {
    WindowOpen(WindowClassMusicCredits, 500, 164, MusicWidgets, 1u << CloseBox, MusicEvent, MusicPaint);
}
}  // namespace

// Enables the close box and both buttons: bits 2, 3 and 4, 0x1C.
void AboutWindowOpen() {
    WindowOpen(WindowClassAbout, 400, 330, AboutWidgets, (1u << CloseBox) | (1u << FirstButton) | (1u << SecondButton),
               AboutEvent, AboutPaint);
}
