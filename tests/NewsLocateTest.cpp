// A ride's news item shows the ride's first station: in every stand-in park,
// started from the scenario list, each ride is reported by the game's own
// breakdown news, the item is filed by a click on the ticker, and its locate
// button is clicked in the Recent Messages window.
#include <gtest/gtest.h>
#include "tests/ScenarioList.h"
#include "datagen/Datagen.h"
#include "engine/GameState.h"
#include "engine/ScenarioIndex.h"
#include "engine/TileQueries.h"
#include "rides/Ride.h"
#include "rides/RideUpdate.h"
#include "ui/MainWindows.h"
#include "ui/ScreenRefresh.h"
#include "ui/Window.h"
#include "world/News.h"

namespace {

constexpr int TickerNewsArea = 6;  // the bottom toolbar's news area: a click files the item
constexpr int MessagesList = 3;
constexpr int MessageRowHeight = 42, LocateButtonX = 352, ButtonTop = 14, ButtonSize = 24;

class NewsLocate : public ScenarioListDriver {
protected:
    // The archive's newest item about the ride, or -1.
    static int ArchiveRowOf(uint8_t ride) {
        int row = -1;
        for (int i = 0; i < NewsArchiveCount && NewsArchiveItem(i).type != NewsTypeNone; ++i)
            if (NewsArchiveItem(i).type == NewsTypeRide && NewsArchiveItem(i).subject == ride) row = i;
        return row;
    }

    // The ride's news item located from the Recent Messages window: the main
    // view goes to the centre of its first station's start tile, at the
    // land's height there.
    static void LocateFromMessages(uint8_t index) {
        const Ride& ride = gGameState.rides[index];
        const int station = RideFirstStation(ride);
        ASSERT_GE(station, 0) << "ride " << int(index) << " has a station";
        RideReportBreakdown(index);
        Frame(320, 200);
        ClickWidget(*WindowFindByClass(WindowClassBottomToolbar, 0), TickerNewsArea);
        ClickToolbarButton(TopToolbarMessages);
        Window* messages = WindowFindByClass(WindowClassRecentMessages, 0);
        ASSERT_NE(messages, nullptr);
        const int row = ArchiveRowOf(index);
        ASSERT_GE(row, 0) << "the item is among the recent messages";
        const Widget& list = messages->widgets[MessagesList];
        const int32_t top = list.top + 1 + row * MessageRowHeight - messages->scrollAreas[0].verticalOffset;
        ASSERT_GE(top + ButtonTop, list.top + 1) << "the newest items show";
        ASSERT_LE(top + ButtonTop + ButtonSize, list.bottom);
        Window* main = MainView();
        main->viewTargetX = main->viewTargetY = 0;  // away, so that a locate that does nothing shows
        Click(messages->x + list.left + 1 + LocateButtonX + ButtonSize / 2,
              messages->y + top + ButtonTop + ButtonSize / 2);
        Frames(4);  // the button acts after four ticks pressed
        const int16_t gotX = main->viewTargetX, gotY = main->viewTargetY;
        const uint16_t tile = ride.stationStarts[station];
        const int32_t x = (tile & 0xFF) * 32 + 16, y = (tile >> 8) * 32 + 16;
        ViewportScrollToMapPosition(*main, x, y, MapGetLandHeight(x, y).land);
        EXPECT_EQ(gotX, main->viewTargetX) << "ride " << int(index) << ", station at " << x << ", " << y;
        EXPECT_EQ(gotY, main->viewTargetY) << "ride " << int(index) << ", station at " << x << ", " << y;
        ClickWidget(*WindowFindByClass(WindowClassRecentMessages, 0), CloseWidget);
    }
};

TEST_F(NewsLocate, EveryStandInRideLocatesItsFirstStation) {
    gScenarioIndex.lockMask = 0;  // every park open, as a won campaign leaves them
    int rides = 0;
    for (const DatagenScenario& scenario : DatagenScenarios) {
        SCOPED_TRACE(scenario.name);
        ASSERT_NE(ListOpen(), nullptr);
        ASSERT_TRUE(StartFromList(scenario.number));
        if (const Window* objective = WindowFindByClass(WindowClassPark, 0)) ClickWidget(*objective, CloseWidget);
        for (int i = 0; i < RideCount; ++i) {
            if (gGameState.rides[i].type == RideTypeNone) continue;
            rides++;
            LocateFromMessages(static_cast<uint8_t>(i));
            if (HasFatalFailure()) return;
        }
        TitleReturn();
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(rides, 0);
}

}  // namespace
