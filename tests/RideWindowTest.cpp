// The ride window, ride list, new ride and demolish windows over the title
// park of a generated install: their widgets issue the ride commands.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "tests/Harness.h"
#include "tests/FrameCheck.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "render/Screen.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "rides/RideMeasurement.h"
#include "rides/ConstructionWindow.h"
#include "rides/NewRideWindow.h"
#include "rides/Ride.h"
#include "rides/RideUpdate.h"
#include "render/Viewport.h"
#include "rides/RideWindow.h"
#include "rides/RideWindowPages.h"
#include "rides/RideCommands.h"
#include "rides/Track.h"
#include "rides/TrackCommands.h"
#include "rides/TrackElement.h"
#include "engine/MapElementStore.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"
#include "people/GuestList.h"
#include "people/NewsSubject.h"
#include "render/PaintPick.h"
#include "render/Paint.h"
#include "engine/TileQueries.h"
#include "world/News.h"
#include "world/Surface.h"
#include "ui/Dropdown.h"
#include "ui/ErrorWindow.h"
#include "ui/ScreenRefresh.h"
#include "render/FormatArgs.h"
#include "ui/Widget.h"
#include "people/Guest.h"
#include "rides/VehicleRecord.h"
#include "ui/MouseInput.h"
#include "ui/Window.h"
#include "ui/MainWindows.h"
#include "zpk/InputQueues.h"

namespace {
// Widgets as the windows number them.
constexpr int TabFirst = 4, MainOpen = 15, MainClose = 17, MainDemolish = 22;
// The numbers are positions in each page's widget list, so a widget added or removed ahead of one
// of them on that page moves the event these tests send onto another widget.
constexpr int OperatingMinWaitUp = 20, OperatingInspectionButton = 26, IncomePriceUp = 13, IncomePriceDown = 14;
// Ride list widgets: the two buttons that close or open every ride at once, and the button that
// changes the list's sort.
constexpr int ListCloseAll = 3, ListOpenAll = 4, ListSort = 8;
// A category's tab on the new ride window is NewRideTabFirst plus the category number, as the
// build test sends it.
constexpr int NewRideTabFirst = 4, NewRideBuild = 11, DemolishYes = 3;
// The cars-per-train drop-down button on the Vehicle page; a choice sent to it carries the
// drop-down row index as its value.
constexpr int VehicleCarsButton = 18;
// Page numbers as the tab order gives them: the tab for page p is widget TabFirst + p, and page 0
// is the main page.
constexpr int PageVehicle = 1, PageOperating = 2, PageColours = 3, PageMeasurements = 4, PageGraphs = 5,
              PageIncome = 6, PageCustomers = 7;
// The option's down button is OperatingOptionUp + 1. The four graph buttons start at widget 13,
// which makes GraphsAltitude the second of them, graph 1.
constexpr int ColoursMainButton = 14, ColoursSchemeButton = 22, ColoursVehicleButton = 24, ColoursBodyButton = 26,
              ColoursTrimButton = 28, OperatingOptionUp = 28, CustomersOnRide = 13, GraphsAltitude = 14;

// Each test gets a newly started game on the title park, so ride records, windows and flags
// changed by one test never carry over into the next.
class RideWindows : public ::testing::Test {
protected:
    // The harness game that runs each test; its static helpers step frames and click widgets as
    // the player would.
    StandInGame game;

    // The park gets ample cash before any test issues commands that create rides or place track.
    void SetUp() override {
        game.Start();  // set-up, then the title park
        gGameState.park.cash = 1000000;
    }

