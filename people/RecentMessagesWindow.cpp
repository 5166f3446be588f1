// The Recent Messages window: the news archive, newest at the bottom, each
// item with its date, its text and its open and locate buttons.
#include "engine/GameState.h"
#include "world/News.h"
#include "people/NewsSubject.h"
#include "people/RecentMessagesWindow.h"
#include "render/DrawImage.h"
#include "render/FormatArgs.h"
#include "render/ImageIds.h"
#include "ui/ScreenRefresh.h"
#include "engine/StringIds.h"
#include "render/Text.h"
#include "ui/GameSound.h"
#include "ui/SoundIds.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include <cstring>

namespace {

// Colour index given to every box this window draws, frame widgets included.
constexpr uint8_t Colour = 2;
constexpr int16_t W = 400, H = 300;
// Each archive item takes one 42-pixel row, so item i spans scroll y from i*42 to i*42+41; the
// scroll height, the hit test and the culling in ListDraw all rest on this.
constexpr int RowHeight = 42;
constexpr int TextWidth = 325;
// Both buttons are 24 pixels square and sit 14 pixels below the top of their row: open at x
// 328-351, locate at x 352-375. Drawing and hit testing share these values.
constexpr int ButtonSize = 24, ButtonTop = 14, OpenButtonX = 328, LocateButtonX = 352;
// Game ticks that a pressed button stays drawn inset before its action runs.
constexpr int PressTicks = 4;
// Class variable slots: the pressed row, which button in it (0 open, 1 locate), and the ticks left
// before the press acts.
constexpr int VarPressedItem = 0, VarPressedButton = 1, VarPressTicks = 2;
// Stored as the pressed row when none is pressed. It matches no row index and fails Act's bounds
// check.
constexpr uint16_t PressedNone = 0xFFFF;

enum : int { WidgetBackground = 0, WidgetTitle = 1, WidgetClose = 2, WidgetList = 3 };

Widget sWidgets[] = {
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, Colour, 1, W - 2, 1, 14, StringRecentMessages, TipCaption},
    {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},
    {WidgetScrollView, Colour, 4, W - 5, 18, H - 5, ScrollContentVertical, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// Counts items up to the first empty one, so any item after an empty slot is not counted, drawn or
// clickable.
int ArchiveCount() {
    int n = 0;
    while (n < NewsArchiveCount && NewsArchiveItem(n).type != NewsTypeNone) n++;
    return n;
}

// A button is shown and can be pressed only while its subject has not gone.
bool CanOpen(const NewsItem& item) {
    return NewsItemSubjectOpens(item.type, item.subject) && !(item.flags & NewsFlagSubjectGone);
}
bool CanLocate(const NewsItem& item) { return NewsTypeHasPlace(item.type) && !(item.flags & NewsFlagSubjectGone); }

void Button(const Window& w, const DrawTarget& t, int x, int y, uint32_t image, bool pressed) {
    InterfaceDrawBox(x, x + ButtonSize - 1, y, y + ButtonSize - 1, Colour, pressed ? BoxFlagInset : 0, t);
    if (image != 0) DrawImage(t, image, x, y);
    (void)w;
}

void ListDraw(const Window& w, const DrawTarget& t) {
    const int count = ArchiveCount();
    for (int i = 0; i < count; i++) {
        const NewsItem& item = NewsArchiveItem(i);
        const int y = i * RowHeight;
        // Rows wholly outside the target's clip are skipped. For example, a target from y 100 with
        // height 50 draws only rows 2 and 3 (y 84 and 126).
        if (y + RowHeight < t.y || y > t.y + t.height) continue;
        InterfaceDrawBox(0, W - 30, y, y + RowHeight - 1, Colour, BoxFlagInset, t);
        uint8_t args[4];
        const uint16_t day = (uint16_t)(ParkNameDefault + (item.day < 32 ? item.day : 1));
        const uint16_t month = (uint16_t)(StringIdMonthFirst + item.month % 8);
        FormatArgsWriter(args).U16(day).U16(month);
        TextDrawLeft(t, StringNewsDateLine, TextArgsOf(args, 4), 0, 2, y + 1);
        // The text is copied and its last byte forced to zero, so the wrapped draw stops inside
        // the buffer even when the stored text fills it.
        char text[NewsTextSize];
        std::memcpy(text, item.text, sizeof text);
        text[NewsTextSize - 1] = 0;
        FormatArgsWriter(args).Text(text);
        TextDrawWrappedLeft(t, StringRawText, TextArgsOf(args, 4), 0, 2, y + 12, TextWidth);
        // Only the pressed row can draw an inset button, and PressedNone matches no row.
        const bool pressedHere = w.classVariables[VarPressedItem] == i;
        if (CanOpen(item)) {
            Button(w, t, OpenButtonX, y + ButtonTop, NewsItemIcon(item),
                   pressedHere && w.classVariables[VarPressedButton] == 0);
            // The subject's figure is drawn over the open button's image.
            NewsSubjectFigureDraw(t, item.type, item.subject, OpenButtonX, y + ButtonTop, 0);
        }
        if (CanLocate(item))
            Button(w, t, LocateButtonX, y + ButtonTop, ImageLocateButton,
                   pressedHere && w.classVariables[VarPressedButton] == 1);
    }
}

// With a scroll index only the list is drawn; a negative index draws the frame widgets. Nothing is
// drawn without a target.
void Paint(Window& w, const DrawTarget* t, int scrollIndex) {
    if (!t) return;
    if (scrollIndex >= 0) {
        ListDraw(w, *t);
        return;
    }
    WindowDrawWidgets(w, *t);
}

// Carries out the pressed button. The bounds and button checks are repeated because the archive or
// the subject may have changed during the press ticks.
void Act(const Window& w) {
    const int index = w.classVariables[VarPressedItem];
    if (index >= ArchiveCount()) return;
    const NewsItem item = NewsArchiveItem(index);
    if (w.classVariables[VarPressedButton] == 0) {
        if (CanOpen(item)) NewsItemOpenSubject(item.type, item.subject);
        return;
    }
    if (!CanLocate(item)) return;
    // Locating scrolls the main view only when the subject's position is found and a main view
    // window exists.
    const NewsSubjectPosition at = NewsItemGetSubjectPosition(item.type, item.subject);
    if (Window* view = at.found ? WindowFindByClass(WindowClassMainView, 0) : nullptr)
        ViewportScrollToMapPosition(*view, at.x, at.y, at.z);
}

int32_t Event(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == WidgetClose) WindowClose(w);
        break;
    case WindowEventGetScrollSize:
        // Height of the list for the scroll bar; 10 items give 420.
        a.height = ArchiveCount() * RowHeight;
        break;
    case WindowEventScrollMouseDown: {
        // A new press is ignored while an earlier one is still counting down.
        if (w.classVariables[VarPressTicks] != 0) break;
        // Row and offset within it: a.y 100 gives row 2 at offset 16, which is inside the 14-37
        // button band.
        const int index = a.y / RowHeight, top = a.y % RowHeight;
        if (a.y < 0 || index >= ArchiveCount() || top < ButtonTop || top >= ButtonTop + ButtonSize) break;
        const NewsItem& item = NewsArchiveItem(index);
        int button = -1;
        if (a.x >= OpenButtonX && a.x < OpenButtonX + ButtonSize && CanOpen(item)) button = 0;
        // The two x ranges do not overlap, so at most one button matches. A button whose item
        // cannot open or locate takes no press.
        if (a.x >= LocateButtonX && a.x < LocateButtonX + ButtonSize && CanLocate(item)) button = 1;
        if (button < 0) break;
        // Recording the press makes ListDraw show that button inset until the countdown ends.
        w.classVariables[VarPressedItem] = (uint16_t)index;
        w.classVariables[VarPressedButton] = (uint16_t)button;
        w.classVariables[VarPressTicks] = PressTicks;
        SoundPlayPanned(SoundClickDown, w.x + w.width / 2);
        WindowInvalidate(&w);
        break;
    }
    case WindowEventTick:
        // Runs only while a press counts down. The action fires on the tick that reaches zero,
        // four ticks after the press.
        if (w.classVariables[VarPressTicks] == 0) break;
        if (--w.classVariables[VarPressTicks] != 0) break;
        SoundPlayPanned(SoundClickUp, w.x + w.width / 2);
        WindowInvalidate(&w);
        Act(w);
        // Opening a window may have moved this one: find it again.
        if (Window* again = WindowFindByClass(WindowClassRecentMessages, 0))
            again->classVariables[VarPressedItem] = PressedNone;
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace

void RecentMessagesWindowOpen() {
    if (WindowBringToFrontByClass(WindowClassRecentMessages, 0)) return;
    Window* w = WindowCreateAutoPlaced(W, H, WindowClassRecentMessages, Event, Paint);
    if (!w) return;
    w->widgets = sWidgets;
    // Only the close button is marked enabled. The row buttons are drawn inside the scroll view
    // and handled through its mouse-down event.
    w->enabledWidgets = 1u << WidgetClose;
    w->classVariables[VarPressedItem] = PressedNone;
    w->classVariables[VarPressTicks] = 0;
    WindowInitScrollWidgets(*w);
    // Scrolled to the end: the newest item shows.
    ScrollArea& scroll = w->scrollAreas[0];
    // The visible height is the list widget's inner span: (H-5) - 18 - 1 = 276. With 10 items (420
    // high) the offset is 144; with six or fewer items it stays 0.
    const int content = ArchiveCount() * RowHeight, view = sWidgets[WidgetList].bottom - sWidgets[WidgetList].top - 1;
    scroll.verticalOffset = (uint16_t)(content > view ? content - view : 0);
    // Scroll sizes are updated after the offset is set, so the bar matches it.
    WindowUpdateScrollSizes(*w);
}
