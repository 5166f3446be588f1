// Track designs in the running game: the title park's coaster saved as a
// design, the design list with the stand-in designs, a design previewed
// under the pointer, and a design that went bad refused with a message.
#include "tests/Harness.h"
#include "tests/FrameCheck.h"
#include "render/Screen.h"
#include "engine/DataFiles.h"
#include "rides/TrackDesignFile.h"
#include "render/PaintPick.h"
#include "rides/Ride.h"
#include "rides/RideWindow.h"
#include "rides/TrackDesign.h"
#include "rides/TrackDesignWindow.h"
#include "ui/ErrorWindow.h"
#include "ui/Keyboard.h"
#include "render/Viewport.h"
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

class DesignsInGame : public ::testing::Test {
protected:
    StandInGame game;
    void SetUp() override { game.Start(); }

    static std::string TracksFolder() {
        char folder[SaveNameSize];
        DirectoryOfPath(gTrackDesignSearchPattern, folder, sizeof folder);
        return folder;
    }
    static int Row(const char* name) {
        for (int i = 0; gTrackDesignNameList[i][0]; ++i)
            if (std::strcmp(gTrackDesignNameList[i], name) == 0) return i;
        return -1;
    }
    static void ScrollClick(Window* w, int row) {
        WindowEventArgs a{};
        a.widget = 3;
        a.y = static_cast<int16_t>((row + 1) * 16 + 4);
        WindowEventSend(*w, WindowEventScrollMouseDown, a);
    }
};

TEST_F(DesignsInGame, CoasterSavedListedAndPreviewed) {
    int coaster = -1;
    for (int i = 0; i < RideCount && coaster < 0; ++i)
        if (gGameState.rides[i].type == RideTypeWoodenCoaster) coaster = i;
    ASSERT_GE(coaster, 0);
    EXPECT_FALSE(TrackDesignSaveAvailable());
    RideWindowOpen(static_cast<uint8_t>(coaster));
    EXPECT_TRUE(TrackDesignSaveAvailable());
    ASSERT_TRUE(TrackDesignCreateFromRide(static_cast<uint8_t>(coaster)));
    std::snprintf(gLoadSaveFileName, sizeof gLoadSaveFileName, "%sTitle Coaster.TD4", TracksFolder().c_str());
    ASSERT_TRUE(TrackDesignSave());

    EXPECT_GE(TrackDesignListBuild(RideTypeWoodenCoaster), 2);
    EXPECT_GE(Row("Wooden Ring.TD4"), 0);
    EXPECT_GE(Row("Title Coaster.TD4"), 0);
    EXPECT_EQ(TrackDesignListBuild(RideTypeMaze), 1);

    TrackDesignListWindowOpen(RideTypeWoodenCoaster);
    Window* w = WindowFindByClass(WindowClassTrackDesignList, 0);
    ASSERT_NE(w, nullptr);
    ScrollClick(w, Row("Title Coaster.TD4"));
    ASSERT_TRUE(gInputFlags & InputFlagToolActive);
    EXPECT_EQ(gActiveTool.windowClass, WindowClassTrackDesignList);

    // The pointer over the middle of the view shows the design's tiles.
    Window* main = WindowFindByClass(WindowClassMainView, 0);
    ASSERT_NE(main, nullptr);
    const Viewport& v = *main->viewport;
    WindowEventArgs a{};
    a.x = static_cast<int16_t>(v.screenX + v.width / 4);
    a.y = static_cast<int16_t>(v.screenY + v.height / 2);
    w = WindowFindByClass(WindowClassTrackDesignList, 0);
    WindowEventSend(*w, WindowEventToolUpdate, a);
    EXPECT_TRUE(gMapSelection.flags & MapSelectionFlagTiles);
    int tiles = 0;
    while (tiles < MapSelectionTileMax && gMapSelection.tiles[tiles].x != -1) ++tiles;
    EXPECT_GT(tiles, 10);

    // Closing lets go of the tool and the selection.
    WindowClose(*w);
    EXPECT_FALSE(gInputFlags & InputFlagToolActive);
    EXPECT_FALSE(gMapSelection.flags & MapSelectionFlagTiles);
}

