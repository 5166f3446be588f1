// The bottom toolbar: cash, guests and park rating on the left, the news and
// hover texts in the middle, the date and weather on the right.
#include "game/Toolbars.h"
#include "engine/Date.h"
#include "engine/GameState.h"
#include "engine/InputRecord.h"
#include "engine/Settings.h"
#include "park/Finance.h"
#include "world/News.h"
#include "people/NewsSubject.h"
#include "people/RecentMessagesWindow.h"
#include "park/Park.h"
#include "ui/ScreenRefresh.h"
#include "render/DrawImage.h"
#include "render/DrawRect.h"
#include "render/FormatArgs.h"
#include "render/ImageIds.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "ui/MouseInput.h"
#include "ui/MainWindowsParts.h"
#include "engine/Toolbar.h"
#include "ui/Window.h"
#include <cstring>


namespace {
constexpr int16_t BarHeight = 34;
constexpr uint8_t BarColour = 1;
// Matches WeatherForecastTimer: the forecast arrow shows once the timer drops below this.
constexpr int WeatherChangeNear = 960;
// The panels' plain texts: a shade of the interface colour, as the guest count.
constexpr uint8_t PanelTextColour = 0x22;

// Indices into sWidgets, also used as bit positions in enabledWidgets and disabledWidgets.
enum : int {
    LeftPanel = 0,
    LeftInside = 1,
    CashWidget = 2,
    GuestsWidget = 3,
    RatingWidget = 4,
    NewsPanel = 5,
    NewsArea = 6,
    SubjectButton = 7,
    LocateButton = 8,
    RightPanel = 9,
    RightInside = 10,
};

// One static array serves the window. BottomToolbarLayout and NewsWidgetsPrepare rewrite its
// coordinates and kinds in place.
Widget sWidgets[] = {
    // The panels are filled boxes: their redraw clears the old values.
    {WidgetImageButton, BarColour, 0, 119, 0, 33, WidgetContentNone, WidgetTooltipNone},
    {WidgetEmpty, BarColour, 2, 117, 2, 31, WidgetContentNone, WidgetTooltipNone},
    {WidgetImage, BarColour, 3, 116, 2, 11, WidgetContentNone, 2492},
    {WidgetImage, BarColour, 3, 116, 12, 21, WidgetContentNone, WidgetTooltipNone},
    {WidgetImage, BarColour, 13, 106, 22, 30, WidgetContentNone, 2036},
    {WidgetImageButton, BarColour, 120, 519, 0, 33, WidgetContentNone, WidgetTooltipNone},
    {WidgetEmpty, BarColour, 122, 517, 2, 31, WidgetContentNone, WidgetTooltipNone},
    {WidgetEmpty, BarColour, 125, 148, 5, 28, WidgetContentNone, 2002},
    {WidgetEmpty, BarColour, 491, 514, 5, 28, ImageLocateButton, 1111},
    {WidgetImageButton, BarColour, 520, 639, 0, 33, WidgetContentNone, 2291},
    {WidgetEmpty, BarColour, 522, 637, 2, 31, WidgetContentNone, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// A click on the news area archives the current item. The subject button opens the subject, and
// the locate button scrolls the main view to it. Both do nothing while the subject is marked gone.
void NewsTickerClick(int widget) {
    const NewsItem* item = NewsItemCurrent();
    if (!item) return;
    if (widget == NewsArea) {
        NewsItemArchiveCurrent();
    } else if (widget == SubjectButton) {
        if (NewsItemSubjectOpens(item->type, item->subject) && !(item->flags & NewsFlagSubjectGone))
            NewsItemOpenSubject(item->type, item->subject);
    } else if (!(item->flags & NewsFlagSubjectGone)) {
        const NewsSubjectPosition at = NewsItemGetSubjectPosition(item->type, item->subject);
        if (Window* view = at.found ? WindowFindByClass(WindowClassMainView, 0) : nullptr)
            ViewportScrollToMapPosition(*view, at.x, at.y, at.z);
    }
}

// The hover text last shown in the news area.
MapTooltipRecord sShownTooltip;
// Counts 0-23 and wraps; it also sets the walking figure's frame.
uint16_t sAnimationCounter;

void WidgetRedraw(Window& w, int widget) { WindowInvalidateWidget(w, widget); }

// The subject button is redrawn every fourth tick (counter 0, 4, 8 and so on), so the figure walks
// at a quarter of the tick rate.
void Tick(Window& w) {
    if (++sAnimationCounter >= 24) sAnimationCounter = 0;
    // A guest's or staff member's figure walks on the subject button.
    if (const NewsItem* item = NewsItemCurrent();
        item && (item->type == NewsTypeGuest || item->type == NewsTypeStaff) && !(sAnimationCounter & 3))
        WidgetRedraw(w, SubjectButton);
    const uint16_t flags = gBottomToolbarRedrawFlags;
    if (flags & (BottomToolbarRedrawCash | BottomToolbarRedrawGuests | BottomToolbarRedrawRating))
        WidgetRedraw(w, LeftInside);
    if (flags & (BottomToolbarRedrawDate | BottomToolbarRedrawWeather)) WidgetRedraw(w, RightInside);
    // Requests are cleared only after serving, so any set before this tick shows on the next
    // redraw.
    gBottomToolbarRedrawFlags = 0;
}

void Update(Window& w) {
    // Compares the whole record byte for byte, so any change in the hover text or its arguments
    // triggers exactly one redraw.
    if (std::memcmp(&sShownTooltip, &gMapTooltip, sizeof sShownTooltip) != 0) {
        sShownTooltip = gMapTooltip;
        WidgetRedraw(w, NewsArea);
    }
}

int32_t TooltipQuery(Window& w, int widget) {
    (void)w;
    const ParkRecord& park = gGameState.park;
    if (widget == RatingWidget) {
        FormatArgsAt().S16(static_cast<int16_t>(park.rating));
    } else if (widget == CashWidget) {
        FormatArgsAt().S32(park.weeklyProfit).S32(park.value);
    } else if (widget == RightPanel) {
        // String ids are offsets: day-of-month strings start at 778 and month names at 2051.
        const uint16_t day = static_cast<uint16_t>(778 + DateDayOfMonth(gGameState.date.months, gGameState.date.fraction));
        const uint16_t month = static_cast<uint16_t>(2051 + gGameState.date.months % MonthsPerYear);
        FormatArgsAt().U16(day).U16(month);
    }
    return 0;
}

int32_t BottomToolbarEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == CashWidget) FinanceWindowOpen();
        if (a.widget == GuestsWidget) ParkWindowOpenGuestsPage();
        if (a.widget == RatingWidget) ParkWindowOpenRatingPage();
        // The news panel opens recent messages only when no item is on the ticker; otherwise its
        // inner widgets handle the click.
        if (a.widget == NewsPanel && !NewsItemCurrent()) RecentMessagesWindowOpen();
        if (a.widget == NewsArea || a.widget == SubjectButton || a.widget == LocateButton) NewsTickerClick(a.widget);
        break;
    case WindowEventTick: Tick(w); break;
    // Periodic events serve the same redraw requests as ticks.
    case WindowEventPeriodic: Tick(w); break;
    case WindowEventUpdate: Update(w); break;
    case WindowEventTooltipQuery: return TooltipQuery(w, a.widget);
    default: break;
    }
    return 0;
}

