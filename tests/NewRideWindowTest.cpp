// The new ride window opened from the toolbar: the information panel tells
// of the card under the pointer, its approximate cost among it.
#include "tests/GameDriver.h"
#include "tests/FrameCheck.h"
#include "engine/GameState.h"
#include "render/DrawTarget.h"
#include "engine/StringIds.h"
#include "render/Text.h"
#include "rides/NewRideWindow.h"
#include "rides/RideTables.h"
#include "rides/TrackPieceData.h"
#include "rides/TrackElement.h"
#include "rides/Ride.h"
#include "ui/Window.h"
#include "park/Research.h"
#include "render/FormatArgs.h"
#include "ui/Widget.h"
#include "world/News.h"
#include <cstring>
#include <vector>

namespace {
class NewRideWindow : public GameDriver {
protected:
    // The cost the window should quote: the first piece's price, halved, in
    // whole units of ten, times the pieces the type counts.
    static int32_t ExpectedCost(uint8_t type) {
        const uint16_t piece = RideTypeTrackPreviewTable[type].firstPiece;
        const int64_t price = (int64_t)RideTypeTrackPriceTable[type].piece * TrackElementPriceTable[piece];
        return (int32_t)((price >> 16) / 2 * 10 * RideTypeInfoTable[type].costPieces);
    }
    // Whether the cost line of the type, drawn alone, shows at the panel's
    // left edge on some row of the screen.
    static bool CostShown(const Window& w, uint8_t type) {
        const int width = gScreenSize.width, height = gScreenSize.height;
        const int32_t cost = ExpectedCost(type);
        const bool flat = RideTypeFlagsGet(type) & RideTypeFlagFlatRide;
        std::vector<uint8_t> line((size_t)width * 12, 0xEE);
        const DrawTarget t{line.data(), 0, 0, (uint16_t)width, 12, 0, 0};
        TextDrawLeft(t, flat ? StringNewRideCostFlat : StringNewRideCost, TextArgsOf(&cost, 4), 0, w.x + 3, 0);
        const std::vector<uint8_t> screen = ScreenPixels();
        for (int y = w.y + 190; y + 12 <= w.y + w.height && y + 12 <= height; ++y) {
            int same = 0, inked = 0;
            for (int dy = 0; dy < 12; ++dy)
                for (int x = w.x; x < w.x + w.width && x < width; ++x) {
                    const uint8_t c = line[(size_t)dy * width + x];
                    if (c == 0xEE) continue;
                    ++inked;
                    same += screen[(size_t)(y + dy) * width + x] == c;
                }
            if (inked > 20 && same == inked) return true;
        }
        return false;
    }
};

TEST_F(NewRideWindow, PanelQuotesTheCostOfTheCardUnderThePointer) {
    ClickToolbarButton(TopToolbarNewRide);
    Window* w = WindowFindByClass(WindowClassNewRide, 0);
    ASSERT_NE(w, nullptr);
    // A tab with two cards whose costs differ.
    for (int tab = 0; tab < 6; ++tab) {
        ClickWidget(*w, 4 + tab);
        w = WindowFindByClass(WindowClassNewRide, 0);
        std::vector<uint8_t> cards;
        for (int i = 0; i < RideTypeCount && RideTypeDisplayOrder[i] != 0xFF; ++i) {
            const uint8_t t = RideTypeDisplayOrder[i];
            if (RideTypeInfoTable[t].newRideTab == tab &&
                (gGameState.park.researchInventedRideTypes[t / 8] & (1u << (t % 8))))
                cards.push_back(t);
        }
        if (cards.size() < 2 || ExpectedCost(cards[0]) == ExpectedCost(cards[1])) continue;
        ASSERT_EQ(gNewRideHighlighted[tab], cards[0]);
        const Widget& row = w->widgets[10];
        const int32_t y = w->y + row.top + 40;
        // Over the second card: its cost, not the highlighted first card's.
        Frame(w->x + row.left + 122 + 60, y);
        Frame(w->x + row.left + 122 + 61, y);
        EXPECT_TRUE(CostShown(*w, cards[1]));
        EXPECT_FALSE(CostShown(*w, cards[0]));
        // Away from the cards the panel tells of the highlighted card again.
        Frame(w->x + 200, w->y + 300);
        Frame(w->x + 201, w->y + 300);
        EXPECT_TRUE(CostShown(*w, cards[0]));
        EXPECT_FALSE(CostShown(*w, cards[1]));
        return;
    }
    FAIL() << "no tab of the scenario has two cards of different cost";
}

// A research news item opens the window on its ride type's tab, scrolled so
// that the type's card shows, whatever the window showed before.
TEST_F(NewRideWindow, ResearchNewsOpensScrolledToItsCard) {
    // Every type invented: the tabs hold more cards than the row shows at once.
    std::memset(gGameState.park.researchInventedRideTypes, 0xFF, sizeof gGameState.park.researchInventedRideTypes);
    for (int tab = 0; tab < 6; ++tab) {
        std::vector<uint8_t> cards;
        for (int i = 0; i < RideTypeCount && RideTypeDisplayOrder[i] != 0xFF; ++i)
            if (RideTypeInfoTable[RideTypeDisplayOrder[i]].newRideTab == tab) cards.push_back(RideTypeDisplayOrder[i]);
        if (cards.size() < 5) continue;
        for (bool alreadyOpen : {false, true}) {
            SCOPED_TRACE(alreadyOpen ? "window open on another tab" : "window closed");
            WindowCloseByClass(WindowClassNewRide, 0);
            if (alreadyOpen) {
                ClickToolbarButton(TopToolbarNewRide);
                Window* w = WindowFindByClass(WindowClassNewRide, 0);
                ASSERT_NE(w, nullptr);
                ClickWidget(*w, 4 + (tab + 1) % 6);
            }
            const uint8_t type = cards.back();
            FormatArgsAt().U16(static_cast<uint16_t>(RideTypeNameFirst + type));
            NewsItemAdd(NewsTypeResearch, NewsResearchRide, ResearchItemRideType(type));
            Frame(320, 200);
            Window* bar = WindowFindByClass(WindowClassBottomToolbar, 0);
            ASSERT_NE(bar, nullptr);
            ClickWidget(*bar, 7);  // the ticker's subject button
            Window* w = WindowFindByClass(WindowClassNewRide, 0);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(gNewRideTab, tab);
            EXPECT_EQ(gNewRideHighlighted[tab], type);
            const int32_t left = static_cast<int32_t>(cards.size() - 1) * 122;
            const int32_t offset = w->scrollAreas[0].horizontalOffset;
            const int32_t visible = ScrollVisibleWidth(*w, 0, 10);
            EXPECT_LE(offset, left);
            EXPECT_GE(offset + visible, left + 122) << "offset " << offset << " visible " << visible;
            NewsItemArchiveCurrent();
        }
        return;
    }
    FAIL() << "no tab with five cards";
}
TEST_F(NewRideWindow, TabSwitchScrollsToTheTabsCardAndMovesTheThumb) {
    std::memset(gGameState.park.researchInventedRideTypes, 0xFF, sizeof gGameState.park.researchInventedRideTypes);
    std::vector<uint8_t> cards[6];
    for (int i = 0; i < RideTypeCount && RideTypeDisplayOrder[i] != 0xFF; ++i)
        cards[RideTypeInfoTable[RideTypeDisplayOrder[i]].newRideTab].push_back(RideTypeDisplayOrder[i]);
    int wide = -1;
    for (int tab = 0; tab < 6 && wide < 0; ++tab)
        if (cards[tab].size() >= 5) wide = tab;
    ASSERT_GE(wide, 0);
    const int other = (wide + 1) % 6;
    ClickToolbarButton(TopToolbarNewRide);
    Window* w = WindowFindByClass(WindowClassNewRide, 0);
    ASSERT_NE(w, nullptr);
    ClickWidget(*w, 4 + wide);
    // The last card of the wide tab chosen: the row scrolls right.
    gNewRideHighlighted[wide] = cards[wide].back();
    ClickWidget(*w, 4 + other);
    ClickWidget(*w, 4 + wide);
    const ScrollArea& a = w->scrollAreas[0];
    const int32_t left = static_cast<int32_t>(cards[wide].size() - 1) * 122;
    EXPECT_LE(a.horizontalOffset, left);
    EXPECT_GE(a.horizontalOffset + ScrollVisibleWidth(*w, 0, 10), left + 122);
    const uint16_t rightThumb = a.horizontalThumbStart;
    EXPECT_GT(rightThumb, 11) << "the thumb follows the row to the right";
    // Back on a tab whose first card is highlighted: row and thumb at the left.
    gNewRideHighlighted[other] = cards[other].empty() ? 0xFF : cards[other].front();
    ClickWidget(*w, 4 + other);
    EXPECT_EQ(a.horizontalOffset, 0);
    EXPECT_EQ(a.horizontalThumbStart, 11) << "the thumb is not left where the other tab had it";
}
}  // namespace