    // Scans every ride slot and returns the indexes of those in use, in ascending slot order.
    static std::vector<uint8_t> Rides() {
        std::vector<uint8_t> out;
        for (int i = 0; i < RideCount; ++i)
            if (RideGet(static_cast<uint8_t>(i))) out.push_back(static_cast<uint8_t>(i));
        return out;
    }
    // Returns the first ride of the type in slot order. When there is none it records a non-fatal
    // failure and returns ride 0, so the calling test keeps running against whatever ride 0 is.
    static uint8_t RideOfType(uint8_t type) {
        for (uint8_t r : Rides())
            if (RideGetType(r) == type) return r;
        ADD_FAILURE() << "no ride of type " << int(type);
        return 0;
    }
    // ASSERT_NE inside a void helper only leaves the helper. A missing window fails the test, but
    // the caller keeps going unless it wraps the call in ASSERT_NO_FATAL_FAILURE. The args start
    // zeroed, so fields the event does not use are 0.
    static void Send(uint8_t cls, uint16_t number, uint8_t event, int widget, int value = 0, int x = 0, int y = 0) {
        Window* w = WindowFindByClass(cls, number);
        ASSERT_NE(w, nullptr);
        WindowEventArgs a{};
        a.widget = static_cast<int16_t>(widget);
        a.value = value;
        a.x = static_cast<int16_t>(x);
        a.y = static_cast<int16_t>(y);
        WindowEventSend(*w, event, a);
    }
    // Breaks the ride's circuit at a flat straight piece away from the stations.
    static void CircuitBreak(uint8_t ride) {
        // The search ends at the first element found; bx and by keep its tile's world coordinates
        // for the remove command.
        MapElement* broken = nullptr;
        int32_t bx = 0, by = 0;
        for (int t = 0; t < MapTileCount && broken == nullptr; ++t) {
            // Tile index to tile coordinates, row by row: with MapSize 128, t = 131 gives tile (3,
            // 1), which is world (96, 32).
            const int tx = t % MapSize, ty = t / MapSize;
            for (MapElement* e = MapGetTileElements(tx * 32, ty * 32); e; ++e) {
                // Type 0 is taken as the flat straight piece, per the comment above; stations are
                // skipped so the ride keeps a station to open from.
                if (TrackElementIs(*e) && TrackElementRideGet(*e) == ride && !TrackElementIsStation(*e) &&
                    TrackElementTypeGet(*e) == 0) {
                    broken = e;
                    bx = tx * 32;
                    by = ty * 32;
                    break;
                }
                // The run-end test comes after the match, so the last element of a tile is still
                // examined before the scan moves to the next tile.
                if (MapElementRunEnds(e)) break;
            }
        }
        ASSERT_NE(broken, nullptr);
        // The remove command takes world z, which is the element's base height times 4: a base
        // height of 14 gives z 56. Piece type and direction are taken from the element so the
        // command names exactly that piece.
        TrackRemoveParams cut{static_cast<int16_t>(bx), static_cast<int16_t>(by),
                              static_cast<int16_t>(broken->baseHeight * 4), TrackElementTypeGet(*broken), 0,
                              MapElementDirectionOf(*broken)};
        // The command is applied, not just priced; a failure stops the test, since the checks that
        // follow need an open circuit.
        ASSERT_NE(GameCommandExecute(GameCommandTrackRemove, GameCommandFlagApply, &cut), GameCommandFailure);
    }
    // Prepares and draws the window and its scroll views, as a redraw would.
    static void Paint(uint8_t cls, uint16_t number) {
        Window* w = WindowFindByClass(cls, number);
        ASSERT_NE(w, nullptr);
        // The call with no draw target lays out the page without drawing, as PageLines also relies
        // on, before the two drawing calls.
        w->paint(*w, nullptr, -1);
        w->paint(*w, &gScreenDrawTarget, -1);
        w->paint(*w, &gScreenDrawTarget, 0);
    }
};

TEST_F(RideWindows, WidgetsOfTheCoastersWindowIssueItsCommands) {
    // Drives the window through its widgets, case by case, and checks the live ride record after
    // each event.
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    Ride& ride = *RideGet(coaster);
    ASSERT_EQ(ride.status, RideStatusOpen);
    RideWindowOpen(coaster);
    struct Case {
        const char* what;
        int page, event, widget, value;
        std::function<bool(const Ride&)> done;
    };
    // The wait and the price are read before any case runs, so the relative cases can check a step
    // of exactly one.
    const uint8_t minWait = ride.minWaitingTime;
    const uint16_t price = ride.price;
    // The cases run in order and depend on one another: "price back down" expects the price
    // restored by one step down after "price up", and "open light" reopens the ride that the first
    // case closed. The "fewest cars" check takes the high four bits of carLimits as the smallest
    // car count: carLimits 0x47 would expect 4 requested cars.
    const Case cases[] = {
        {"close light", 0, WindowEventMouseDown, MainClose, 0, [](const Ride& r) { return r.status == RideStatusClosed; }},
        {"fewest cars", PageVehicle, WindowEventDropdownSelect, VehicleCarsButton, 0,
         [](const Ride& r) { return r.requestedCars == (r.carLimits >> 4); }},
        {"minimum wait up", PageOperating, WindowEventMouseDown, OperatingMinWaitUp, 0,
         [&](const Ride& r) { return r.minWaitingTime == minWait + 1; }},
        {"inspection every hour", PageOperating, WindowEventDropdownSelect, OperatingInspectionButton, 4,
         [](const Ride& r) { return r.inspectionInterval == 4; }},
        {"price up", PageIncome, WindowEventMouseDown, IncomePriceUp, 0,
         [&](const Ride& r) { return r.price == price + 1; }},
        {"price back down", PageIncome, WindowEventMouseDown, IncomePriceDown, 0,
         [&](const Ride& r) { return r.price == price; }},
        {"open light", 0, WindowEventMouseDown, MainOpen, 0, [](const Ride& r) { return r.status == RideStatusOpen; }},
    };
    for (const Case& c : cases) {
        // The case's page is selected first, then painted so its widgets are laid out before the
        // press.
        Send(WindowClassRide, coaster, WindowEventMouseUp, TabFirst + c.page);
        Paint(WindowClassRide, coaster);
        // A choice follows the press that opened its drop-down.
        if (c.event == WindowEventDropdownSelect) Send(WindowClassRide, coaster, WindowEventMouseDown, c.widget);
        Send(WindowClassRide, coaster, static_cast<uint8_t>(c.event), c.widget, c.value);
        // done gets the ride by reference, so it sees the record as the event left it.
        EXPECT_TRUE(c.done(ride)) << c.what;
    }
    // A refused tab leaves the window on its previous page, which is then painted again.
    for (int page = 0; page < 8; ++page) {  // every page draws, hidden ones are refused
        Send(WindowClassRide, coaster, WindowEventMouseUp, TabFirst + page);
        Paint(WindowClassRide, coaster);
    }
}

// A formatted text without its colour and control codes.
std::string Plain(uint16_t id, const uint8_t* args, size_t size) {
    // Formats the string with its arguments, then keeps only bytes from 0x20 to 0x7F and from 0xA0
    // up. Bytes below 0x20 and from 0x80 to 0x9F are dropped, so a string that begins with such a
    // code byte followed by "Open" comes out as just "Open".
    char text[TextBufferSize];
    TextFormat(id, args, size, text, sizeof text);
    std::string out;
    for (const char* c = text; *c; ++c) {
        const auto b = static_cast<uint8_t>(*c);
        if (b >= 0x20 && (b < 0x80 || b > 0x9F)) out += *c;
    }
    return out;
}

// The lines the window's page draws, as the player reads them.
std::vector<std::string> PageLines(uint8_t ride, int page) {
    // An empty vector comes back when the ride has no window open, so a check with Shows then
    // simply fails.
    Window* w = WindowFindByClass(WindowClassRide, ride);
    if (w == nullptr) return {};
    WindowEventArgs a{};
    a.widget = static_cast<int16_t>(TabFirst + page);
    WindowEventSend(*w, WindowEventMouseUp, a);
    // The window is looked up again after the tab event, and the lines are read from whatever
    // window holds that class and number once the page has changed.
    w = WindowFindByClass(WindowClassRide, ride);
    // Layout without drawing fills the page's lines; RideWindowLinesGet then reads up to
    // RideWindowLineMax of them.
    w->paint(*w, nullptr, -1);
    RideWindowLine lines[RideWindowLineMax];
    const int n = RideWindowLinesGet(*w, lines);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(Plain(lines[i].text, lines[i].args, sizeof lines[i].args));
    return out;
}

// Only a whole line matches; a label that shows up inside a longer line does not.
bool Shows(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Builds the failure message: each line on its own indented row after the expectation's text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

TEST_F(RideWindows, PagesShowTheRideRecordsValuesUnderTheirOwnLabels) {
    // Writes raw values straight into the ride record and checks the text each page shows for
    // them.
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    Ride& r = *RideGet(coaster);
    RideWindowOpen(coaster);
    r.flags |= RideFlagTestComplete;
    r.flags &= static_cast<uint16_t>(~RideFlagNoTrackMeasurements);
    // Ratings are kept in hundredths: 651 shows as 6.51, 312 as 3.12 and 1300 as 13.00.
    r.excitement = 651;
    r.intensity = 312;
    r.nausea = 1300;
    // The shown speed is value * 9 >> 18 (mph). (50 << 18) / 9 alone is 1456355, and 1456355 * 9
    // >> 18 is 49, so the +1 lifts it to 1456356, which gives exactly 50.
    r.maxSpeed = (50 << 18) / 9 + 1;  // 50 mph
    r.averageSpeed = (20 << 18) / 9 + 1;
    // G forces are in hundredths too: 342 shows as 3.42 and -120 as -1.20.
    r.maxPositiveVerticalG = 342;
    r.maxNegativeVerticalG = -120;
    r.maxLateralG = 95;
    // Only the low six bits count the drops (the test run below masks with 0x3F), so 0x44 shows
    // "Drops: 4".
    r.drops = 0x40 | 4;  // a lift and four drops
    r.highestDrop = 0;
    // The 0x20 bit is not part of the count: 0x22 shows "Inversions: 2".
    r.inversions = 0x20 | 2;
    // Reliability sits in the high byte: 87 << 8 shows 87%.
    r.reliability = 87 << 8;
    r.downtime = 3;
    r.lastBreakdownType = 0;
    r.timeSinceInspection = 12;
    // The all-ones running cost and popularity are the values the pages show as "Unknown".
    r.runningCost = 0xFFFF;
    r.popularity = 0xFF;
    // Satisfaction is shown at five times its stored value: 20 shows as 100%.
    r.satisfaction = 20;
    struct Case {
        int page;
        const char* line;
    };
    const Case cases[] = {
        {PageMeasurements, "Excitement Rating: 6.51  (High)"},
        {PageMeasurements, "Intensity Rating: 3.12  (Medium)"},
        {PageMeasurements, "Nausea Rating: 13.00  (Ultra-Extreme)"},
        {PageMeasurements, "Highest Drop Height: 0ft"},
        {PageMeasurements, "Max. Speed: 50mph"},
        {PageMeasurements, "Average Speed: 20mph"},
        {PageMeasurements, "Max. Positive Vertical G's: 3.42"},
        {PageMeasurements, "Max. Negative Vertical G's: -1.20"},
        {PageMeasurements, "Max. Lateral G's: 0.95"},
        {PageMeasurements, "Drops: 4"},
        {PageMeasurements, "Inversions: 2"},
        {PageOperating, "Reliability: 87%"},
        {PageOperating, "Down-Time: 3%"},
        {PageOperating, "Last breakdown: Safety Cut-out"},
        {PageOperating, "Time since last Inspection: 12 minutes"},
        {PageIncome, "Running Cost: Unknown"},
        {PageIncome, "Admission price:"},
        {PageCustomers, "Popularity: Unknown"},
        {PageCustomers, "Satisfaction: 100%"},
    };
    // PageLines switches the page for each case, so cases on different pages can be mixed freely.
    for (const Case& c : cases) {
        const std::vector<std::string> lines = PageLines(coaster, c.page);
        EXPECT_TRUE(Shows(lines, c.line)) << c.line << " not among" << Joined(lines);
    }
    // With excitement unrated, the intensity line reads "Not yet available" instead of a number.
    r.excitement = RideRatingNone;
    EXPECT_TRUE(Shows(PageLines(coaster, PageMeasurements), "Intensity Rating: Not yet available"));
    r.flags &= static_cast<uint16_t>(~RideFlagTestComplete);
    // Without a finished test the whole Measurements page is the single waiting line, whatever
    // ratings the record holds.
    EXPECT_EQ(PageLines(coaster, PageMeasurements), std::vector<std::string>{"(Awaiting Test Results)"});
}

TEST_F(RideWindows, CustomersPageTellsQueueTimeAndAgeAndOpensTheRidesGuests) {
    // Checks the queue time of the first station and the age wording, which is derived from the
    // month the ride was built.
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    Ride& r = *RideGet(coaster);
    RideWindowOpen(coaster);
    // The first station with an entrance is the one whose queue the page reports; its entrance
    // must exist for the check to mean anything.
    const int station = RideFirstStation(r);
    ASSERT_GE(station, 0);
    ASSERT_NE(r.stationEntrances[station], RideTileNone);
    struct Case {
        uint8_t queueMinutes;
        uint16_t monthsOld;
        const char* queue;
        const char* built;
    };
    // The cases test both the singular and plural minutes and the age boundaries: up to 7 months
    // shows "This Year", 8 through 15 "Last Year", and 16 "2 Years Ago".
    const Case cases[] = {
        {1, 0, "Queue Time: 1 minute", "Built: This Year"},
        {7, 7, "Queue Time: 7 minutes", "Built: This Year"},
        {0, 8, "Queue Time: 0 minutes", "Built: Last Year"},
        {3, 15, "Queue Time: 3 minutes", "Built: Last Year"},
        {3, 16, "Queue Time: 3 minutes", "Built: 2 Years Ago"},
    };
    for (const Case& c : cases) {
        // Every queue is cleared first, so only the chosen station's minutes can appear.
        for (uint8_t& q : r.queueTimes) q = 0;
        r.queueTimes[station] = c.queueMinutes;
        // monthBuilt is the current month count minus the age, so an age of 8 puts it 8 months
        // back.
        r.monthBuilt = static_cast<uint16_t>(gGameState.date.months - c.monthsOld);
        const std::vector<std::string> lines = PageLines(coaster, PageCustomers);
        EXPECT_TRUE(Shows(lines, c.queue)) << c.queue << " not among" << Joined(lines);
        EXPECT_TRUE(Shows(lines, c.built)) << c.built << " not among" << Joined(lines);
    }
    // The on-ride button answers on mouse-up and opens the guest list window, number 0.
    Send(WindowClassRide, coaster, WindowEventMouseUp, CustomersOnRide);
    EXPECT_NE(WindowFindByClass(WindowClassGuestList, 0), nullptr) << "the guests on the ride listed";
}

TEST_F(RideWindows, ShopsIncomeTellsProfitPerItemAndItsSales) {
    // One price unit is ten cents: 5 above the item's cost shows $0.50 profit, and 2 below shows
    // $0.20 loss.
    const uint8_t stall = RideOfType(RideTypeDrinkStall);
    Ride& r = *RideGet(stall);
    RideWindowOpen(stall);
    r.itemsSold = 1234;
    // The item sold comes from the price table row for the stall's type, and its cost is the base
    // for the profit line.
    const uint8_t item = RideTypePriceTable[r.type].item;
    r.price = static_cast<uint16_t>(ShopItemCost(item) + 5);
    std::vector<std::string> lines = PageLines(stall, PageIncome);
    EXPECT_TRUE(Shows(lines, "Drink price:")) << Joined(lines);
    EXPECT_TRUE(Shows(lines, "Profit per item sold: $0.50")) << Joined(lines);
    r.price = static_cast<uint16_t>(ShopItemCost(item) - 2);
    lines = PageLines(stall, PageIncome);
    EXPECT_TRUE(Shows(lines, "Loss per item sold: $0.20")) << Joined(lines);
    lines = PageLines(stall, PageCustomers);
    // The sales count is shown with a thousands separator: 1234 becomes "1,234".
    EXPECT_TRUE(Shows(lines, "Drinks sold: 1,234")) << Joined(lines);
}

TEST_F(RideWindows, ColourChoicesOnTheColoursPageChangeTheRide) {
    // Each choice is made in the player's order: the press opens the drop-down, then the row is
    // selected.
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    const Ride& r = *RideGet(coaster);
    RideWindowOpen(coaster);
    Send(WindowClassRide, coaster, WindowEventMouseUp, TabFirst + PageColours);
    Paint(WindowClassRide, coaster);
    // The ASSERT inside the lambda only leaves the lambda. It checks that the drop-down has more
    // rows than the index to be sent.
    const auto choose = [&](int button, int value) {
        Send(WindowClassRide, coaster, WindowEventMouseDown, button);
        ASSERT_GT(gDropdownMenu.itemCount, value);
        Send(WindowClassRide, coaster, WindowEventDropdownSelect, button, value);
        Paint(WindowClassRide, coaster);
    };
    choose(ColoursMainButton, 5);
    EXPECT_EQ(r.trackMainColour, 5);
    choose(ColoursSchemeButton, 1);  // per train
    // Only the low two bits of colourScheme hold the scheme; 1 is per train, so the body and trim
    // choices below apply only to the selected train.
    EXPECT_EQ(r.colourScheme & 3, 1);
    choose(ColoursVehicleButton, 1);  // the second train
    choose(ColoursBodyButton, 7);
    choose(ColoursTrimButton, 9);
    // Body colour in the low byte, trim in the high byte: 7 | 9 << 8 is 0x0907.
    EXPECT_EQ(r.vehicleColours[1], 7 | 9 << 8);
    EXPECT_NE(r.vehicleColours[0], r.vehicleColours[1]) << "the first train keeps its colours";
}

// A maze refused for its missing entrance takes the view to the maze, not to
// the map's corner: its station start is only a mark.
TEST_F(RideWindows, AMazeRefusedForItsEntranceTakesTheViewToTheMaze) {
    // Every bit set marks every ride type as invented, so the maze can be created whatever the
    // title park has researched.
    std::memset(gGameState.park.researchInventedRideTypes, 0xFF, sizeof gGameState.park.researchInventedRideTypes);
    RideCreateParams create{RideTypeMaze, 0xEE};
    ASSERT_NE(GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply, &create), GameCommandFailure);
    Ride& r = *RideGet(create.newRide);
    // As the first tile carved leaves it.
    constexpr int Tx = 40, Ty = 50, Height = 8;
    // A tile is packed as x in the low byte and y in the high byte: 40 | 50 << 8 is 12840.
    r.overviewTile = Tx | Ty << 8;
    r.stationStarts[0] = 0;
    r.stationHeights[0] = Height;
    Window* main = WindowFindByClass(WindowClassMainView, 0);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->viewport, nullptr);
    // The refusal moves the main view; its target is read straight after.
    RideOpenFailureShow(create.newRide, StringEntranceNotBuilt, nullptr);
    const int16_t x = main->viewTargetX, y = main->viewTargetY;
    // Scrolling again to the maze tile's centre, world (1296, 1616) at z 32, must leave the target
    // where it already was, which shows the refusal had aimed at the maze.
    ViewportScrollToMapPosition(*main, Tx * 32 + 16, Ty * 32 + 16, Height * 4);
    EXPECT_EQ(x, main->viewTargetX);
    EXPECT_EQ(y, main->viewTargetY);
}