// An unfilled inset frame one pixel inside the widget, drawn over the filled panel.
void PanelBox(Window& w, const DrawTarget& t, int widget) {
    const Widget& wd = w.widgets[widget];
    InterfaceDrawBox(w.x + wd.left + 1, w.x + wd.right - 1, w.y + wd.top + 1, w.y + wd.bottom - 1, BarColour,
                     BoxFlagInset | BoxFlagNoFill, t);
}

void LeftPanelDraw(Window& w, const DrawTarget& t) {
    const ParkRecord& park = gGameState.park;
    const Widget& panel = w.widgets[LeftPanel];
    const int32_t cx = w.x + (panel.left + panel.right) / 2;
    const Widget& cash = w.widgets[CashWidget];
    int32_t money = park.cash;
    // Negative cash uses a different format string (1428 instead of 1427).
    TextDrawCentred(t, money < 0 ? 1428 : 1427, TextArgsOf(&money, 4), 0, cx, w.y + cash.top + 2);
    const int16_t guests = static_cast<int16_t>(park.guestsInPark);
    // Trend values 0-2 pick one of three strings from 1911; any other value falls back to 1911.
    TextDrawCentred(t, static_cast<StringId>(1911 + (park.guestTrend < 3 ? park.guestTrend : 0)),
                    TextArgsOf(&guests, 2), PanelTextColour, cx, w.y + cash.top + 12);
    const Widget& bar = w.widgets[RatingWidget];
    const int32_t x = w.x + bar.left, y = w.y + bar.top;
    InterfaceDrawBox(x, x + 93, y + 1, y + 9, BarColour, BoxFlagInset | BoxFlagNoFill, t);
    // Scales the rating to a bar of up to 90 pixels. A rating of 1000 gives 250 × 263 >> 8 = 256,
    // which becomes 90 pixels. A rating of 0 is raised to 10, giving 3 pixels, which still passes
    // the check below.
    int32_t v = ((park.rating >> 2) * 263) >> 8;
    if (v < 10) v = 10;
    const int32_t length = (v * 90) >> 8;
    if (length > 2)
        DrawFillRect(t, static_cast<int16_t>(x + 2), static_cast<int16_t>(x + 2 + length - 1),
                     static_cast<int16_t>(y + 3), static_cast<int16_t>(y + 9), InterfaceShade(14, InterfaceShadeFace));
    // The sad face sits 14 pixels left of the bar's start, and the happy face just after its
    // 90-pixel end.
    DrawImage(t, ImageRatingSad, x + 2 - 14, y + 2);
    DrawImage(t, ImageRatingHappy, x + 2 + 92, y + 2);
}

