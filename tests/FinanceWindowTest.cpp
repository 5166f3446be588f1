// The finances and campaign windows over the generated images: what their
// pages draw from the park record, and the commands their buttons issue.
#include "tests/StandInSet.h"
#include <gtest/gtest.h>
#include "datagen/Datagen.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "game/GameCommandTable.h"
#include "park/CampaignWindow.h"
#include "park/Finance.h"
#include "park/FinanceWindow.h"
#include "park/Marketing.h"
#include "render/ImageData.h"
#include "render/Text.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "tests/ScreenFixture.h"
#include "ui/Dropdown.h"
#include "ui/ErrorWindow.h"
#include <cstring>

namespace {

class FinanceWindowTest : public ::testing::Test {
protected:
    ScreenFixture screen{640, 480};

    void SetUp() override {
        ASSERT_TRUE(StandInImagesLoad());
        FontsInit();
        InterfaceColourTableBuild();
        std::memset(&gGameState.park, 0, sizeof gGameState.park);
        gGameState.date = {6, 0};
        RidesReset();
        gActingPlayer = 0;
        gGameCommandNesting = 0;
        gPauseFlags = 0;
        gMarketingWindow = {};
        GameCommandTableInstall();
        Park().name = 777;
        // INT32_MIN marks a week as empty, so the cash graph starts with no points, and a test
        // fills only the weeks it needs.
        std::fill(std::begin(Park().cashHistory), std::end(Park().cashHistory), INT32_MIN);
    }
    // Unloading the images after each test lets the next SetUp load them fresh.
    void TearDown() override { ImageDataUnload(); }

    static ParkRecord& Park() { return gGameState.park; }
    // A widget's content field, which the tests compare with string ids for captions and labels.
    static uint32_t Content(const Window* w, int widget) { return w->widgets[widget].content; }
    static Window* Finances() { return WindowFindByClass(WindowClassFinances, 0); }
    static Window* Campaign() { return WindowFindByClass(WindowClassCampaign, 0); }
    // Finds window number 0 of the class and sends it one event for the widget with the value; a
    // missing window ends only this helper, through the assertion.
    static void Send(uint8_t cls, uint8_t event, int widget, int32_t value = 0) {
        Window* w = WindowFindByClass(cls, 0);
        ASSERT_NE(w, nullptr);
        WindowEventArgs a{};
        a.widget = (int16_t)widget;
        a.value = value;
        WindowEventSend(*w, event, a);
    }
    // Clears the screen so that only this window's pixels remain, then calls paint twice, first
    // with a null target and then with the screen; the tests read pressed and disabled widgets and
    // widget types after this call.
    void Paint(uint8_t cls) {
        std::fill(screen.pixels.begin(), screen.pixels.end(), 0);
        Window* w = WindowFindByClass(cls, 0);
        ASSERT_NE(w, nullptr);
        w->paint(*w, nullptr, -1);
        w->paint(*w, &gScreenDrawTarget, -1);
    }
    // Whether the text, drawn alone at the same place, is on the screen.
    bool Shown(StringId id, int32_t arg, int x, int y, bool rightAligned = false) {
        // Draws the text alone on a blank buffer; every non-zero pixel must match the screen and
        // at least one must be drawn, so a wrong value or position (123460 instead of 123450)
        // fails to match.
        std::vector<uint8_t> alone(screen.pixels.size(), 0);
        const DrawTarget t{alone.data(), 0, 0, (uint16_t)screen.width, (uint16_t)screen.height, 0, 0};
        if (rightAligned)
            TextDrawRight(t, id, TextArgsOf(&arg, 4), 0, x, y);
        else
            TextDrawLeft(t, id, TextArgsOf(&arg, 4), 0, x, y);
        int drawn = 0;
        for (size_t i = 0; i < alone.size(); i++) {
            if (alone[i] == 0) continue;
            drawn++;
            if (screen.pixels[i] != alone[i]) return false;
        }
        return drawn > 0;
    }
};

TEST_F(FinanceWindowTest, SummaryShowsCashTableAndLoan) {
    // With no loan, the loan-decrease button is disabled; the loan is shown in a text box.
    Park().cash = 123450;
    Park().loan = 0;
    Park().expenditureTable[0][ExpenditureShopSales] = 5000;
    Park().expenditureTable[4][ExpenditureStaffWages] = -2000;
    FinanceWindowOpen();
    Window* w = Finances();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width, 530);
    EXPECT_EQ(w->height, 260);
    EXPECT_EQ(w->classVariables[FinanceWindowVarPage], FinancePageSummary);
    Paint(WindowClassFinances);
    w = Finances();
    EXPECT_EQ(w->pressedWidgets, 1u << FinanceWidgetTabFirst);
    EXPECT_TRUE(w->disabledWidgets & (1u << FinanceWidgetLoanDecrease));  // nothing to pay back
    EXPECT_EQ(w->widgets[FinanceWidgetLoan].type, WidgetTextBox);