TEST_F(RideWindows, OperatingOptionStepsWithinItsTypesRange) {
    // Steps the operating option up to its top and down to its bottom and checks that it stops at
    // each end.
    std::memset(gGameState.park.researchInventedRideTypes, 0xFF, sizeof gGameState.park.researchInventedRideTypes);
    RideCreateParams create{RideTypeSwingingShip, 0xEE};
    ASSERT_NE(GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply, &create), GameCommandFailure);
    const uint8_t ride = create.newRide;
    Ride& r = *RideGet(ride);
    ASSERT_EQ(r.mode, RideModeSwing);
    RideWindowOpen(ride);
    const RideTypeFlagsEntry& limits = RideTypeFlagsTable[r.type];
    // Bumper-car mode steps by 10 and every other mode by 1, so the expected value below is
    // clamped at the type's maximum.
    const int step = r.mode == RideModeBumperCar ? 10 : 1;
    r.operationOption = static_cast<uint8_t>(limits.operationOptionMax - 1);
    // Switches to the Operating page and lays it out before the presses; the returned lines are
    // not used.
    PageLines(ride, PageOperating);
    Send(WindowClassRide, ride, WindowEventMouseDown, OperatingOptionUp);
    // From one below the maximum, a single press reaches the maximum exactly in swing mode.
    EXPECT_EQ(r.operationOption, std::min<int>(limits.operationOptionMax - 1 + step, limits.operationOptionMax));
    Send(WindowClassRide, ride, WindowEventMouseDown, OperatingOptionUp);
    EXPECT_EQ(r.operationOption, limits.operationOptionMax) << "stops at the top";
    r.operationOption = limits.operationOptionMin;
    // The down button is the widget right after the up button.
    Send(WindowClassRide, ride, WindowEventMouseDown, OperatingOptionUp + 1);
    EXPECT_EQ(r.operationOption, limits.operationOptionMin) << "and at the bottom";
}

