// The ride list as a player uses it: opened from the toolbar, its Close All
// and Open All buttons drawn where they are and answering clicks.
#include "tests/GameDriver.h"
#include "engine/GameState.h"
#include "engine/GameFlags.h"
#include "engine/RideRecord.h"
#include "rides/NewRideWindow.h"
#include "rides/Ride.h"
#include "ui/Window.h"
#include <set>
#include <vector>

namespace {
constexpr int CloseAll = 3, OpenAll = 4;

class RideListWindow : public GameDriver {
protected:
    static std::vector<uint8_t> Rides() {
        std::vector<uint8_t> out;
        for (int i = 0; i < RideCount; ++i)
            if (RideGet(static_cast<uint8_t>(i))) out.push_back(static_cast<uint8_t>(i));
        return out;
    }
    // The colours drawn on the screen inside a widget, its edges left out.
    static size_t ColoursInside(const Window& w, int widget) {
        const Widget& wd = w.widgets[widget];
        const std::vector<uint8_t> screen = ScreenPixels();
        std::set<uint8_t> seen;
        for (int y = w.y + wd.top + 2; y <= w.y + wd.bottom - 2; ++y)
            for (int x = w.x + wd.left + 2; x <= w.x + wd.right - 2; ++x)
                seen.insert(screen[static_cast<size_t>(y) * gScreenSize.width + x]);
        return seen.size();
    }
};

TEST_F(RideListWindow, CloseAllAndOpenAllAreDrawnAndTakeTheirClicks) {
    gGameState.park.cash = 1000000;
    const std::vector<uint8_t> rides = Rides();
    ASSERT_GE(rides.size(), 2u);
    ClickToolbarButton(TopToolbarRides);
    Window* w = WindowFindByClass(WindowClassRideList, 0);
    ASSERT_NE(w, nullptr);
    Frames(2);
    for (int button : {CloseAll, OpenAll}) {
        SCOPED_TRACE(button);
        const Widget& wd = w->widgets[button];
        EXPECT_EQ(WindowFindWidgetAtPoint(*w, w->x + (wd.left + wd.right) / 2, w->y + (wd.top + wd.bottom) / 2),
                  button);
        // The button's label on its face, not a bare panel.
        EXPECT_GE(ColoursInside(*w, button), 2u);
    }
    ClickWidget(*w, CloseAll);
    for (uint8_t r : rides) EXPECT_EQ(RideGet(r)->status, RideStatusClosed) << int(r);
    w = WindowFindByClass(WindowClassRideList, 0);
    ASSERT_NE(w, nullptr);
    ClickWidget(*w, OpenAll);
    for (uint8_t r : rides) EXPECT_EQ(RideGet(r)->status, RideStatusOpen) << int(r);
}

// A ride whose profit is not yet reckoned (just built) shows no figure in
// the profit column, rather than the sentinel read as money.
TEST_F(RideListWindow, AProfitNotYetReckonedShowsNoFigure) {
    ASSERT_FALSE(Rides().empty());
    ClickToolbarButton(TopToolbarRides);
    Window* w = WindowFindByClass(WindowClassRideList, 0);
    ASSERT_NE(w, nullptr);
    gRideListInformationType = 7;  // profit
    gPauseFlags |= 1;  // the ride update reckons profits anew
    const auto column = [&](int32_t profit) {
        for (uint8_t r : Rides()) RideGet(r)->profitPerHour = profit;
        WindowInvalidate(w);
        Frames(2);
        // The first row's second column, inside the list's border.
        const Widget& list = w->widgets[10];
        const std::vector<uint8_t> screen = ScreenPixels();
        std::set<uint8_t> seen;
        for (int y = w->y + list.top + 2; y < w->y + list.top + 10; ++y)
            for (int x = w->x + list.left + 162; x < w->x + list.left + 300; ++x)
                seen.insert(screen[static_cast<size_t>(y) * gScreenSize.width + x]);
        return seen.size();
    };
    EXPECT_EQ(column(1234), 2u) << "a known profit is shown";
    EXPECT_EQ(column(RideMoneyUnknown), 1u) << "an unknown profit shows a figure";
    gRideListInformationType = 0;
    gPauseFlags &= static_cast<uint8_t>(~1);
}
}  // namespace
