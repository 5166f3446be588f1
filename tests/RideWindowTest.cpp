// The ride window, ride list, new ride and demolish windows over the title
// park of a generated install: their widgets issue the ride commands.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "tests/Harness.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "render/Screen.h"
#include "render/TextFormat.h"
#include "rides/ConstructionWindow.h"
#include "rides/NewRideWindow.h"
#include "rides/Ride.h"
#include "rides/RideWindow.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "zpk/Input.h"

namespace {
// Widgets as the windows number them.
constexpr int TabFirst = 4, MainOpen = 15, MainClose = 17, MainDemolish = 22;
constexpr int OperatingMinWaitUp = 20, OperatingInspectionButton = 26, IncomePriceUp = 13, IncomePriceDown = 14;
constexpr int ListCloseAll = 3, ListOpenAll = 4, ListSort = 8;
constexpr int NewRideTabFirst = 4, NewRideBuild = 11, DemolishYes = 3;
constexpr int VehicleCarsButton = 18;
constexpr int PageVehicle = 1, PageOperating = 2, PageIncome = 6;

class RideWindows : public ::testing::Test {
protected:
    StandInGame game;

    void SetUp() override {
        game.Start();  // set-up, then the title park
        gGameState.park.cash = 1000000;
    }

    static std::vector<uint8_t> Rides() {
        std::vector<uint8_t> out;
        for (int i = 0; i < RideCount; ++i)
            if (RideGet(static_cast<uint8_t>(i))) out.push_back(static_cast<uint8_t>(i));
        return out;
    }
    static uint8_t RideOfType(uint8_t type) {
        for (uint8_t r : Rides())
            if (RideGetType(r) == type) return r;
        ADD_FAILURE() << "no ride of type " << int(type);
        return 0;
    }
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
    // Prepares and draws the window and its scroll views, as a redraw would.
    static void Paint(uint8_t cls, uint16_t number) {
        Window* w = WindowFindByClass(cls, number);
        ASSERT_NE(w, nullptr);
        w->paint(*w, nullptr, -1);
        w->paint(*w, &gScreenDrawTarget, -1);
        w->paint(*w, &gScreenDrawTarget, 0);
    }
};

TEST_F(RideWindows, WidgetsOfTheCoastersWindowIssueItsCommands) {
    const uint8_t coaster = RideOfType(RideTypeWoodenCoaster);
    Ride& ride = *RideGet(coaster);
    ASSERT_EQ(ride.status, RideStatusOpen);
    RideWindowOpen(coaster);
    struct Case {
        const char* what;
        int page, event, widget, value;
        std::function<bool(const Ride&)> done;
    };
    const uint8_t minWait = ride.minWaitingTime;
    const uint16_t price = ride.price;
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
        Send(WindowClassRide, coaster, WindowEventMouseUp, TabFirst + c.page);
        Paint(WindowClassRide, coaster);
        // A choice follows the press that opened its drop-down.
        if (c.event == WindowEventDropdownSelect) Send(WindowClassRide, coaster, WindowEventMouseDown, c.widget);
        Send(WindowClassRide, coaster, static_cast<uint8_t>(c.event), c.widget, c.value);
        EXPECT_TRUE(c.done(ride)) << c.what;
    }
    for (int page = 0; page < 8; ++page) {  // every page draws, hidden ones are refused
        Send(WindowClassRide, coaster, WindowEventMouseUp, TabFirst + page);
        Paint(WindowClassRide, coaster);
    }
}

TEST_F(RideWindows, ShopWindowSkipsTheOperatingPage) {
    const uint8_t stall = RideOfType(RideTypeDrinkStall);
    RideWindowOpen(stall);
    Send(WindowClassRide, stall, WindowEventMouseUp, TabFirst + PageOperating);
    EXPECT_EQ(WindowFindByClass(WindowClassRide, stall)->classVariables[0], 0) << "still the main page";
    uint8_t args[8] = {};
    EXPECT_EQ(std::string(gStringTable[RideGetStatusText(stall, args)]), "Open");
}

