// The finances window: five tabbed pages (the expenditure table with the
// loan buttons, the cash, park value and weekly profit graphs, and the
// marketing campaigns). Opened by FinanceWindowOpen (park/Finance.h).
#pragma once
#include <cstdint>

// Widgets common to all pages, then each page's own from FinanceWidgetPageFirst.
enum FinanceWindowWidget : int {
    FinanceWidgetFrame = 0,
    FinanceWidgetCaption = 1,
    FinanceWidgetClose = 2,
    FinanceWidgetPanel = 3,
    FinanceWidgetTabFirst = 4,  // one per page, 4-8
    FinanceWidgetPageFirst = 9,
    // Summary page.
    FinanceWidgetLoan = 9,
    FinanceWidgetLoanIncrease = 10,
    FinanceWidgetLoanDecrease = 11,
    // Marketing page: one button per campaign type, shown while it may start.
    FinanceWidgetCampaignFirst = 9,
};

// Class variables: the page shown and the tab icon's frame counter.
constexpr int FinanceWindowVarPage = 0;
constexpr int FinanceWindowVarFrame = 1;

constexpr int16_t FinanceWindowWidth = 530, FinanceWindowHeight = 260;

// Graph placement in the window: the oldest point at the left, one every
// FinanceGraphPointSpacing pixels, heights measured up from the bottom line.
constexpr int16_t FinanceGraphLeft = 90;
constexpr int16_t FinanceGraphBottom = 236;
constexpr int16_t FinanceGraphPointSpacing = 6;

// Expenditure table placement: the rightmost column is the current month.
constexpr int16_t FinanceTableColumnLeft = 160;
constexpr int16_t FinanceTableColumnWidth = 72;
constexpr int16_t FinanceTableHeaderY = 47;
constexpr int16_t FinanceTableRowTop = 58;
constexpr int16_t FinanceTableRowHeight = 10;
constexpr int16_t FinanceSummaryCashY = 218;