TEST_F(RideWindows, GraphsFollowTheLogOfARunningCoaster) {
    // Lets the coaster run with the altitude graph chosen until its log holds at least 300
    // samples, then checks that the graph follows the newest one.
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    RideWindowOpen(coaster);
    Send(WindowClassRide, coaster, WindowEventMouseUp, TabFirst + PageGraphs);
    Send(WindowClassRide, coaster, WindowEventMouseDown, GraphsAltitude);
    const Ride& r = *RideGet(coaster);
    StandInGame::FramesUntil(3000, [&] {
        // A measurement index of 0xFF means no log is attached yet; the wait ends early once one
        // exists and is filled.
        return r.measurement != 0xFF && gGameState.rideMeasurements[r.measurement].filled >= 300;
    });
    ASSERT_NE(r.measurement, 0xFF);
    const RideMeasurement& m = gGameState.rideMeasurements[r.measurement];
    ASSERT_GE(m.filled, 300) << "a lap logged";
    Window* w = WindowFindByClass(WindowClassRide, coaster);
    ASSERT_NE(w, nullptr);
    // The graph variable holds the graph number, 1 for altitude, with the follow flag set in it.
    EXPECT_EQ(w->classVariables[RideVarGraph], RideGraphFollow | 1) << "altitude, following";
    WindowEventArgs size{};
    WindowEventSend(*w, WindowEventGetScrollSize, size);
    // The scroll is one column per logged sample, so its width equals the count filled.
    EXPECT_EQ(size.width, m.filled);
    // The offset may not be past the newest sample, and the newest one must lie within the visible
    // width from it.
    const int32_t offset = w->scrollAreas[0].horizontalOffset;
    EXPECT_LE(offset, m.current - 1) << "the newest sample in sight";
    EXPECT_LT(m.current - 1 - offset, ScrollVisibleWidth(*w, 0, 12));
    Paint(WindowClassRide, coaster);
}

TEST_F(RideWindows, TrainViewShowsThatTrainsStatus) {
    // Widget 14 on the main page is the view drop-down; row 1 is the first train, and that row
    // number is stored as the window's view.
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    RideWindowOpen(coaster);
    Send(WindowClassRide, coaster, WindowEventMouseDown, 14);
    Send(WindowClassRide, coaster, WindowEventDropdownSelect, 14, 1);
    Window* w = WindowFindByClass(WindowClassRide, coaster);
    ASSERT_EQ(w->classVariables[RideVarView], 1);
    Vehicle* head = VehicleGet(RideGet(coaster)->trainHeads[0]);
    ASSERT_NE(head, nullptr);
    struct Case {
        uint8_t status;
        int32_t velocity;
        const char* text;
    };
    // The speed is shown without its sign: -(30 << 18) / 9 is -873813, and minus 1 gives -873814.
    // Its magnitude times 9, shifted right by 18, is 30.
    const Case cases[] = {
        {VehicleStatusWaitingForPassengers, 0, "Waiting for passengers at station"},
        {VehicleStatusTravelling, -(30 << 18) / 9 - 1, "Travelling at 30mph"},
    };
    for (const Case& c : cases) {
        head->status = c.status;
        head->velocity = c.velocity;
        uint8_t args[12] = {};
        // The status text id comes back and its arguments are written into args, which Plain then
        // formats.
        const uint16_t id = RideWindowViewStatus(*w, args);
        EXPECT_EQ(Plain(id, args, sizeof args), c.text);
    }
}

// A crash opens the ride's window on the crashed train, its view heard.
TEST_F(RideWindows, ACrashShowsTheTrainInTheRidesWindow) {
    // The test first checks that the coaster has a first train and that no ride window is open, so
    // the window found afterwards was opened by the crash report.
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    ASSERT_NE(VehicleGet(RideGet(coaster)->trainHeads[0]), nullptr);
    ASSERT_EQ(WindowFindByClass(WindowClassRide, coaster), nullptr);
    RideReportCrash(coaster, 0);
    const Window* w = WindowFindByClass(WindowClassRide, coaster);
    ASSERT_NE(w, nullptr);
    // The view is the crashed train's index plus 1: train 0 gives view 1.
    EXPECT_EQ(w->classVariables[RideVarView], 1) << "the first train";
    ASSERT_NE(w->viewport, nullptr);
    EXPECT_TRUE(w->viewport->flags & ViewFlagSoundViewport);
}

// The view box names the view shown: a train or a station chosen from the list, then the overall view again.
TEST_F(RideWindows, ViewBoxNamesTheChosenView) {
    // The view list runs 0 for the overall view, 1 to the train count for the trains, then the
    // stations; trains + 1 is the first station.
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    RideWindowOpen(coaster);
    const int trains = RideGet(coaster)->trainCount;
    ASSERT_GE(trains, 1);
    struct Case {
        int view;
        std::string name;
    };
    const Case cases[] = {{1, "Train 1"}, {trains + 1, "Station 1"}, {0, "Overall view"}};
    for (const Case& c : cases) {
        Send(WindowClassRide, coaster, WindowEventMouseDown, 14);
        // Each case presses the drop-down before choosing, as a player does, then reads the main
        // page's lines.
        Send(WindowClassRide, coaster, WindowEventDropdownSelect, 14, c.view);
        const std::vector<std::string> lines = PageLines(coaster, 0);
        EXPECT_TRUE(Shows(lines, c.name)) << c.name << " not among" << Joined(lines);
    }
}

// Asked again for the train it shows, the window opens its riders' own windows, one at a time.
TEST_F(RideWindows, TrainAskedForAgainOpensItsRidersWindows) {
    // Each of two new guests is seated on the coaster's first train, in rider slots 1 and 3.
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    Vehicle* head = VehicleGet(RideGet(coaster)->trainHeads[0]);
    ASSERT_NE(head, nullptr);
    uint16_t riders[2];
    for (int i = 0; i < 2; ++i) {
        Sprite* guest = GuestCreate(500, 600, 64);
        ASSERT_NE(guest, nullptr);
        riders[i] = guest->index;
        head->riders[2 * i + 1] = riders[i];
    }
    // The first request only opens the ride window on the train; no rider's window opens yet.
    RideWindowOpenForVehicle(*SpriteGet(RideGet(coaster)->trainHeads[0]));
    EXPECT_EQ(WindowFindByClass(WindowClassRide, coaster)->classVariables[RideVarView], 1);
    EXPECT_EQ(WindowFindByClass(WindowClassPerson, riders[0]), nullptr);
    // Each later request opens one more rider's window in seat order: after the first, only rider
    // 0's is open; after the second, both are.
    for (int asked = 0; asked < 2; ++asked) {
        RideWindowOpenForVehicle(*SpriteGet(RideGet(coaster)->trainHeads[0]));
        EXPECT_NE(WindowFindByClass(WindowClassPerson, riders[asked]), nullptr);
        EXPECT_EQ(WindowFindByClass(WindowClassPerson, riders[1]) != nullptr, asked == 1);
    }
}

// A coaster station standing 20 land steps above the ground somewhere free;
// the station's tile.
uint16_t RaisedStation(uint8_t ride) {
    // The search starts at the map's middle row and returns the first tile where the placement
    // succeeds.
    for (int t = MapTileCount / 2; t < MapTileCount; ++t) {
        const int32_t x = (t % MapSize) * 32, y = (t / MapSize) * 32;
        const MapElement* land = SurfaceFind(x, y);
        if (land == nullptr) continue;
        // World z is land height plus 20 steps, times 4, rounded up to a multiple of 16: base
        // height 7 gives (27 * 4 + 15) & ~15, which is 112.
        const int32_t z = ((land->baseHeight + 20) * 4 + 15) & ~15;
        TrackPlaceParams p{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z), ride,
                           TrackStationFront, 0, 0, 0};
        // An applied placement that succeeds ends the search; any failure just moves on to the
        // next tile.
        if (GameCommandExecute(GameCommandTrackPlace, GameCommandFlagApply, &p) != GameCommandFailure)
            return static_cast<uint16_t>(x / 32 | (y / 32) << 8);
    }
    // RideTileNone when no tile in the map's second half took the piece.
    return RideTileNone;
}

