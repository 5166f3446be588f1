// The Scenery & Gardens window in the running game over the stand-in data:
// with every item on offer and a colourable item chosen, each tab still takes
// its click, and the colour boxes open their lists.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "world/TileUpdater.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "world/SceneryWindow.h"
#include "world/Wall.h"

namespace {

constexpr int TabFirst = 4, PrimaryButton = 19;
constexpr int WallTab = 5;

class SceneryWindowPlay : public ::testing::Test {
protected:
    StandInGame game;
    void SetUp() override {
        game.Start();
        // Every scenery set researched: all twelve tabs show.
        for (uint32_t& bits : gGameState.park.scenerySetAvailable) bits = 0xFFFFFFFFu;
    }
    static bool DropdownShown() { return WindowFindByClass(WindowClassDropdown, 0) != nullptr; }
    static Window* SceneryWindow() { return WindowFindByClass(WindowClassScenery, 0); }
};

TEST_F(SceneryWindowPlay, ColourBoxesLeaveEveryTabClickable) {
    uint16_t wall = SceneryItemNone;
    int count = 0;
    SceneryTabsRebuild();
    const uint16_t* items = SceneryTabItems(WallTab, &count);
    for (int i = 0; i < count && wall == SceneryItemNone; i++)
        if (WallTypes[items[i] & 0xFF].flags & WallTypeTakesColour) wall = items[i];
    ASSERT_NE(wall, SceneryItemNone) << "no colourable wall on offer";
    gSceneryWindow.chosen[WallTab] = wall;

    StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarScenery);
    ASSERT_NE(SceneryWindow(), nullptr);
    StandInGame::ClickWidget(SceneryWindow(), TabFirst + WallTab);
    ASSERT_EQ(gSceneryWindow.tab, WallTab);
    WindowFindWidgetAtPoint(*SceneryWindow(), 0, 0);  // prepares the widgets for the chosen item
    ASSERT_NE(SceneryWindow()->widgets[PrimaryButton].type, WidgetEmpty) << "the colour box shows";

    for (int tab = 0; tab < SceneryTabCount; tab++) {
        const Window* w = SceneryWindow();
        const Widget& t = w->widgets[TabFirst + tab];
        ASSERT_EQ(t.type, WidgetTab) << tab;
        for (int c = PrimaryButton - 1; c <= PrimaryButton + 2; c++) {  // nothing drawn over the tab
            const Widget& b = w->widgets[c];
            if (b.type == WidgetEmpty) continue;
            EXPECT_TRUE(b.right < t.left || b.left > t.right || b.bottom < t.top || b.top > t.bottom)
                << "widget " << c << " covers tab " << tab;
        }
        StandInGame::Click(w->x + (t.left + t.right) / 2, w->y + t.top + 6);  // the tab's upper half
        EXPECT_EQ(gSceneryWindow.tab, tab) << "a click on tab " << tab << " went elsewhere";
        EXPECT_FALSE(DropdownShown()) << tab;
        if (DropdownShown()) StandInGame::Click(1, 200);  // away: the list closes
        StandInGame::ClickWidget(SceneryWindow(), TabFirst + WallTab);  // the colour boxes back
    }

    // The primary colour's box opens the colour list.
    StandInGame::FrameWithPointer(0, 0);
    const Window* w = SceneryWindow();
    const Widget& b = w->widgets[PrimaryButton];
    StandInGame::FrameWithPointer(w->x + (b.left + b.right) / 2, w->y + (b.top + b.bottom) / 2, {MouseLeftDown});
    EXPECT_TRUE(DropdownShown());
}

// The scenery tool's preview on a tile the tile updater visits, and so ages
// like any tree, is still taken away when the tool closes.
TEST_F(SceneryWindowPlay, PreviewAgedByTheTileUpdaterGoesWithTheTool) {
    // The first preview tree on the map: its tile and its age.
    const auto preview = [](int32_t& tx, int32_t& ty) -> const MapElement* {
        for (int t = 0; t < MapTileCount; t++)
            for (const MapElement* e = MapGetTileElements((t % MapSize) * 32, (t / MapSize) * 32); e; ++e) {
                if (MapElementTypeOf(*e) == MapElementTypeSmallScenery && MapElementIsGhost(*e)) {
                    tx = t % MapSize, ty = t / MapSize;
                    return e;
                }
                if (MapElementRunEnds(e)) break;
            }
        return nullptr;
    };
    SceneryTabsRebuild();
    gSceneryWindow.tab = 0;
    StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarScenery);
    ASSERT_NE(SceneryWindow(), nullptr);
    const Viewport& vp = *WindowFindByClass(WindowClassMainView, 0)->viewport;
    int32_t tx = 0, ty = 0;
    for (int i = 0; i < 16 && preview(tx, ty) == nullptr; i++)
        StandInGame::FrameWithPointer(vp.screenX + vp.width / 2 + 24 * (i % 4), vp.screenY + vp.height / 2 + 24 * (i / 4));
    ASSERT_NE(preview(tx, ty), nullptr) << "no preview under the pointer";

    uint16_t cursor = 0;
    for (int32_t x = -1, y = -1; x != tx || y != ty;) TileUpdaterTileOf(++cursor, x, y);
    const uint8_t age = preview(tx, ty)->data[1];
    gGameState.tileUpdaterCursor = cursor;
    MapTileUpdater();
    ASSERT_NE(preview(tx, ty), nullptr);
    ASSERT_EQ(preview(tx, ty)->data[1], age + 1) << "the updater ages the preview";

    StandInGame::ClickWidget(SceneryWindow(), 2);  // close
    ASSERT_EQ(SceneryWindow(), nullptr);
    EXPECT_EQ(preview(tx, ty), nullptr) << "a preview left at tile " << tx << "," << ty;
}

}  // namespace