    EXPECT_TRUE(Shown(2039, 123450, w->x + 8, w->y + FinanceSummaryCashY));
    EXPECT_FALSE(Shown(2039, 123460, w->x + 8, w->y + FinanceSummaryCashY));
    // Five columns (months 2-6), the current month on the right.
    auto columnRight = [&](int c) { return w->x + FinanceTableColumnLeft + (c + 1) * FinanceTableColumnWidth - 4; };
    auto rowY = [&](int r) { return w->y + FinanceTableRowTop + r * FinanceTableRowHeight; };
    EXPECT_TRUE(Shown(1978, 5000, columnRight(4), rowY(ExpenditureShopSales), true));
    EXPECT_TRUE(Shown(1979, -2000, columnRight(0), rowY(ExpenditureStaffWages), true));
    // Month row 1 holds 0 for staff wages, and its cell draws nothing.
    EXPECT_FALSE(Shown(1979, 0, columnRight(3), rowY(ExpenditureStaffWages), true));  // empty cells stay blank
}

// A mouse-down on increase borrows the step of 10000 (cash 50000 becomes 60000); a second one past
// the limit leaves the loan alone and opens an error window with title 1982 and text 2392.
// Decrease repays the step, and with cash of 9999 it is refused with title 1984.
TEST_F(FinanceWindowTest, LoanButtonsIssueTheLoanCommand) {
    Park().cash = 50000;
    Park().loan = 100000;
    Park().maxLoan = 110000;
    FinanceWindowOpen();
    Send(WindowClassFinances, WindowEventMouseDown, FinanceWidgetLoanIncrease);
    EXPECT_EQ(Park().loan, 110000);
    EXPECT_EQ(Park().cash, 60000);
    Send(WindowClassFinances, WindowEventMouseDown, FinanceWidgetLoanIncrease);  // past the bank's limit
    EXPECT_EQ(Park().loan, 110000);
    const Window* error = WindowFindByClass(WindowClassError, 0);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->classVariables[ErrorWindowVarTitle], 1982);
    EXPECT_EQ(error->classVariables[ErrorWindowVarText], 2392);

    Send(WindowClassFinances, WindowEventMouseDown, FinanceWidgetLoanDecrease);
    EXPECT_EQ(Park().loan, 100000);
    EXPECT_EQ(Park().cash, 50000);
    Park().cash = 9999;  // cannot repay a step
    Send(WindowClassFinances, WindowEventMouseDown, FinanceWidgetLoanDecrease);
    EXPECT_EQ(Park().loan, 100000);
    EXPECT_EQ(WindowFindByClass(WindowClassError, 0)->classVariables[ErrorWindowVarTitle], 1984);
}

// Each of the five tabs sets the page, presses only its own tab and sets the caption to 2466 plus
// the page number.
TEST_F(FinanceWindowTest, TabsChangePagesAndTheIconAnimates) {
    FinanceWindowOpen();
    for (int page = 0; page < 5; page++) {
        Send(WindowClassFinances, WindowEventMouseUp, FinanceWidgetTabFirst + page);
        Paint(WindowClassFinances);
        const Window* w = Finances();
        EXPECT_EQ(w->classVariables[FinanceWindowVarPage], page);
        EXPECT_EQ(w->pressedWidgets, 1u << (FinanceWidgetTabFirst + page));
        EXPECT_EQ(Content(w, FinanceWidgetCaption), 2466u + page);
    }
    Send(WindowClassFinances, WindowEventMouseUp, FinanceWidgetTabFirst);  // summary: 16 frames
    // The summary tab's icon has 16 frames, so 15 ticks reach frame 15 and the 16th wraps to 0.
    for (int i = 0; i < 15; i++) WindowTickAll();
    EXPECT_EQ(Finances()->classVariables[FinanceWindowVarFrame], 15);
    WindowTickAll();
    EXPECT_EQ(Finances()->classVariables[FinanceWindowVarFrame], 0);
    // A news item's page presses that tab in the open window.
    FinanceWindowOpen(FinancePageMarketing);
    EXPECT_EQ(Finances()->classVariables[FinanceWindowVarPage], FinancePageMarketing);
    // Opening again switches the page of the open window instead of adding a second one, so only
    // one window slot is used.
    EXPECT_EQ(gWindowNextSlot - gWindows, 1);
}