// Whether the middle of a view shows a piece of the ride.
bool ViewCentreShows(const Viewport& vp, uint8_t ride) {
    // Picks at the centre of the viewport's screen rectangle. Only a ride pick whose track element
    // belongs to the given ride counts.
    const PickResult r = ViewportPickAt(vp, vp.screenX + vp.width / 2, vp.screenY + vp.height / 2, 0);
    return r.kind == ViewportInteractionRide && r.element != nullptr &&
           TrackElementRideGet(*static_cast<const MapElement*>(r.element)) == ride;
}

// The ride window's overall and station views, its Locate button and a ride
// news item's place all find a station high above the ground.
TEST_F(RideWindows, ViewsAndLocateFindARaisedRide) {
    // A new coaster with a single raised station piece, whose overview tile must be that station's
    // tile.
    RideCreateParams create{RideTypeWoodenCoaster, 0};
    ASSERT_NE(GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply, &create), GameCommandFailure);
    const uint8_t ride = create.newRide;
    const uint16_t tile = RaisedStation(ride);
    ASSERT_NE(tile, RideTileNone);
    const Ride& r = *RideGet(ride);
    ASSERT_EQ(r.overviewTile, tile);

    RideWindowOpen(ride);
    for (const int view : {0, r.trainCount + 1}) {  // overall, then the station after the trains
        SCOPED_TRACE(view);
        Window* w = WindowFindByClass(WindowClassRide, ride);
        ASSERT_NE(w, nullptr);
        // The view is set directly, and the paint that follows moves the window's viewport to it.
        w->classVariables[RideVarView] = static_cast<uint16_t>(view);
        Paint(WindowClassRide, ride);
        ASSERT_NE(w->viewport, nullptr);
        EXPECT_TRUE(ViewCentreShows(*w->viewport, ride));
    }

    Window* main = WindowFindByClass(WindowClassMainView, 0);
    ASSERT_NE(main, nullptr);
    // Widget 21 on the main page is Locate; it starts the main view scrolling, and the check waits
    // up to 200 frames for the scroll to finish.
    Send(WindowClassRide, ride, WindowEventMouseUp, 21);  // Locate
    ASSERT_TRUE(main->flags & WindowFlagScrollingToTarget);
    StandInGame::FramesUntil(200, [&] { return !(main->flags & WindowFlagScrollingToTarget); });
    EXPECT_TRUE(ViewCentreShows(*main->viewport, ride));

    // The news item's place is the first station's start tile at its land
    // height; a ride without a station has none.
    const int station = RideFirstStation(r);
    ASSERT_GE(station, 0);
    const uint16_t start = r.stationStarts[station];
    // The start tile's centre: tile x times 32 plus 16, and the same for y.
    const int32_t x = (start & 0xFF) * 32 + 16, y = (start >> 8) * 32 + 16;
    const NewsSubjectPosition at = NewsItemGetSubjectPosition(NewsTypeRide, ride);
    ASSERT_TRUE(at.found);
    EXPECT_EQ(at.x, x);
    EXPECT_EQ(at.y, y);
    // The height is the land under the tile, not the raised station's height.
    EXPECT_EQ(at.z, MapGetLandHeight(x, y).land);
    // Every station start is cleared, leaving the ride with no station at all.
    for (uint16_t& s : RideGet(ride)->stationStarts) s = RideTileNone;
    EXPECT_FALSE(NewsItemGetSubjectPosition(NewsTypeRide, ride).found);
}

// Each turn of the main view through its toolbar button leaves the ride
// window's overall view on the ride, all the way round.
TEST_F(RideWindows, RideViewKeepsShowingTheRideAsTheMainViewTurns) {
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    // Turns the main view four times through the toolbar and checks that the ride window's overall
    // view still centres on the coaster after each turn.
    RideWindowOpen(coaster);
    StandInGame::Frame(31);
    const Window* w = WindowFindByClass(WindowClassRide, coaster);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->viewport, nullptr);
    ASSERT_TRUE(ViewCentreShows(*w->viewport, coaster));
    for (int turn = 1; turn <= 4; ++turn) {
        SCOPED_TRACE(turn);
        StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarRotate);
        // Three frames pass after each click so that the turn and the window's view settle before
        // the check.
        for (int i = 0; i < 3; ++i) StandInGame::Frame(31);
        // The rotation wraps: the fourth turn brings it back to 0.
        EXPECT_EQ(gViewRotation, turn & 3);
        w = WindowFindByClass(WindowClassRide, coaster);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->viewport, nullptr);
        EXPECT_TRUE(ViewCentreShows(*w->viewport, coaster));
    }
}

// A ride that fails to open takes the view to the fault and opens construction there.
TEST_F(RideWindows, FailingOpenShowsTheFaultInConstruction) {
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    Ride& r = *RideGet(coaster);
    // The error title is set before every attempt, as a window button would set it.
    const auto setStatus = [&](uint8_t status) {
        gGameCommandErrorTitle = StringCantOpen;
        RideSetStatusParams p{coaster, status};
        return GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &p);
    };
    ASSERT_NE(setStatus(RideStatusClosed), GameCommandFailure);
    Window* main = WindowFindByClass(WindowClassMainView, 0);
    ASSERT_NE(main, nullptr);
    ASSERT_NO_FATAL_FAILURE(CircuitBreak(coaster));
    // The scroll flag is cleared just before the attempt, so if it is set afterwards the refusal
    // set it.
    main->flags &= static_cast<uint16_t>(~WindowFlagScrollingToTarget);
    EXPECT_EQ(setStatus(RideStatusOpen), GameCommandFailure);
    EXPECT_EQ(gGameCommandErrorText, StringIdNotCircuit);
    EXPECT_TRUE(main->flags & WindowFlagScrollingToTarget) << "the view moves to the open end";
    ASSERT_NE(WindowFindByClass(WindowClassConstruction, 0), nullptr);
    EXPECT_EQ(gTrackConstruction.ride, coaster);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateSelected);
    ConstructionWindowsClose();

    // Then the entrance of the first station taken away: that check comes first.
    const int station = RideFirstStation(r);
    const uint16_t entrance = r.stationEntrances[station];
    // Entrance tiles unpack like the ride's tiles: low byte x, high byte y, each times 32 for
    // world coordinates.
    RideEntranceRemoveParams remove{static_cast<int16_t>((entrance & 0xFF) * 32),
                                    static_cast<int16_t>((entrance >> 8) * 32), coaster,
                                    static_cast<uint8_t>(station)};
    ASSERT_NE(GameCommandExecute(GameCommandRideEntranceRemove, GameCommandFlagApply, &remove), GameCommandFailure);
    main->flags &= static_cast<uint16_t>(~WindowFlagScrollingToTarget);
    EXPECT_EQ(setStatus(RideStatusOpen), GameCommandFailure);
    EXPECT_EQ(gGameCommandErrorText, StringEntranceNotBuilt);
    EXPECT_TRUE(main->flags & WindowFlagScrollingToTarget) << "the view moves to the station";
    ASSERT_NE(WindowFindByClass(WindowClassConstruction, 0), nullptr);
    EXPECT_EQ(gTrackConstruction.ride, coaster);
    EXPECT_EQ(gTrackConstruction.state, ConstructionStateEntranceExit);
    // 0 asks for the entrance rather than the exit to be placed.
    EXPECT_EQ(gTrackConstruction.entranceIsExit, 0);

    // A quiet command leaves the view and the windows alone.
    ConstructionWindowsClose();
    main->flags &= static_cast<uint16_t>(~WindowFlagScrollingToTarget);
    // The same open as before, but quiet; the ride is still missing its entrance, so the command
    // still fails.
    RideSetStatusParams quiet{coaster, RideStatusOpen};
    EXPECT_EQ(GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply | GameCommandFlagQuiet, &quiet),
              GameCommandFailure);
    EXPECT_FALSE(main->flags & WindowFlagScrollingToTarget);
    EXPECT_EQ(WindowFindByClass(WindowClassConstruction, 0), nullptr);
}