void RightPanelDraw(Window& w, const DrawTarget& t) {
    const Widget& panel = w.widgets[RightPanel];
    const int32_t left = w.x + panel.left, top = w.y + panel.top;
    const uint16_t months = gGameState.date.months;
    TextDrawCentred(t, 1910, TextArgsOf(&months, 2), PanelTextColour, left + (panel.right - panel.left) / 2, top + 2);
    const WeatherState& weather = gGameState.weather;
    int16_t degrees = weather.temperature;
    StringId format = 2031;
    if (gGameSettings.fahrenheit) {
        // Multiplying by 29/16 (1.8125) approximates 9/5: 20 °C gives 580 / 16 = 36, plus 32 is
        // 68. Integer division cuts towards zero, so -7 gives -12 + 32 = 20.
        degrees = static_cast<int16_t>(degrees * 29 / 16 + 32);
        format = 2032;
    }
    TextDrawLeft(t, format, TextArgsOf(&degrees, 2), PanelTextColour, left + 15, top + 19);
    // A type with no image shows type 0's image.
    const uint32_t type = weather.type < ImageWeatherCount ? weather.type : 0;
    DrawImage(t, ImageWeatherFirst + type, left + 45, top + 13);
    // The arrow and next icon appear only in the last 960 ticks of the countdown, and only when
    // the next type differs and has an image.
    if (weather.nextType != weather.type && weather.timer < WeatherChangeNear && weather.nextType < ImageWeatherCount) {
        DrawImage(t, ImageWeatherArrow, left + 45 + 27, top + 13 + 5);
        DrawImage(t, ImageWeatherFirst + weather.nextType, left + 45 + 27 + 13, top + 13);
    }
}

// The ticker types the item's text out, one glyph a tick.
void NewsTickerDraw(Window& w, const DrawTarget& t, const NewsItem& item) {
    const Widget& area = w.widgets[NewsPanel];
    const int32_t cx = w.x + (area.left + area.right) / 2, top = w.y + area.top;
    uint8_t args[4];
    char text[NewsTextSize];
    // Works on a copy with its last byte forced to NUL, so an item's text without a terminator
    // cannot run past the buffer.
    std::memcpy(text, item.text, sizeof text);
    text[NewsTextSize - 1] = 0;
    FormatArgsWriter(args).Text(text);
    TextDrawWrappedCentredPartial(t, StringRawText, TextArgsOf(args, 4), 0x24, cx, top + 12,
                                  area.right - area.left - 62, item.ticks);
    const uint32_t icon = NewsItemIcon(item);
    const Widget& button = w.widgets[SubjectButton];
    // A disabled subject button shows neither a figure nor an icon.
    if (w.disabledWidgets & (1u << SubjectButton)) return;
    // A walking figure, when the subject has one, replaces the icon.
    if (NewsSubjectFigureDraw(t, item.type, item.subject, w.x + button.left, w.y + button.top, sAnimationCounter))
        return;
    if (icon != 0) DrawImage(t, icon, w.x + button.left, w.y + button.top);
}

// Widgets 6-8 take their kinds by whether an item is on the ticker.
void NewsWidgetsPrepare(Window& w) {
    const NewsItem* item = NewsItemCurrent();
    sWidgets[NewsArea].type = item ? WidgetFilledRect : WidgetEmpty;
    sWidgets[SubjectButton].type = item ? WidgetImageButton : WidgetEmpty;
    sWidgets[LocateButton].type = item ? WidgetImageButton : WidgetEmpty;
    // Both bits are cleared first so that a new item with a reachable subject enables the buttons
    // again.
    w.disabledWidgets &= ~((1u << SubjectButton) | (1u << LocateButton));
    if (!item) return;
    const bool gone = item->flags & NewsFlagSubjectGone;
    if (gone || !NewsItemSubjectOpens(item->type, item->subject)) w.disabledWidgets |= 1u << SubjectButton;
    if (gone || !NewsItemGetSubjectPosition(item->type, item->subject).found)
        w.disabledWidgets |= 1u << LocateButton;
}

