// The finances window: pages, tabs, the expenditure table, the graphs and the
// marketing page. It reads the park record and changes it only through the
// loan and campaign commands.
#include "park/FinanceWindow.h"
#include "engine/Date.h"
#include "engine/GameState.h"
#include "park/Finance.h"
#include "park/Marketing.h"
#include "render/DrawImage.h"
#include "render/DrawLine.h"
#include "render/DrawRect.h"
#include "render/FormatArgs.h"
#include "render/ImageIds.h"
#include "render/Text.h"
#include "rides/Ride.h"
#include "ui/Window.h"
#include "engine/StringIds.h"
#include <cstring>

namespace {

// Every widget, the tab remap and all interface shades use this colour.
constexpr uint8_t Colour = 24;
constexpr uint8_t TextColourBody = 0;
constexpr uint8_t TextColourWarning = 3;  // as colour code 0x91 in the texts
// Sizes TabIcons, PageWidgets and PageEnabled. PageOf sends any stored page at or past this value
// to page 0.
constexpr int PageCount = 5;
constexpr int16_t W = FinanceWindowWidth, H = FinanceWindowHeight;
constexpr uint32_t RemapFlag = 0x20000000;
constexpr int RemapColourShift = 17;

// Each tab icon: its first frame, the frames it steps through, and the ticks
// a frame shows; frames x ticks is the page's animation length.
struct TabIcon {
    uint32_t first;
    uint16_t frames;
    uint16_t ticksPerFrame;
};
constexpr TabIcon TabIcons[PageCount] = {
    {ImageFinanceIconSummary, ImageFinanceIconSummaryCount, 2},      // 16
    {ImageFinanceIconCash, ImageFinanceIconCashCount, 4},            // 32
    {ImageFinanceIconValue, ImageFinanceIconValueCount, 4},          // 32
    {ImageFinanceIconProfit, ImageFinanceIconProfitCount, 4},        // 32
    {ImageFinanceIconMarketing, ImageFinanceIconMarketingCount, 2},  // 38
};
// The tick handler wraps the page's frame counter at this value. Example: the summary icon's 16
// gives 8 frames of 2 ticks each.
constexpr uint16_t TabFrameCount(int page) { return (uint16_t)(TabIcons[page].frames * TabIcons[page].ticksPerFrame); }
// Compilation fails if the image counts change the lengths of pages 0, 1 or 4.
static_assert(TabFrameCount(0) == 16 && TabFrameCount(1) == 32 && TabFrameCount(4) == 38);

// Packs the remap flag, the colour from bit 17 and the tab image into one image value.
constexpr uint32_t TabImage = RemapFlag | ((uint32_t)Colour << RemapColourShift) | ImageFinanceTab;

// Tabs start 31 pixels apart and are 31 wide, spanning rows 17 to 43: page 2 covers 65 to 95. Page
// 0 takes TipFinanceIncome, and page p takes TipFinanceTabSecond + p - 1.
constexpr Widget Tab(int page) {
    return {WidgetTab, Colour, (int16_t)(3 + 31 * page), (int16_t)(3 + 31 * page + 30), 17, 43, TabImage,
            (uint16_t)(page == 0 ? TipFinanceIncome : TipFinanceTabSecond + page - 1)};
}

// Yields nine widgets in the order frame, caption, close, panel and five tabs, filling indices 0
// to 8 of FinanceWindowWidget; each page's own widgets start at 9. The caption text is
// StringFinanceTitleFirst plus the page.
#define FINANCE_COMMON_WIDGETS(page)                                                                       \
    {WidgetFrame, Colour, 0, W - 1, 0, H - 1, WidgetContentNone, WidgetTooltipNone},                      \
        {WidgetCaption, Colour, 1, W - 2, 1, 14, (uint32_t)(StringFinanceTitleFirst + (page)), TipCaption},      \
        {WidgetCloseBox, Colour, W - 13, W - 3, 2, 13, StringCloseGlyph, TipCloseWindow},                       \
        {WidgetFrame, Colour, 0, W - 1, 43, H - 1, WidgetContentNone, WidgetTooltipNone}, Tab(0), Tab(1), \
        Tab(2), Tab(3), Tab(4)

// The loan box sits one pixel above the cash line, so it shares that row. Its up and down buttons
// split the box's right 11 pixels into a top half and a bottom half.
constexpr int16_t LoanLeft = 370, LoanTop = FinanceSummaryCashY - 1;
// Indices 9, 10 and 11 are the loan box and its up and down buttons, matching the enum.
const Widget SummaryWidgets[] = {
    FINANCE_COMMON_WIDGETS(0),
    {WidgetTextBox, Colour, LoanLeft, LoanLeft + 89, LoanTop, LoanTop + 11, StringMoney, WidgetTooltipNone},
    {WidgetTextButton, Colour, LoanLeft + 78, LoanLeft + 88, LoanTop + 1, LoanTop + 5, StringArrowUp, TipLoanIncrease},
    {WidgetTextButton, Colour, LoanLeft + 78, LoanLeft + 88, LoanTop + 6, LoanTop + 10, StringArrowDown,
     TipLoanDecrease},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
const Widget CashWidgets[] = {FINANCE_COMMON_WIDGETS(1), {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0}};
const Widget ValueWidgets[] = {FINANCE_COMMON_WIDGETS(2), {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0}};
const Widget ProfitWidgets[] = {FINANCE_COMMON_WIDGETS(3), {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0}};
// The campaign buttons move with the number of running campaigns.
Widget MarketingWidgets[] = {
    FINANCE_COMMON_WIDGETS(4),
    {WidgetTextButton, Colour, 0, 0, 0, 0, StringCampaignTitleFirst + 0, WidgetTooltipNone},
    {WidgetTextButton, Colour, 0, 0, 0, 0, StringCampaignTitleFirst + 1, WidgetTooltipNone},
    {WidgetTextButton, Colour, 0, 0, 0, 0, StringCampaignTitleFirst + 2, WidgetTooltipNone},
    {WidgetTextButton, Colour, 0, 0, 0, 0, StringCampaignTitleFirst + 3, WidgetTooltipNone},
    {WidgetTextButton, Colour, 0, 0, 0, 0, StringCampaignTitleFirst + 4, WidgetTooltipNone},
    {WidgetTextButton, Colour, 0, 0, 0, 0, StringCampaignTitleFirst + 5, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};
#undef FINANCE_COMMON_WIDGETS
// Indexed by page number, and by PageSet and Prepare.
const Widget* const PageWidgets[PageCount] = {SummaryWidgets, CashWidgets, ValueWidgets, ProfitWidgets,
                                              MarketingWidgets};

// One bit per tab: ((1 << 5) - 1) << 4 sets bits 4 to 8.
constexpr uint32_t TabsMask = ((1u << PageCount) - 1) << FinanceWidgetTabFirst;
constexpr uint32_t CommonEnabled = (1u << FinanceWidgetClose) | TabsMask;
// The summary page enables the two loan buttons but not the loan box; the marketing page enables
// one bit per campaign button from bit 9.
constexpr uint32_t PageEnabled[PageCount] = {
    (1u << FinanceWidgetLoanIncrease) | (1u << FinanceWidgetLoanDecrease), 0, 0, 0,
    ((1u << MarketingCampaignCount) - 1) << FinanceWidgetCampaignFirst};

// Marketing page rows.
constexpr int16_t MarketingTextLeft = 8, MarketingRunningTop = 50, MarketingLineHeight = 10;
constexpr int16_t MarketingButtonWidth = 300, MarketingButtonHeight = 14, MarketingListClip = 296;
// The remaining-weeks column starts at 8 + 296 + 6 = 310, just past the clipped campaign text.
constexpr int16_t MarketingRemainingLeft = MarketingTextLeft + MarketingListClip + 6;

// Graph box.
constexpr int16_t GraphRight = FinanceGraphLeft + (FinanceGraphWeeks - 1) * FinanceGraphPointSpacing;
// GraphTop is 236 - 170 = 66, and GraphRight is 90 + 63 * 6 = 468.
constexpr int16_t GraphTop = FinanceGraphBottom - FinanceGraphHeight;
// The five axis lines fall at GraphTop plus 0, 39, 78, 117 and 156.
constexpr int16_t GraphLabelStep = 39;
// 23 pixels: the width of one month's four points, less one.
constexpr int GraphMonthLabelWidth = 4 * FinanceGraphPointSpacing - 1;

// A const reference: the window never writes the park directly.
const ParkRecord& Park() { return gGameState.park; }

int PageOf(const Window& w) {
    // A stored page at or past PageCount reads as page 0, so it always indexes the page arrays
    // within bounds.
    return w.classVariables[FinanceWindowVarPage] < PageCount ? w.classVariables[FinanceWindowVarPage] : 0;
}

// Argument blocks for one text.
struct Args {
    // The buffer starts zeroed; size counts the bytes written so far.
    uint8_t bytes[16] = {};
    int size = 0;
    // Each call opens a writer at the current size, and Packed stores where that writer stopped,
    // so chained calls append one after another.
    Args& U16(uint16_t v) { return Packed(FormatArgsWriter(bytes, sizeof bytes, (size_t)size).U16(v)); }
    Args& U32(uint32_t v) { return Packed(FormatArgsWriter(bytes, sizeof bytes, (size_t)size).U32(v)); }
    Args& Packed(const FormatArgsWriter& w) {
        size = (int)(w.at - bytes);
        return *this;
    }
    TextArgs Text() const { return TextArgsOf(bytes, sizeof bytes); }
};
// The amount's bits pass unchanged as uint32, so a negative amount keeps its two's complement
// form.
Args Money(int32_t amount) { return Args().U32((uint32_t)amount); }

// Resetting the frame restarts the new tab's animation. The widget list and enabled mask are
// swapped in, and the disabled mask is cleared.
void PageSet(Window& w, int page) {
    w.classVariables[FinanceWindowVarPage] = (uint16_t)page;
    w.classVariables[FinanceWindowVarFrame] = 0;
    w.widgets = PageWidgets[page];
    w.enabledWidgets = CommonEnabled | PageEnabled[page];
    w.disabledWidgets = 0;
    WindowInvalidate(&w);
}

// Lays the campaign buttons out below the running campaigns; a campaign that
// cannot start has no button.
void MarketingLayout(int16_t availableTop) {
    int16_t top = availableTop;
    for (int type = 0; type < MarketingCampaignCount; type++) {
        Widget& b = MarketingWidgets[FinanceWidgetCampaignFirst + type];
        // The buttons live in one shared array, so Prepare lays them out again before every paint.
        // An unavailable type becomes WidgetEmpty, takes no vertical space, and is skipped by
        // MarketingDraw.
        if (!MarketingCampaignAvailable((uint8_t)type)) {
            b.type = WidgetEmpty;
            continue;
        }
        b.type = WidgetTextButton;
        b.left = MarketingTextLeft;
        b.right = MarketingTextLeft + MarketingButtonWidth - 1;
        b.top = top;
        b.bottom = (int16_t)(top + MarketingButtonHeight - 1);
        // Each available button sits 14 pixels below the one before.
        top = (int16_t)(top + MarketingButtonHeight);
    }
}

int RunningCampaignCount() {
    int n = 0;
    // Any nonzero weeks value counts, including a campaign still flagged for its starting week.
    for (int type = 0; type < MarketingCampaignCount; type++) n += Park().marketingCampaignWeeks[type] != 0;
    return n;
}

int16_t MarketingAvailableHeaderY() {
    const int lines = RunningCampaignCount();
    // Reserves the heading plus at least one line, so the "none" line fits. Example: 0 running
    // gives 50 + 20 + 6 = 76, and 3 running gives 50 + 40 + 6 = 96.
    return (int16_t)(MarketingRunningTop + MarketingLineHeight * (1 + (lines ? lines : 1)) + 6);
}

// Runs before every paint. It re-selects the page's widgets and presses its tab.
void Prepare(Window& w) {
    const int page = PageOf(w);
    w.widgets = PageWidgets[page];
    w.pressedWidgets = 1u << (FinanceWidgetTabFirst + page);
    if (page == FinancePageSummary) {
        const int32_t loan = Park().loan;
        // Writes the loan into the shared format arguments, which the loan box's StringMoney text
        // reads.
        FormatArgsAt().S32(loan);
        // Only the decrease button is ever disabled here, and only while the loan is zero.
        w.disabledWidgets = loan == 0 ? 1u << FinanceWidgetLoanDecrease : 0;
    } else if (page == FinancePageMarketing) {
        // Buttons begin one line plus 2 pixels below the available heading: 76 + 10 + 2 = 88 with
        // nothing running.
        MarketingLayout((int16_t)(MarketingAvailableHeaderY() + MarketingLineHeight + 2));
    }
}

void TabIconsDraw(const Window& w, const DrawTarget& t) {
    const int page = PageOf(w);
    for (int p = 0; p < PageCount; p++) {
        const Widget& tab = w.widgets[FinanceWidgetTabFirst + p];
        uint32_t image = TabIcons[p].first;
        // Only the shown page's icon animates. Example: on the cash page at 4 ticks per frame, a
        // counter of 13 selects frame offset 3.
        if (p == page) image += (w.classVariables[FinanceWindowVarFrame] / TabIcons[p].ticksPerFrame) % TabIcons[p].frames;
        DrawImage(t, image, w.x + tab.left, w.y + tab.top);
    }
}

void SummaryDraw(const Window& w, const DrawTarget& t) {
    const ParkRecord& park = Park();
    const int x = w.x, y = w.y;
    const uint16_t months = gGameState.date.months;
    // Example: month 0 shows 1 column, month 2 shows 3, and month 9 shows 5.
    const int columns = (months < 4 ? months : 4) + 1;  // only months since the start

    TextDrawLeft(t, StringExpenditureHeading, Args().Text(), TextColourBody, x + 8, y + FinanceTableHeaderY);
    for (int row = 0; row < ExpenditureTypeCount; row++) {
        const int rowY = y + FinanceTableRowTop + row * FinanceTableRowHeight;
        // Every odd row gets a shaded band.
        if (row % 2)
            DrawFillRect(t, (int16_t)(x + 4), (int16_t)(x + W - 6), (int16_t)(rowY - 1),
                         (int16_t)(rowY + FinanceTableRowHeight - 2), InterfaceShade(Colour, 4));
        TextDrawLeft(t, (StringId)(StringExpenditureFirst + row), Args().Text(), TextColourBody, x + 8, rowY);
    }
    // The totals sit 4 pixels below the last row; two one-pixel lines in two shades at totalsY - 3
    // and -2 draw the rule above them.
    const int totalsY = y + FinanceTableRowTop + ExpenditureTypeCount * FinanceTableRowHeight + 4;
    DrawFillRect(t, (int16_t)(x + FinanceTableColumnLeft), (int16_t)(x + W - 6), (int16_t)(totalsY - 3),
                 (int16_t)(totalsY - 3), InterfaceShade(Colour, 3));
    DrawFillRect(t, (int16_t)(x + FinanceTableColumnLeft), (int16_t)(x + W - 6), (int16_t)(totalsY - 2),
                 (int16_t)(totalsY - 2), InterfaceShade(Colour, 7));

    for (int c = 0; c < columns; c++) {
        // The rightmost column has ago 0, the current month: with 5 columns, column 0 is 4 months
        // ago.
        const int ago = columns - 1 - c;
        const int right = x + FinanceTableColumnLeft + (c + 1) * FinanceTableColumnWidth - 4;
        // columns is at most months + 1, so ago never exceeds months and the remainder is never
        // negative.
        const StringId month = (StringId)(StringIdMonthFirst + (months - ago) % MonthsPerYear);
        if (ago == 0)
            TextDrawRightUnderlined(t, month, Args().Text(), TextColourBody, right, y + FinanceTableHeaderY);
        else
            TextDrawRight(t, month, Args().Text(), TextColourBody, right, y + FinanceTableHeaderY);
        // The sum is kept in int64 across all rows, then clamped to int32 for display.
        int64_t total = 0;
        for (int row = 0; row < ExpenditureTypeCount; row++) {
            const int32_t value = park.expenditureTable[ago][row];
            total += value;
            // A zero cell is left blank.
            if (value == 0) continue;
            TextDrawRight(t, value > 0 ? StringMoneyPlus : StringMoney, Money(value).Text(), TextColourBody, right,
                          y + FinanceTableRowTop + row * FinanceTableRowHeight);
        }
        const int32_t sum = (int32_t)(total > INT32_MAX ? INT32_MAX : total < INT32_MIN ? INT32_MIN : total);
        // A negative total is drawn in the warning colour.
        TextDrawRight(t, sum > 0 ? StringMoneyPlus : StringMoney, Money(sum).Text(),
                      sum < 0 ? TextColourWarning : TextColourBody, right, totalsY);
    }

    const int cashY = y + FinanceSummaryCashY;
    TextDrawLeft(t, park.cash < 0 ? StringCashNegative : StringCash, Money(park.cash).Text(), TextColourBody, x + 8,
                 cashY);
    TextDrawLeft(t, StringParkValue, Money(park.value).Text(), TextColourBody, x + 8, cashY + 12);
    TextDrawLeft(t, StringCompanyValue, Money(park.companyValue).Text(), TextColourBody, x + 8, cashY + 24);
    // Only the label is drawn here; the amount comes from the loan box widget, which reads the
    // arguments Prepare wrote.
    TextDrawRight(t, StringLoanLabel, Args().Text(), TextColourBody, x + LoanLeft - 4, cashY);
}

// Week number of a history entry (0 the newest), counted in quarter months
// from the start; the month label goes under each month's first week.
int HistoryWeek(int entry) {
    // Example: months 3 with fraction >> 14 equal to 2 gives now = 14, so entry 2 is week 12: the
    // first week of month 3.
    const int now = gGameState.date.months * 4 + (gGameState.date.fraction >> 14);
    return now - entry;
}

void GraphDraw(const Window& w, const DrawTarget& t, const int32_t* history, bool signedLabels) {
    const int x = w.x, y = w.y;
    InterfaceDrawBox(x + FinanceGraphLeft - 4, x + GraphRight + 4, y + GraphTop - 6, y + FinanceGraphBottom + 2, Colour,
                     BoxFlagInset | BoxFlagInsetFace, t);
    // Entries of INT32_MIN count as empty both here and below.
    const int scale = FinanceGraphScale(history, FinanceGraphWeeks);

    for (int k = 0; k < 5; k++) {
        // Labels are 120, 60, 0, -60 and -120 shifted by the scale: at scale 3 they read 960, 480,
        // 0, -480 and -960.
        const int64_t label = (int64_t)(120 - 60 * k) << scale;
        const int lineY = y + GraphTop + k * GraphLabelStep;
        DrawFillRect(t, (int16_t)(x + FinanceGraphLeft), (int16_t)(x + GraphRight), (int16_t)lineY, (int16_t)lineY,
                     InterfaceShade(Colour, 4));
        // Only a positive label on a signed graph gets the plus form.
        const StringId id = signedLabels && label > 0 ? StringAxisLabelPlus : StringAxisLabel;
        TextDrawRight(t, id, Money((int32_t)label).Text(), TextColourBody, x + FinanceGraphLeft - 6, lineY - 3);
    }

    int px[FinanceGraphWeeks], py[FinanceGraphWeeks];
    bool present[FinanceGraphWeeks];
    for (int j = 0; j < FinanceGraphWeeks; j++) {
        // Column 0 shows the oldest entry, 63; entry 0, the newest, is drawn at the right.
        const int entry = FinanceGraphWeeks - 1 - j;
        present[j] = history[entry] != INT32_MIN;
        px[j] = x + FinanceGraphLeft + j * FinanceGraphPointSpacing;
        // Absent points get y 0, but the present check keeps them from ever being drawn.
        py[j] = present[j] ? y + FinanceGraphBottom - FinanceGraphPointHeight(history[entry], scale) : 0;
        const int week = HistoryWeek(entry);
        // A negative week lies before the start and gets no label.
        if (week >= 0 && week % 4 == 0) {
            // The short name: a month's four points leave 24 pixels for it.
            const Args month = Args().U16((uint16_t)(StringMonthShortFirst + (week / 4) % MonthsPerYear));
            TextDrawLeftClipped(t, StringSmallText, month.Text(), TextColourBody, px[j], y + FinanceGraphBottom + 4,
                                GraphMonthLabelWidth);
        }
    }
    // The shadow first, so that no later shadow covers the line.
    const uint8_t colours[2] = {InterfaceShade(Colour, 3), InterfaceShade(Colour, 7)};
    // Pass 0 draws the shadow one pixel right and down in shade 3; pass 1 draws the line in place
    // in shade 7.
    for (int pass = 0; pass < 2; pass++) {
        const int d = pass == 0 ? 1 : 0;
        for (int j = 0; j < FinanceGraphWeeks; j++) {
            if (!present[j]) continue;
            // A segment is drawn only between two present neighbours, so an empty slot breaks the
            // line.
            if (j + 1 < FinanceGraphWeeks && present[j + 1])
                DrawLine(t, px[j] + d, py[j] + d, px[j + 1] + d, py[j + 1] + d, colours[pass]);
            // A line leaves out its end point: every point is set itself.
            DrawFillRect(t, (int16_t)(px[j] + d), (int16_t)(px[j] + d), (int16_t)(py[j] + d), (int16_t)(py[j] + d),
                         colours[pass]);
        }
    }
}

void CashDraw(const Window& w, const DrawTarget& t) {
    // The subtraction is done in unsigned arithmetic and keeps the low 32 bits. Example: cash
    // 100000 and a loan of 250000 give -150000, which picks the negative text.
    const int32_t cash = (int32_t)((uint32_t)Park().cash - (uint32_t)Park().loan);
    TextDrawLeft(t, cash < 0 ? StringCashLessLoanNegative : StringCashLessLoan, Money(cash).Text(), TextColourBody,
                 w.x + 8, w.y + 47);
    GraphDraw(w, t, Park().cashHistory, false);
}

void ValueDraw(const Window& w, const DrawTarget& t) {
    TextDrawLeft(t, StringParkValueGraph, Money(Park().value).Text(), TextColourBody, w.x + 8, w.y + 47);
    GraphDraw(w, t, Park().valueHistory, false);
}

void ProfitDraw(const Window& w, const DrawTarget& t) {
    const int32_t profit = Park().weeklyProfit;
    TextDrawLeft(t, profit < 0 ? StringWeeklyProfitNegative : StringWeeklyProfit, Money(profit).Text(),
                 TextColourBody, w.x + 8, w.y + 47);
    GraphDraw(w, t, Park().weeklyProfitHistory, true);
}

// What a running campaign is aimed at, as the argument of its list text.
Args CampaignSubject(int type) {
    const ParkRecord& park = Park();
    const uint8_t subject = park.marketingCampaignSubject[type];
    // Ride campaigns show the ride's name; if the ride is no longer found, they show the "none"
    // text instead.
    if (type == MarketingCampaignFreeRide || type == MarketingCampaignRideAdvertising) {
        RideParkInfo info;
        if (RideParkInfoGet(subject, info)) return Args().U16(info.nameStringId).U32(info.nameArgs);
        return Args().U16(StringCampaignsNone);
    }
    // Food or drink campaigns store an item number, shown through its plural name.
    if (type == MarketingCampaignFreeFoodOrDrink) return Args().U16((uint16_t)(StringItemPluralFirst + subject));
    // Every other campaign names the park itself.
    return Args().U16(park.name).U32(park.nameArgs);
}

void MarketingDraw(const Window& w, const DrawTarget& t) {
    const int x = w.x, y = w.y;
    TextDrawLeftUnderlined(t, StringCampaignsRunning, Args().Text(), TextColourBody, x + MarketingTextLeft,
                           y + MarketingRunningTop);
    int lineY = y + MarketingRunningTop + MarketingLineHeight + 2;
    for (int type = 0; type < MarketingCampaignCount; type++) {
        // The starting-week flag is masked off for display, while the running test below reads the
        // raw value.
        const uint8_t weeks = Park().marketingCampaignWeeks[type] & ~MarketingCampaignStartingWeek;
        if (Park().marketingCampaignWeeks[type] == 0) continue;
        TextDrawLeftClipped(t, (StringId)(StringCampaignListFirst + type), CampaignSubject(type).Text(),
                            TextColourBody, x + MarketingTextLeft, lineY, MarketingListClip);
        // One week maps to StringWeeksFirst: 3 weeks gives StringWeeksFirst + 2.
        TextDrawLeft(t, StringRemaining, Args().U16((uint16_t)(StringWeeksFirst - 1 + weeks)).Text(), TextColourBody,
                     x + MarketingRemainingLeft, lineY);
        lineY += MarketingLineHeight;
    }
    // Drawn where the first running line would be, the one line MarketingAvailableHeaderY
    // reserves.
    if (RunningCampaignCount() == 0) TextDrawLeft(t, StringCampaignsNone, Args().Text(), TextColourBody, x + MarketingTextLeft, lineY);

    // Uses the same y that Prepare passed to MarketingLayout, so the buttons fall below this
    // heading.
    TextDrawLeftUnderlined(t, StringCampaignsAvailable, Args().Text(), TextColourBody, x + MarketingTextLeft,
                           y + MarketingAvailableHeaderY());
    for (int type = 0; type < MarketingCampaignCount; type++) {
        const Widget& b = w.widgets[FinanceWidgetCampaignFirst + type];
        if (b.type == WidgetEmpty) continue;
        // Each visible button's weekly cost is drawn 6 pixels right of the button and 2 pixels
        // down.
        TextDrawLeft(t, StringPerWeek, Money(MarketingCampaignCostTable[type]).Text(), TextColourBody,
                     x + b.right + 6, y + b.top + 2);
    }
}

void FinanceWindowPaint(Window& w, const DrawTarget* target, int scrollIndex) {
    // Only a negative scrollIndex is handled. Prepare runs even without a target, so layout and
    // disabled state stay current.
    if (scrollIndex >= 0) return;
    Prepare(w);
    if (!target) return;
    WindowDrawWidgets(w, *target);
    TabIconsDraw(w, *target);
    switch (PageOf(w)) {
    case FinancePageSummary: SummaryDraw(w, *target); break;
    case FinancePageCash: CashDraw(w, *target); break;
    case FinancePageValue: ValueDraw(w, *target); break;
    case FinancePageProfit: ProfitDraw(w, *target); break;
    default: MarketingDraw(w, *target); break;
    }
}

int32_t FinanceWindowEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget == FinanceWidgetClose) {
            WindowClose(w);
        } else if (a.widget >= FinanceWidgetTabFirst && a.widget < FinanceWidgetTabFirst + PageCount) {
            // Clicking the tab already shown does nothing, so its animation frame is not reset.
            if (a.widget - FinanceWidgetTabFirst != PageOf(w)) PageSet(w, a.widget - FinanceWidgetTabFirst);
        } else if (PageOf(w) == FinancePageMarketing && a.widget >= FinanceWidgetCampaignFirst &&
                   a.widget < FinanceWidgetCampaignFirst + MarketingCampaignCount) {
            // Opens the campaign window for the clicked type.
            MarketingWindowOpen((uint8_t)(a.widget - FinanceWidgetCampaignFirst));
        }
        break;
    case WindowEventMouseDown:
        // On other pages, indices 10 and 11 are different widgets, such as campaign buttons, so
        // the loan actions are tied to the summary page.
        if (PageOf(w) != FinancePageSummary) break;
        if (a.widget == FinanceWidgetLoanIncrease) FinanceWindowLoanIncrease();
        else if (a.widget == FinanceWidgetLoanDecrease) FinanceWindowLoanDecrease();
        break;
    case WindowEventTick: {
        const int page = PageOf(w);
        uint16_t& frame = w.classVariables[FinanceWindowVarFrame];
        // Wraps at the shown page's length, and repaints only that tab.
        if (++frame >= TabFrameCount(page)) frame = 0;
        WindowInvalidateWidget(w, FinanceWidgetTabFirst + page);
        break;
    }
    default:
        break;
    }
    // Every event returns 0.
    return 0;
}

}  // namespace

void FinanceWindowOpen(uint8_t page) {
    // An out-of-range page falls back to the summary.
    if (page >= PageCount) page = FinancePageSummary;
    Window* w = WindowBringToFrontByClass(WindowClassFinances, 0);
    if (!w) {
        w = WindowCreateAutoPlaced(W, H, WindowClassFinances, FinanceWindowEvent, FinanceWindowPaint);
        if (!w) return;
    }
    // Runs on a reused window too, so reopening switches the page and restarts its tab animation.
    PageSet(*w, page);
}