TEST_F(RideWindows, RideListListsTheParksRidesAndClosesThemAll) {
    RideListWindowOpen();
    Paint(WindowClassRideList, 0);
    uint8_t shown[RideCount];
    const int count = RideListWindowRides(shown, RideCount);
    std::vector<uint8_t> listed(shown, shown + count);
    const std::vector<uint8_t> rides = Rides();
    ASSERT_GE(rides.size(), 2u);
    EXPECT_EQ(std::vector<uint8_t>(listed.begin(), listed.end()).size(), rides.size());
    std::vector<std::string> names;
    for (uint8_t r : listed) {
        char text[TextBufferSize];
        TextFormat(RideGet(r)->name, &RideGet(r)->nameArguments, 4, text, sizeof text);
        names.push_back(text);
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "by name";

    Send(WindowClassRideList, 0, WindowEventMouseUp, ListCloseAll);
    for (uint8_t r : rides) EXPECT_EQ(RideGet(r)->status, RideStatusClosed);
    Send(WindowClassRideList, 0, WindowEventMouseUp, ListOpenAll);
    for (uint8_t r : rides) EXPECT_EQ(RideGet(r)->status, RideStatusOpen);

    Send(WindowClassRideList, 0, WindowEventMouseUp, ListSort);
    Send(WindowClassRideList, 0, WindowEventScrollMouseDown, 10, 0, 5, 5);
    EXPECT_NE(WindowFindByClass(WindowClassRide, shown[0]), nullptr) << "a row opens its ride";
}

TEST_F(RideWindows, BuildingAChosenTypeCreatesARideAndStartsConstruction) {
    std::memset(gGameState.park.researchInventedRideTypes, 0xFF, sizeof gGameState.park.researchInventedRideTypes);
    const size_t before = Rides().size();
    NewRideWindowOpen();
    Send(WindowClassNewRide, 0, WindowEventMouseDown, NewRideTabFirst + RideCategoryRollerCoaster);
    Send(WindowClassNewRide, 0, WindowEventScrollMouseDown, 10, 0, 130, 20);  // the second card
    Paint(WindowClassNewRide, 0);
    const uint8_t chosen = gNewRideHighlighted[RideCategoryRollerCoaster];
    ASSERT_NE(chosen, 0xFF);
    EXPECT_EQ(RideTypeInfoTable[chosen].newRideTab, RideCategoryRollerCoaster);
    Send(WindowClassNewRide, 0, WindowEventMouseUp, NewRideBuild);
    EXPECT_EQ(WindowFindByClass(WindowClassNewRide, 0), nullptr);
    // A type with designs lists them first; its top row builds a custom one.
    if (WindowFindByClass(WindowClassTrackDesignList, 0) != nullptr)
        Send(WindowClassTrackDesignList, 0, WindowEventScrollMouseDown, 3, 0, 5, 2);
    ASSERT_EQ(Rides().size(), before + 1);
    ASSERT_NE(WindowFindByClass(WindowClassConstruction, 0), nullptr);
    EXPECT_EQ(RideGetType(gTrackConstruction.ride), chosen);
}

TEST_F(RideWindows, EmptyCategoryBuildsNothing) {
    std::memset(gGameState.park.researchInventedRideTypes, 0, sizeof gGameState.park.researchInventedRideTypes);
    const size_t before = Rides().size();
    NewRideWindowOpen();
    Paint(WindowClassNewRide, 0);
    Send(WindowClassNewRide, 0, WindowEventMouseUp, NewRideBuild);
    EXPECT_EQ(Rides().size(), before);
    EXPECT_EQ(WindowFindByClass(WindowClassConstruction, 0), nullptr);
}

TEST_F(RideWindows, DemolishingThroughTheConfirmationRemovesTheRide) {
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