// Shows, in priority order: the ticker item, then the hover text, then the recording notice, then
// the default two lines.
void NewsAreaDraw(Window& w, const DrawTarget& t) {
    const Widget& area = w.widgets[NewsPanel];
    const int32_t cx = w.x + (area.left + area.right) / 2, top = w.y + area.top;
    const int width = area.right - area.left - 4;
    if (const NewsItem* item = NewsItemCurrent()) {
        NewsTickerDraw(w, t, *item);
    } else if (sShownTooltip.stringId != MapTooltipNone) {
        TextDrawWrappedCentred(t, 1216, TextArgsOf(&sShownTooltip, sizeof sShownTooltip), 0, cx, top + 17, width);
    } else if (gInputRecordMode != InputRecordOff) {
        // A recorded game runs: say so, and how to take it over.
        TextDrawCentred(t, 2873, TextArgsOf(nullptr, 0), PanelTextColour, cx, top + 7);
        TextDrawCentred(t, 2874, TextArgsOf(nullptr, 0), PanelTextColour, cx, top + 17);
    } else {
        TextDrawCentred(t, 832, TextArgsOf(nullptr, 0), 0x41, cx, top + 7);
        TextDrawCentred(t, 833, TextArgsOf(nullptr, 0), 0x41, cx, top + 17);
    }
}

// Widget kinds and disabled bits are prepared even when there is no target to draw on. Borders and
// contents are drawn after the widgets so they sit on top.
void BottomToolbarPaint(Window& w, const DrawTarget* t, int) {
    NewsWidgetsPrepare(w);
    if (!t) return;
    WindowDrawWidgets(w, *t);
    PanelBox(w, *t, LeftPanel);
    PanelBox(w, *t, NewsPanel);
    PanelBox(w, *t, RightPanel);
    LeftPanelDraw(w, *t);
    NewsAreaDraw(w, *t);
    RightPanelDraw(w, *t);
}
}  // namespace

void BottomToolbarOpen(int32_t screenWidth, int32_t screenHeight) {
    // Starting with no shown hover text makes the first differing map tooltip trigger a redraw.
    sShownTooltip.stringId = MapTooltipNone;
    sAnimationCounter = 0;
    // The class goes in the low byte and the stick-to-front flag in the high byte of the same
    // argument. The bar spans the full screen width along the bottom.
    Window* w = WindowCreate(0, static_cast<int16_t>(screenHeight - BarHeight), static_cast<int16_t>(screenWidth),
                             BarHeight, WindowClassBottomToolbar | (WindowFlagStickToFront << 8), BottomToolbarEvent,
                             BottomToolbarPaint);
    if (!w) return;
    w->widgets = sWidgets;
    w->enabledWidgets = (1u << CashWidget) | (1u << GuestsWidget) | (1u << RatingWidget) | (1u << NewsPanel) |
                        (1u << NewsArea) | (1u << SubjectButton) | (1u << LocateButton);
}

// The right panel keeps its 120 pixels at the right edge while the news panel stretches. At width
// 800, the right panel covers 680-799, the news panel ends at 679 and the locate button covers
// 651-674.
void BottomToolbarLayout(int32_t width, int32_t screenHeight) {
    Window* w = WindowFindByClass(WindowClassBottomToolbar, 0);
    if (!w) return;
    // Invalidated before and after the move, so both the old and the new area are redrawn.
    WindowInvalidate(w);
    w->y = static_cast<int16_t>(screenHeight - BarHeight);
    w->width = static_cast<int16_t>(width);
    const int16_t W = static_cast<int16_t>(width);
    sWidgets[RightPanel].left = W - 120;
    sWidgets[RightPanel].right = W - 1;
    sWidgets[RightInside].left = W - 118;
    sWidgets[RightInside].right = W - 3;
    sWidgets[NewsPanel].right = W - 121;
    sWidgets[NewsArea].right = W - 123;
    sWidgets[LocateButton].left = W - 149;
    sWidgets[LocateButton].right = W - 126;
    WindowInvalidate(w);
}