// The placement stays on while the player picks designs in the list, the
// same one again or another; ended elsewhere (here by the cancel key, as a
// menu or another tool ends it) the list shows no design chosen, its buttons
// greyed, so the player sees to choose one again. Players clicked the map
// under a design still shown chosen, and nothing happened.
TEST_F(DesignsInGame, ThePlacementLastsWhileDesignsArePickedAndEndsShownInTheList) {
    ASSERT_GE(TrackDesignListBuild(RideTypeWoodenCoaster), 2);
    TrackDesignListWindowOpen(RideTypeWoodenCoaster);
    Window* w = WindowFindByClass(WindowClassTrackDesignList, 0);
    ASSERT_NE(w, nullptr);
    const auto placing = [] {
        return (gInputFlags & InputFlagToolActive) && gActiveTool.windowClass == WindowClassTrackDesignList;
    };
    const auto greyed = [&] {
        w->paint(*w, nullptr, -1);
        return (w->disabledWidgets & (1u << 4)) != 0;  // Rotate 90
    };
    const int hopper = Row("Wooden Hopper.TD4"), ring = Row("Wooden Ring.TD4");
    ASSERT_GE(hopper, 0);
    ASSERT_GE(ring, 0);
    for (int row : {hopper, hopper, ring, hopper}) {
        ScrollClick(w, row);
        EXPECT_TRUE(placing()) << "after a click on row " << row;
        EXPECT_FALSE(greyed());
    }
    ShortcutRun(ShortcutCancelConstruction);
    EXPECT_FALSE(placing());
    EXPECT_TRUE(greyed());
    ScrollClick(w, ring);
    EXPECT_TRUE(placing());
    EXPECT_FALSE(greyed());
}

// The design's picture window as the player sees it: its caption is the
// design's name, centred and light like every other window's.
TEST_F(DesignsInGame, PictureWindowLooksLikeTheOthers) {
    ASSERT_GE(TrackDesignListBuild(RideTypeWoodenCoaster), 1);
    TrackDesignListWindowOpen(RideTypeWoodenCoaster);
    Window* list = WindowFindByClass(WindowClassTrackDesignList, 0);
    ASSERT_NE(list, nullptr);
    ScrollClick(list, Row("Wooden Ring.TD4"));
    StandInGame::Frame(31);
    const auto area = [](const Window& w) {
        std::vector<uint8_t> shot;
        const DrawTarget& s = gScreenDrawTarget;
        for (int row = w.y; row < w.y + w.height; ++row)
            shot.insert(shot.end(), s.bits + row * DrawTargetStride(s) + w.x,
                        s.bits + row * DrawTargetStride(s) + w.x + w.width);
        return shot;
    };
    WindowEventArgs show{};
    show.widget = 5;  // "Show picture"
    WindowEventSend(*WindowFindByClass(WindowClassTrackDesignList, 0), WindowEventMouseUp, show);
    const Window* picture = WindowFindByClass(WindowClassTrackDesignPlace, 0);
    ASSERT_NE(picture, nullptr);
    const Window place = *picture;
    WindowClose(*WindowFindByClass(WindowClassTrackDesignPlace, 0));
    StandInGame::Frame(31);
    const std::vector<uint8_t> before = area(place);
    WindowEventSend(*WindowFindByClass(WindowClassTrackDesignList, 0), WindowEventMouseUp, show);
    StandInGame::Frame(31);
    picture = WindowFindByClass(WindowClassTrackDesignPlace, 0);
    ASSERT_NE(picture, nullptr);
    FrameHashExpect("design_picture_window", picture->width, picture->height, area(*picture), before, 0x30a370add4bb59a7);
}

TEST_F(DesignsInGame, DesignGoneBadIsRefusedWithAMessage) {
    ASSERT_GE(TrackDesignListBuild(RideTypeWoodenCoaster), 1);
    TrackDesignListWindowOpen(RideTypeWoodenCoaster);
    Window* w = WindowFindByClass(WindowClassTrackDesignList, 0);
    ASSERT_NE(w, nullptr);
    const int row = Row("Wooden Ring.TD4");
    ASSERT_GE(row, 0);
    std::ofstream(game.install.dir / "Tracks/Wooden Ring.TD4", std::ios::binary | std::ios::trunc)
        << "junk, not a design";
    const TrackDesignBuffer before = gTrackDesignBuffer;
    int rides = 0;
    for (const Ride& r : gGameState.rides) rides += r.type != RideTypeNone;
    ScrollClick(w, row);
    const Window* error = WindowFindByClass(WindowClassError | WindowClassAnyNumber, 0);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->classVariables[ErrorWindowVarTitle], StringDesignLoadFailed);
    EXPECT_FALSE(gInputFlags & InputFlagToolActive);
    EXPECT_EQ(std::memcmp(&before, &gTrackDesignBuffer, sizeof before), 0);
    int after = 0;
    for (const Ride& r : gGameState.rides) after += r.type != RideTypeNone;
    EXPECT_EQ(after, rides);
}

}  // namespace