TEST_F(FinanceWindowTest, CashGraphPointsLieAtTheirHeights) {
    Park().cash = 300000;
    Park().loan = 100000;
    const int32_t values[3] = {200000, -50000, 120000};  // newest first
    for (int i = 0; i < 3; i++) Park().cashHistory[i] = values[i];
    FinanceWindowOpen(FinancePageCash);
    Paint(WindowClassFinances);
    const Window* w = Finances();
    // The label at y + 47 shows 200000, which is both the newest history value and cash minus
    // loan.
    EXPECT_TRUE(Shown(2462, 200000, w->x + 8, w->y + 47));

    const int scale = FinanceGraphScale(Park().cashHistory, FinanceGraphWeeks);
    EXPECT_EQ(scale, 11);  // 200000 >> 11 = 97
    const uint8_t line = InterfaceShade(24, 7);
    for (int i = 0; i < 3; i++) {
        // The newest week sits at the rightmost slot, FinanceGraphWeeks - 1, and each older week
        // one spacing to the left; its y is the bottom minus the point height at scale 11.
        const int x = w->x + FinanceGraphLeft + (FinanceGraphWeeks - 1 - i) * FinanceGraphPointSpacing;
        const int y = w->y + FinanceGraphBottom - FinanceGraphPointHeight(values[i], scale);
        EXPECT_EQ(screen.At(x, y), line) << "point " << i;
    }
    // The oldest weeks are empty: no line there.
    const int emptyX = w->x + FinanceGraphLeft + 10 * FinanceGraphPointSpacing;
    // Scans one pixel column at slot 10 over the full graph height, where the weeks still hold
    // INT32_MIN.
    for (int y = w->y + FinanceGraphBottom - FinanceGraphHeight; y <= w->y + FinanceGraphBottom; y++)
        EXPECT_NE(screen.At(emptyX + 1, y), line);
}

TEST_F(FinanceWindowTest, MarketingPageListsRunningCampaignsAndOffersTheOthers) {
    // Free entry is running with 3 weeks left, which also takes half-price entry off the offer, as
    // the command refuses the two together.
    Park().marketingCampaignWeeks[MarketingCampaignFreeEntry] = 3;
    FinanceWindowOpen(FinancePageMarketing);
    Paint(WindowClassFinances);
    const Window* w = Finances();
    for (int type = 0; type < MarketingCampaignCount; type++) {
        const bool offered = type != MarketingCampaignFreeEntry && type != MarketingCampaignHalfPriceEntry;
        EXPECT_EQ(w->widgets[FinanceWidgetCampaignFirst + type].type, offered ? WidgetTextButton : WidgetEmpty)
            << type;
    }
    // The weeks string ids start at 2445, so 3 weeks is 2448; the running line is drawn 296 + 6 to
    // the right of the list's left edge.
    const int32_t threeWeeks = 2445 + 3;
    EXPECT_TRUE(Shown(2452, threeWeeks, w->x + 8 + 296 + 6, w->y + 62));
    // A mouse-up on a campaign's button opens the campaign window for that type.
    Send(WindowClassFinances, WindowEventMouseUp, FinanceWidgetCampaignFirst + int(MarketingCampaignParkAdvertising));
    ASSERT_NE(Campaign(), nullptr);
    EXPECT_EQ(gMarketingWindow.type, MarketingCampaignParkAdvertising);
}