// A refused open or test names the ride in its title, by the type and number
// it was given or by the name the player chose, though the refusal opens
// construction at the fault (whose caption shares the text arguments).
TEST_F(RideWindows, RefusedOpenOrTestNamesTheRide) {
    // The main page's Test button, widget 16.
    constexpr int MainTestButton = 16;
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    Ride& r = *RideGet(coaster);
    RideSetStatusParams close{coaster, RideStatusClosed};
    ASSERT_NE(GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &close), GameCommandFailure);
    ASSERT_NO_FATAL_FAILURE(CircuitBreak(coaster));
    // The park's coaster has a name of its own: first the one a new ride gets.
    r.name = StringIdRideDefaultName;
    r.nameArguments = (RideTypeShortNameFirst + r.type) | 1u << 16;
    // The name goes out in three 12-byte parts, sent in the order 1, 2, 0: part 1 takes bytes 0 to
    // 11, part 2 bytes 12 to 23, and part 0 bytes 24 to 35. The zeroed 36-byte buffer with strncpy
    // of at most 35 bytes leaves a terminator.
    const auto rename = [&](const char* name) {
        char text[36] = {};
        std::strncpy(text, name, sizeof text - 1);
        for (const uint8_t part : {1, 2, 0}) {
            RideSetNameParams p{coaster, part, {}};
            std::memcpy(p.name, text + 12 * (part == 0 ? 2 : part - 1), sizeof p.name);
            ASSERT_NE(GameCommandExecute(GameCommandRideSetName, GameCommandFlagApply, &p), GameCommandFailure);
        }
    };
    struct Case {
        const char* what;
        const char* name;  // null: as the game named it
        int button;
        const char* title;
        uint16_t fault;
    };
    // Cases build on one another: the rename stays for every later case, and the last one also
    // takes the entrance away.
    const Case cases[] = {
        {"open, first name", nullptr, MainOpen, "Can't open ", StringIdNotCircuit},
        {"test, first name", nullptr, MainTestButton, "Can't test ", StringIdNotCircuit},
        {"open, renamed", "Big Slide", MainOpen, "Can't open ", StringIdNotCircuit},
        {"test, renamed", "Big Slide", MainTestButton, "Can't test ", StringIdNotCircuit},
        {"open, no entrance", "Big Slide", MainOpen, "Can't open ", StringEntranceNotBuilt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.name) {
            ASSERT_NO_FATAL_FAILURE(rename(c.name));
        }
        if (c.fault == StringEntranceNotBuilt) {
            const int station = RideFirstStation(r);
            const uint16_t entrance = r.stationEntrances[station];
            RideEntranceRemoveParams remove{static_cast<int16_t>((entrance & 0xFF) * 32),
                                            static_cast<int16_t>((entrance >> 8) * 32), coaster,
                                            static_cast<uint8_t>(station)};
            ASSERT_NE(GameCommandExecute(GameCommandRideEntranceRemove, GameCommandFlagApply, &remove),
                      GameCommandFailure);
        }
        // Six bytes for the name's arguments: the 16-bit string id, then the 32-bit arguments.
        uint8_t nameArgs[6];
        FormatArgsWriter(nameArgs).U16(r.name).U32(r.nameArguments);
        char name[64];
        TextFormat(StringJustText, nameArgs, sizeof nameArgs, name, sizeof name);
        if (c.name) {
            ASSERT_STREQ(name, c.name);
        } else {
            ASSERT_TRUE(std::string(name).ends_with(" 1")) << name << ": the type's name with its number";
        }

        // Construction and error windows from the previous case are closed, so the ones found
        // below come from this click.
        ConstructionWindowsClose();
        WindowCloseByClass(WindowClassError, 0);
        RideWindowOpen(coaster);
        StandInGame::Frame(31);
        StandInGame::ClickWidget(WindowFindByClass(WindowClassRide, coaster), c.button);
        // The refusal leaves the ride closed.
        EXPECT_EQ(r.status, RideStatusClosed);
        ASSERT_NE(WindowFindByClass(WindowClassConstruction, 0), nullptr) << "no construction at the fault";
        const Window* error = WindowFindByClass(WindowClassError, 0);
        ASSERT_NE(error, nullptr);
        char title[256], text[256];
        ErrorWindowTextsFormat(*error, title, text, sizeof title);
        // The title is the button's verb, then the name formatted above, then "...".
        EXPECT_EQ(std::string(title), std::string(c.title) + name + "...");
        EXPECT_STREQ(text, gStringTable[c.fault]);
    }
}

// The Operating page of every ride type in each of its modes: no widget runs
// into another or into the lines at the page's foot, and the option's label
// has room for all its lines beside its box, clear of the rows below.
TEST_F(RideWindows, OperatingPageFitsEveryLabelWhole) {
    // Any widget of the page must end above this row.
    constexpr int FootTop = 161;  // "Reliability:" and the lines under it
    constexpr int PageFirst = RidePageWidgetFirst, OptionBox = 27, LabelLeft = 7;
    struct Box {
        int left, right, top, bottom;
        // Meets counts shared edges as contact, because both tests are inclusive.
        bool Meets(const Box& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
        bool Holds(const Box& o) const { return left <= o.left && o.right <= right && top <= o.top && o.bottom <= bottom; }
    };
    int options = 0;
    for (uint8_t type = 0; type < RideTypeCount; ++type) {
        // Shops are skipped; their window has no Operating page.
        if (RideTypeFlagsGet(type) & RideTypeFlagShop) continue;
        RideCreateParams created{type, 0};
        ASSERT_NE(GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply, &created), GameCommandFailure);
        Ride& r = *RideGet(created.newRide);
        // A type's mode list ends at RideListEnd or after RideModeListSize entries.
        for (int m = 0; m < RideModeListSize && RideTypeModeLists[type][m] != RideListEnd; ++m) {
            r.mode = RideTypeModeLists[type][m];
            SCOPED_TRACE("type " + std::to_string(type) + " mode " + std::to_string(r.mode));
            RideWindowOpen(created.newRide);
            Send(WindowClassRide, created.newRide, WindowEventMouseUp, TabFirst + PageOperating);
            Window* w = WindowFindByClass(WindowClassRide, created.newRide);
            ASSERT_NE(w, nullptr);
            w->paint(*w, nullptr, -1);
            std::vector<std::pair<int, Box>> shown;
            // Only widgets from the page's own first widget up to the list's end are collected;
            // empty slots are left out.
            for (int i = PageFirst; w->widgets[i].type != WidgetListEnd; ++i) {
                const Widget& wd = w->widgets[i];
                if (wd.type != WidgetEmpty) shown.push_back({i, Box{wd.left, wd.right, wd.top, wd.bottom}});
            }
            const Widget& option = w->widgets[OptionBox];
            if (option.type != WidgetEmpty) {
                ++options;
                char label[TextBufferSize];
                TextFormat(RideWindowOptionLabel(r), nullptr, 0, label, sizeof label);
                gFontBase = FontDefault;
                uint16_t font;
                // The label may use the width left of the option box less 9. TextWrap's result
                // plus 1 is the line count: with the box at x 150, room is 141 and the label's box
                // spans x 7 to 147.
                const int room = option.left - 9, lines = TextWrap(label, sizeof label, room, &font) + 1;
                shown.push_back({-1, Box{LabelLeft, LabelLeft + room - 1, option.top + 1,
                                         option.top + lines * FontLineHeight(FontDefault)}});
            }
            // Two boxes may touch or overlap only when one lies wholly inside the other.
            for (size_t a = 0; a < shown.size(); ++a) {
                EXPECT_LT(shown[a].second.bottom, FootTop) << "widget " << shown[a].first;
                for (size_t b = a + 1; b < shown.size(); ++b) {
                    const Box &x = shown[a].second, &y = shown[b].second;
                    // A box's own buttons lie inside it.
                    EXPECT_FALSE(x.Meets(y) && !x.Holds(y) && !y.Holds(x))
                        << "widgets " << shown[a].first << " and " << shown[b].first << " (-1 the option's label)";
                }
            }
            WindowClose(*w);
        }
        // Each type's ride is demolished after its modes are checked, freeing its slot for the
        // next type.
        RideDemolishParams demolish{created.newRide};
        ASSERT_NE(GameCommandExecute(GameCommandRideDemolish, GameCommandFlagApply, &demolish), GameCommandFailure);
    }
    // More than ten of the pages must show the option box, so the label check really runs.
    EXPECT_GT(options, 10);
}

