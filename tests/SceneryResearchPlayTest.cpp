// Scenery sets in the running game over a stand-in scenario: the Scenery &
// Gardens window offers only what the park's research has invented, a set
// researched in play joins it, and the research news and the research
// window's last development open the window on the set's tab.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/GameState.h"
#include "park/Research.h"
#include "ui/MainWindows.h"
#include "ui/Window.h"
#include "world/News.h"
#include "world/SceneryWindow.h"
#include "world/ScenerySets.h"
#include <set>

namespace {

constexpr int TabFirst = 4;
constexpr int ResearchTabDevelopment = 4, ResearchLastButton = 8;
constexpr int TickerSubjectButton = 7;

class SceneryResearchPlay : public ::testing::Test {
protected:
    StandInGame game;
    void SetUp() override { game.Start(); }
    static Window* SceneryWindow() { return WindowFindByClass(WindowClassScenery, 0); }
    static void SceneryButton() {
        StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarScenery);
    }
    // The sets the park's research list holds as researched, and those to come.
    static std::set<uint32_t> ListedSets(bool researched) {
        std::set<uint32_t> sets;
        bool toCome = false;
        for (const ResearchListEntry& e : gGameState.park.researchList) {
            const uint32_t item = e.item;
            if (item == ResearchMarkerResearched) toCome = true;
            if (item == ResearchMarkerToResearch || item == ResearchMarkerEnd) break;
            if (item < ResearchItemRideTypeBase && toCome != researched) sets.insert(item);
        }
        return sets;
    }
    // The tabs the open window shows.
    static std::set<int> TabsShown() {
        std::set<int> tabs;
        const Window* w = SceneryWindow();
        for (int t = 0; w && t < SceneryTabCount; t++)
            if (w->widgets[TabFirst + t].type == WidgetTab) tabs.insert(t);
        return tabs;
    }
    // Research finishes the set within a few frames: it is the item being
    // completed, one step from the end.
    static void ResearchSetFinish(uint32_t set) {
        ParkRecord& park = gGameState.park;
        park.researchCurrentItem = ResearchItemScenerySet((uint8_t)set);
        park.researchStage = ResearchStageCompleting;
        park.researchProgress = 0xFFFF;
        StandInGame::FramesUntil(40, [&] { return park.researchLastItem == ResearchItemScenerySet((uint8_t)set); });
        ASSERT_EQ(park.researchLastItem, ResearchItemScenerySet((uint8_t)set));
    }
};

TEST_F(SceneryResearchPlay, NewGameOffersOnlyTheInventedSets) {
    const std::set<uint32_t> invented = ListedSets(true), toCome = ListedSets(false);
    ASSERT_FALSE(invented.empty());
    ASSERT_FALSE(toCome.empty()) << "the stand-in park leaves scenery to research";
    SceneryButton();
    ASSERT_NE(SceneryWindow(), nullptr);
    const std::set<int> shown = TabsShown();
    for (uint32_t set : invented) EXPECT_TRUE(shown.count(ScenerySetTab(set))) << "set " << set;
    // A set to come offers none of its items, and a themeing tab of its own
    // (the path items' tab is shared) does not show.
    constexpr int ThemeingTabFirst = 7;
    for (uint32_t set : toCome) {
        for (const uint16_t* item = ScenerySetTable[set] + 1; *item != SceneryItemNone; item++)
            EXPECT_FALSE(SceneryItemAvailable(*item)) << "set " << set << " item " << std::hex << *item;
        if (ScenerySetTab(set) >= ThemeingTabFirst) {
            EXPECT_FALSE(shown.count(ScenerySetTab(set))) << "set " << set;
        }
    }
    // Every item the window lists is available, and the chosen ones too.
    for (int t = 0; t < SceneryTabCount; t++) {
        int count = 0;
        const uint16_t* items = SceneryTabItems(t, &count);
        EXPECT_EQ(count != 0, shown.count(t) != 0) << "tab " << t;
        for (int i = 0; i < count; i++) EXPECT_TRUE(SceneryItemAvailable(items[i])) << std::hex << items[i];
        if (count != 0) {
            EXPECT_TRUE(SceneryItemAvailable(gSceneryWindow.chosen[t])) << "tab " << t;
        }
    }
    EXPECT_FALSE(SceneryItemAvailable(0x000)) << "a tree of no set";
}

TEST_F(SceneryResearchPlay, ResearchedSetJoinsTheWindowAndItsNewsOpensItsTab) {
    const std::set<uint32_t> toCome = ListedSets(false);
    ASSERT_FALSE(toCome.empty());
    const uint32_t set = *toCome.begin();
    const int tab = ScenerySetTab(set);
    SceneryButton();
    ASSERT_NE(SceneryWindow(), nullptr);
    ASSERT_FALSE(TabsShown().count(tab));

    ResearchSetFinish(set);
    ASSERT_TRUE(TabsShown().count(tab)) << "the set's tab shows in the open window";
    int count = 0;
    const uint16_t* items = SceneryTabItems(tab, &count);
    std::set<uint16_t> listed(items, items + count);
    for (const uint16_t* item = ScenerySetTable[set] + 1; *item != SceneryItemNone; item++)
        EXPECT_TRUE(listed.count(*item)) << std::hex << *item;

    // The news on the ticker: its subject button opens the window on the set's tab.
    StandInGame::ClickWidget(SceneryWindow(), 2);  // closed, and the tool with it
    ASSERT_EQ(SceneryWindow(), nullptr);
    const NewsItem* news = NewsItemCurrent();
    ASSERT_NE(news, nullptr);
    ASSERT_EQ(news->type, NewsTypeResearch);
    const Window* bar = WindowFindByClass(WindowClassBottomToolbar, 0);
    ASSERT_NE(bar, nullptr);
    StandInGame::FrameWithPointer(0, 0);
    EXPECT_FALSE(bar->disabledWidgets & (1u << TickerSubjectButton));
    StandInGame::ClickWidget(bar, TickerSubjectButton);
    ASSERT_NE(SceneryWindow(), nullptr) << "the subject button opens the Scenery & Gardens window";
    EXPECT_EQ(gSceneryWindow.tab, tab);
    EXPECT_TRUE(SceneryToolIsActive());
    StandInGame::FramesUntil(2, [] { return false; });
    EXPECT_NE(SceneryWindow(), nullptr) << "the window stays while its tool is on";

    // The research window's last development opens it too.
    StandInGame::ClickWidget(SceneryWindow(), 2);
    gSceneryWindow.tab = 0;
    StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), TopToolbarResearch);
    Window* research = WindowFindByClass(WindowClassResearch, 0);
    ASSERT_NE(research, nullptr);
    StandInGame::ClickWidget(research, ResearchTabDevelopment);
    research = WindowFindByClass(WindowClassResearch, 0);
    ASSERT_EQ(research->widgets[ResearchLastButton].type, WidgetImageButton);
    StandInGame::ClickWidget(research, ResearchLastButton);
    ASSERT_NE(SceneryWindow(), nullptr) << "the last development's button opens the Scenery & Gardens window";
    EXPECT_EQ(gSceneryWindow.tab, tab);
}

}  // namespace