TEST_F(FinanceWindowTest, CampaignWindowStartsARideCampaignThroughTheCommand) {
    Ride& ride = gGameState.rides[3];
    ride.type = RideTypeWoodenCoaster;
    ride.name = 2;  // the type's name
    // Ride 3 is set up as a wooden coaster, the only ride the subject dropdown can list.
    ride.value = RideValueNone;
    Park().cash = 100000;
    MarketingWindowOpen(MarketingCampaignFreeRide);
    Paint(WindowClassCampaign);
    Window* w = Campaign();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width, 350);
    EXPECT_EQ(w->height, 107);
    EXPECT_EQ(Content(w, CampaignWidgetCaption), 2435u);
    // String 2424 is shown while no subject is chosen, and the start button stays disabled.
    EXPECT_EQ(Content(w, CampaignWidgetSubject), 2424u);  // not selected
    EXPECT_TRUE(w->disabledWidgets & (1u << CampaignWidgetStart));

    Send(WindowClassCampaign, WindowEventMouseDown, CampaignWidgetSubjectButton);
    ASSERT_EQ(gDropdownMenu.itemCount, 1);
    // The one dropdown item carries the ride's name field, 2; selecting item 0 picks ride 3.
    EXPECT_EQ(gDropdownMenu.items[0], 2);
    Send(WindowClassCampaign, WindowEventDropdownSelect, CampaignWidgetSubjectButton, 0);
    Send(WindowClassCampaign, WindowEventMouseDown, CampaignWidgetWeeksIncrease);
    Send(WindowClassCampaign, WindowEventMouseDown, CampaignWidgetWeeksIncrease);
    Paint(WindowClassCampaign);
    w = Campaign();
    EXPECT_EQ(w->disabledWidgets, 0u);
    // Two increases take the weeks from 2 to 4, shown as 2445 + 4; the cost lines read 500 a week
    // and 2000 in total.
    EXPECT_EQ(Content(w, CampaignWidgetWeeks), 2445u + 4);
    EXPECT_TRUE(Shown(2453, 500, w->x + CampaignCostLeft, w->y + CampaignCostTop));
    EXPECT_TRUE(Shown(2454, 2000, w->x + CampaignCostLeft, w->y + CampaignCostTop + CampaignCostLineHeight));

    Send(WindowClassCampaign, WindowEventMouseUp, CampaignWidgetStart);
    // Starting stores the 4 weeks with the starting bit and ride 3 as subject, takes 2000 from
    // 100000, and closes the window.
    EXPECT_EQ(Park().marketingCampaignWeeks[MarketingCampaignFreeRide], 4 | MarketingCampaignStartingWeek);
    EXPECT_EQ(Park().marketingCampaignSubject[MarketingCampaignFreeRide], 3);
    EXPECT_EQ(Park().cash, 98000);
    EXPECT_EQ(Campaign(), nullptr);
    EXPECT_FALSE(gMarketingWindow.open);
}

TEST_F(FinanceWindowTest, CampaignWindowRefusesACampaignAlreadyRunning) {
    Park().cash = 100000;
    MarketingWindowOpen(MarketingCampaignParkAdvertising);
    // A second open of the same type only raises the existing window, so a single slot is used.
    MarketingWindowOpen(MarketingCampaignParkAdvertising);  // only raised
    EXPECT_EQ(gWindowNextSlot - gWindows, 1);
    // Started meanwhile by other means: the window's start is refused.
    MarketingStartCampaignParams params{MarketingCampaignParkAdvertising, 2, 0};
    // Park advertising is started directly for 2 weeks at 7000, so the window's later start is
    // refused: cash stays 93000, the weeks are untouched, an error window with title 2875 opens,
    // and the campaign window closes anyway.
    ASSERT_EQ(GameCommandExecute(GameCommandMarketingStartCampaign, GameCommandFlagApply, &params), 7000);
    Send(WindowClassCampaign, WindowEventMouseUp, CampaignWidgetStart);
    EXPECT_EQ(Park().cash, 93000);
    EXPECT_EQ(Park().marketingCampaignWeeks[MarketingCampaignParkAdvertising], 2 | MarketingCampaignStartingWeek);
    const Window* error = WindowFindByClass(WindowClassError, 0);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->classVariables[ErrorWindowVarTitle], 2875);
    EXPECT_EQ(Campaign(), nullptr);

    // Another type replaces an open campaign window.
    MarketingWindowOpen(MarketingCampaignFreeEntry);
    MarketingWindowOpen(MarketingCampaignFreeFoodOrDrink);
    int campaigns = 0;
    // Counts the campaign windows among all open slots; opening a different type replaces the open
    // window, so only one remains and gMarketingWindow takes the new type.
    for (Window* w = gWindows; w < gWindowNextSlot; w++) campaigns += w->windowClass == WindowClassCampaign;
    EXPECT_EQ(campaigns, 1);
    EXPECT_EQ(gMarketingWindow.type, MarketingCampaignFreeFoodOrDrink);
}

}  // namespace