// The Operating page as the player sees it where the option's label is
// longest: a maze's (three lines) and a launched coaster's with every row.
TEST_F(RideWindows, OperatingPagePictures) {
    struct Case {
        const char* name;
        uint8_t type, mode;
        uint64_t hash;
    };
    const Case cases[] = {
        {"operating_maze", RideTypeMaze, RideModeMaze, 0x613758cca18c89e3},
        {"operating_launched_coaster", RideTypeSteelCoaster, RideModePoweredLaunch, 0xb7a1e5be7201a10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RideCreateParams created{c.type, 0};
        ASSERT_NE(GameCommandExecute(GameCommandRideCreate, GameCommandFlagApply, &created), GameCommandFailure);
        RideGet(created.newRide)->mode = c.mode;
        WindowCloseByClass(WindowClassConstruction, 0);
        RideWindowOpen(created.newRide);
        // Copies the window's rectangle out of the screen row by row, stepping by the draw
        // target's stride.
        const auto shot = [&] {
            StandInGame::Frame(31);
            const Window* w = WindowFindByClass(WindowClassRide, created.newRide);
            std::vector<uint8_t> out;
            const DrawTarget& s = gScreenDrawTarget;
            for (int row = w->y; row < w->y + w->height; ++row)
                out.insert(out.end(), s.bits + row * DrawTargetStride(s) + w->x,
                           s.bits + row * DrawTargetStride(s) + w->x + w->width);
            return out;
        };
        // The main page is captured first and passed along with the Operating page's capture to
        // the frame check.
        const std::vector<uint8_t> main = shot();
        Send(WindowClassRide, created.newRide, WindowEventMouseUp, TabFirst + PageOperating);
        FrameHashExpect(c.name, RideWindowW, RideWindowH, shot(), main, c.hash);
        // Closes the window, so the next case opens its own ride's window from scratch.
        WindowCloseByClass(WindowClassRide, created.newRide);
    }
}

TEST_F(RideWindows, ShopWindowSkipsTheOperatingPage) {
    const uint8_t stall = RideOfType(RideTypeDrinkStall);
    RideWindowOpen(stall);
    // Classic tab press on the Operating page; class variable 0 holds the page number, which stays
    // 0.
    Send(WindowClassRide, stall, WindowEventMouseUp, TabFirst + PageOperating);
    EXPECT_EQ(WindowFindByClass(WindowClassRide, stall)->classVariables[0], 0) << "still the main page";
    uint8_t args[8] = {};
    // The status text id is looked up in the string table and compared whole.
    EXPECT_EQ(std::string(gStringTable[RideGetStatusText(stall, args)]), "Open");
}

TEST_F(RideWindows, RideListListsTheParksRidesAndClosesThemAll) {
    RideListWindowOpen();
    Paint(WindowClassRideList, 0);
    // The list's rides in the order shown, up to RideCount of them.
    uint8_t shown[RideCount];
    const int count = RideListWindowRides(shown, RideCount);
    std::vector<uint8_t> listed(shown, shown + count);
    const std::vector<uint8_t> rides = Rides();
    ASSERT_GE(rides.size(), 2u);
    EXPECT_EQ(std::vector<uint8_t>(listed.begin(), listed.end()).size(), rides.size());
    std::vector<std::string> names;
    for (uint8_t r : listed) {
        char text[TextBufferSize];
        // Each ride's name is formatted with its four bytes of arguments before the names are
        // compared for order.
        TextFormat(RideGet(r)->name, &RideGet(r)->nameArguments, 4, text, sizeof text);
        names.push_back(text);
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "by name";

    // Close all, then open all, each checked on every ride of the park.
    Send(WindowClassRideList, 0, WindowEventMouseUp, ListCloseAll);
    for (uint8_t r : rides) EXPECT_EQ(RideGet(r)->status, RideStatusClosed);
    Send(WindowClassRideList, 0, WindowEventMouseUp, ListOpenAll);
    for (uint8_t r : rides) EXPECT_EQ(RideGet(r)->status, RideStatusOpen);

    Send(WindowClassRideList, 0, WindowEventMouseUp, ListSort);
    // A click at (5, 5) in scroll 10 lands on the first row, which opens that row's ride window.
    Send(WindowClassRideList, 0, WindowEventScrollMouseDown, 10, 0, 5, 5);
    EXPECT_NE(WindowFindByClass(WindowClassRide, shown[0]), nullptr) << "a row opens its ride";
}

TEST_F(RideWindows, BuildingAChosenTypeCreatesARideAndStartsConstruction) {
    // Every type invented, so the roller coaster tab has cards to choose from.
    std::memset(gGameState.park.researchInventedRideTypes, 0xFF, sizeof gGameState.park.researchInventedRideTypes);
    const size_t before = Rides().size();
    NewRideWindowOpen();
    Send(WindowClassNewRide, 0, WindowEventMouseDown, NewRideTabFirst + RideCategoryRollerCoaster);
    // A click at x 130, y 20 in the list's scroll area picks the second card.
    Send(WindowClassNewRide, 0, WindowEventScrollMouseDown, 10, 0, 130, 20);  // the second card
    Paint(WindowClassNewRide, 0);
    // 0xFF means no card highlighted in that category.
    const uint8_t chosen = gNewRideHighlighted[RideCategoryRollerCoaster];
    ASSERT_NE(chosen, 0xFF);
    EXPECT_EQ(RideTypeInfoTable[chosen].newRideTab, RideCategoryRollerCoaster);
    Send(WindowClassNewRide, 0, WindowEventMouseUp, NewRideBuild);
    EXPECT_EQ(WindowFindByClass(WindowClassNewRide, 0), nullptr);
    // A type with designs lists them first; its top row builds a custom one.
    if (WindowFindByClass(WindowClassTrackDesignList, 0) != nullptr)
        Send(WindowClassTrackDesignList, 0, WindowEventScrollMouseDown, 3, 0, 5, 2);
    // Exactly one ride was added, and construction is open for a ride of the chosen type.
    ASSERT_EQ(Rides().size(), before + 1);
    ASSERT_NE(WindowFindByClass(WindowClassConstruction, 0), nullptr);
    EXPECT_EQ(RideGetType(gTrackConstruction.ride), chosen);
}

TEST_F(RideWindows, EmptyCategoryBuildsNothing) {
    // With no type invented there is nothing to choose, so Build must create no ride and open no
    // construction.
    std::memset(gGameState.park.researchInventedRideTypes, 0, sizeof gGameState.park.researchInventedRideTypes);
    const size_t before = Rides().size();
    NewRideWindowOpen();
    Paint(WindowClassNewRide, 0);
    Send(WindowClassNewRide, 0, WindowEventMouseUp, NewRideBuild);
    EXPECT_EQ(Rides().size(), before);
    EXPECT_EQ(WindowFindByClass(WindowClassConstruction, 0), nullptr);
}

TEST_F(RideWindows, DemolishingThroughTheConfirmationRemovesTheRide) {
    // The Demolish button opens a confirmation window numbered by the ride; its Yes button removes
    // the ride and closes both windows.
    const uint8_t stall = RideOfType(RideTypeDrinkStall);
    RideWindowOpen(stall);
    Send(WindowClassRide, stall, WindowEventMouseUp, MainDemolish);
    ASSERT_NE(WindowFindByClass(WindowClassDemolishRide, stall), nullptr);
    Paint(WindowClassDemolishRide, stall);
    Send(WindowClassDemolishRide, stall, WindowEventMouseUp, DemolishYes);
    EXPECT_EQ(RideGet(stall), nullptr);
    EXPECT_EQ(WindowFindByClass(WindowClassDemolishRide, stall), nullptr);
    EXPECT_EQ(WindowFindByClass(WindowClassRide, stall), nullptr);
}

}  // namespace

namespace {
// Main page Test and Vehicle page trains buttons: both are widget 16, on different pages.
constexpr int MainTest = 16, VehicleTrainsButton = 16;

// True once any of the ride's running trains is departing or travelling; the count is bounded by
// the slot count so trainHeads is never read past its end.
bool AnyTrainOut(const Ride& r) {
    for (int t = 0; t < r.trainCount && t < RideTrainSlotCount; ++t) {
        const Vehicle* head = VehicleGet(r.trainHeads[t]);
        if (head && (head->status == VehicleStatusDepartingId || head->status == VehicleStatusTravelling)) return true;
    }
    return false;
}
}  // namespace

// Set to Test with "Wait for" unticked, the coaster's train leaves within
// seconds as it does when open, runs its circuit and measures its drops in
// height units: the title coaster's deepest drop is two land steps (32 z).
TEST_F(RideWindows, TestRunSendsTheTrainOutAndMeasuresTheHighestDrop) {
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    Ride& r = *RideGet(coaster);
    RideWindowOpen(coaster);
    // Closed twice: the trains come off the track; the test puts them back at the station.
    Send(WindowClassRide, coaster, WindowEventMouseDown, MainClose);
    Send(WindowClassRide, coaster, WindowEventMouseDown, MainClose);
    ASSERT_FALSE(r.flags & RideFlagTrainsExist);
    RideSetOperatingSettingParams untick{coaster, 1, 0};
    // Setting 1 set to 0 unticks the wait; the command returns 0 on success.
    ASSERT_EQ(GameCommandExecute(GameCommandRideSetOperatingSetting, GameCommandFlagApply, &untick), 0);
    Window* w = WindowFindByClass(WindowClassRide, coaster);
    StandInGame::ClickWidget(w, MainTest);
    ASSERT_EQ(r.status, RideStatusTesting);
    // The wait stops at the first frame with a train out; frames holds how many it took.
    const int frames = StandInGame::FramesUntil(40, [&] { return AnyTrainOut(r); });  // 5 s of 124 ms frames
    EXPECT_TRUE(AnyTrainOut(r)) << "still in the station after " << frames << " frames";
    StandInGame::FramesUntil(4000, [&] { return (r.flags & RideFlagTestComplete) != 0; });
    ASSERT_TRUE(r.flags & RideFlagTestComplete) << "the test run never ended";
    // Only the low six bits are the drop count.
    EXPECT_EQ(r.drops & 0x3F, 2);
    // Height units are world z divided by 4: a 32 z drop is stored as 8.
    EXPECT_EQ(r.highestDrop, 32 / 4);
    const std::vector<std::string> lines = PageLines(coaster, PageMeasurements);
    EXPECT_TRUE(Shows(lines, "Highest Drop Height: 6ft")) << Joined(lines);  // 8 / 3 = 2 m
}

// The Vehicle page shows the trains that run, not the number asked for, and
// ticks it in its list; a change while the ride runs its test is refused
// with the reason, through the mouse as a player chooses.
TEST_F(RideWindows, VehiclePageShowsTheTrainsThatRunAndSaysWhyAChangeIsRefused) {
    // With one-car trains the station holds more than one train but fewer than were asked for; the
    // page must show the running count and tick it in the drop-down.
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    Ride& r = *RideGet(coaster);
    const auto setStatus = [&](uint8_t status) {
        RideSetStatusParams p{coaster, status};
        return GameCommandExecute(GameCommandRideSetStatus, GameCommandFlagApply, &p);
    };
    // Short trains: the station holds more than one, fewer than the twelve asked for.
    ASSERT_EQ(setStatus(RideStatusClosed), 0);
    RideSetVehiclesParams shortTrains{coaster, 1, static_cast<uint8_t>(r.carLimits >> 4)};
    ASSERT_EQ(GameCommandExecute(GameCommandRideSetVehicles, GameCommandFlagApply, &shortTrains), 0);
    ASSERT_GT(r.maxTrains, 1);
    // More trains asked for than run, so the shown count proves it is the running one.
    ASSERT_LT(r.trainCount, r.requestedTrains);
    ASSERT_EQ(setStatus(RideStatusTesting), 0);
    RideWindowOpen(coaster);
    const std::vector<std::string> lines = PageLines(coaster, PageVehicle);
    const std::string trains = std::to_string(r.trainCount) + " trains";
    EXPECT_TRUE(Shows(lines, trains)) << trains << " not among" << Joined(lines);
    EXPECT_TRUE(Shows(lines, std::to_string(r.carsPerTrain) + " cars per train")) << Joined(lines);
    Window* w = WindowFindByClass(WindowClassRide, coaster);
    StandInGame::ClickWidget(w, VehicleTrainsButton);
    const Window* menu = WindowFindByClass(WindowClassDropdown | WindowClassAnyNumber, 0);
    ASSERT_NE(menu, nullptr) << "no list of trains";
    // Row n - 1 is ticked for n trains: 3 trains set bit 2, 0b100.
    EXPECT_EQ(gDropdownMenu.checked, 1u << (r.trainCount - 1));
    const uint8_t before = r.trainCount;
    // The first row sits 6 pixels below the menu's top; 5 more lands inside it.
    StandInGame::Click(menu->x + 10, menu->y + 6 + 5);  // "1 train"
    EXPECT_EQ(r.trainCount, before);
    // The count stays, and an error window must give the reason.
    EXPECT_NE(WindowFindByClass(WindowClassError | WindowClassAnyNumber, 0), nullptr) << "refused without a word";
}

// Every graph's labels stand clear of one another: the times along the top,
// each value just above its line, none over "0secs" at the top left.
TEST_F(RideWindows, GraphLabelsStandClearOfOneAnother) {
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    // A log is started and marked full with 400 samples, so each graph has labels along its whole
    // width without the coaster running.
    RideMeasurementStart(coaster);
    const uint8_t log = RideGet(coaster)->measurement;
    ASSERT_LT(log, RideMeasurementCount);
    gGameState.rideMeasurements[log].flags |= RideMeasurementLogging;
    gGameState.rideMeasurements[log].filled = 400;
    gGameState.rideMeasurements[log].current = 400;
    RideWindowOpen(coaster);
    Send(WindowClassRide, coaster, WindowEventMouseUp, TabFirst + PageGraphs);
    struct Box {
        int32_t left, top, right, bottom;
        std::string text;
    };
    for (int graph = 0; graph < 4; ++graph) {
        // Graph buttons 13 to 16; each press switches graph, and the page is laid out again before
        // its labels are read.
        Send(WindowClassRide, coaster, WindowEventMouseDown, 13 + graph);
        Window* w = WindowFindByClass(WindowClassRide, coaster);
        w->paint(*w, nullptr, -1);
        WindowUpdateScrollSizes(*w);
        RideGraphLabel labels[RideGraphLabelMax];
        const int n = RideGraphLabelsGet(*w, labels, RideGraphLabelMax);
        ASSERT_GE(n, 6) << "graph " << graph;
        std::vector<Box> boxes;
        for (int i = 0; i < n; ++i) {
            char text[TextBufferSize];
            // Each label's value is passed as its two-byte argument, for measuring and for the
            // failure text.
            TextFormat(labels[i].text, reinterpret_cast<const uint8_t*>(&labels[i].value), 2, text, sizeof text);
            gFontBase = FontDefault;
            const int width = TextGetWidth(text);
            boxes.push_back({labels[i].x, labels[i].y, labels[i].x + width, labels[i].y + FontLineHeight(FontDefault),
                             Plain(labels[i].text, reinterpret_cast<const uint8_t*>(&labels[i].value), 2)});
        }
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const Box &p = boxes[a], &q = boxes[b];
                // The edges are half-open, so two labels that only share an edge still count as
                // apart.
                const bool apart = p.right <= q.left || q.right <= p.left || p.bottom <= q.top || q.bottom <= p.top;
                EXPECT_TRUE(apart) << "graph " << graph << ": \"" << p.text << "\" over \"" << q.text << "\"";
            }
    }
}
