// The water tool and the Path Construction window in the running game over
// the stand-in data: water raised and lowered by dragging, and a path built
// piece by piece from the park's paths that the guests then walk.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/SpriteStore.h"
#include "game/GameFrame.h"
#include "game/Title.h"
#include "park/Park.h"
#include "world/PersonRecord.h"
#include "ui/MouseInput.h"
#include "ui/ErrorWindow.h"
#include "ui/MainWindows.h"
#include "ui/Tool.h"
#include "render/Viewport.h"
#include "ui/Window.h"
#include "world/FootpathWindow.h"
#include "world/LandOwnership.h"
#include "world/LandWindow.h"
#include "engine/PathElement.h"
#include "world/Surface.h"
#include "world/Water.h"
#include "zpk/InputQueues.h"

namespace {
// One tile's step in map units for each direction 0 to 3 (-x, +y, +x, -y); an arrow direction
// masked with 3 indexes it, and twice the step reaches the second tile out.
constexpr int16_t Step[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};

class WaterAndPaths : public ::testing::Test {
protected:
    StandInGame game;
    void SetUp() override {
        game.Start();
        gGameState.park.cash = 1000000;
    }
    // Runs one game frame with the pointer at screen position (x, y), feeding the listed mouse
    // events in that frame.
    static void Frame(int32_t x, int32_t y, std::initializer_list<uint32_t> clicks = {}) {
        StandInGame::FrameWithPointer(x, y, clicks);
    }
    static void ClickToolbar(int button) {
        StandInGame::ClickWidget(WindowFindByClass(WindowClassTopToolbar, 0), button);
    }
    static Window* MainView() { return WindowFindByClass(WindowClassMainView, 0); }
    // The main viewport's flags, through which the tools' marks on the view are checked.
    static uint16_t ViewFlags() { return MainView()->viewport->flags; }
};

TEST_F(WaterAndPaths, WaterToolRaisesAndLowersTheWaterUnderThePointer) {
    ClickToolbar(TopToolbarWater);
    ASSERT_TRUE(WaterToolIsActive());
    EXPECT_EQ(gActiveTool.cursor, CursorWater);
    const Window* w = WindowFindByClass(WindowClassWater, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width, 52);
    EXPECT_EQ(w->height, 68);
    // Opening the tool sets the main view's underwater flag; turning the tool off at the end must
    // release it.
    EXPECT_TRUE(ViewFlags() & ViewFlagUnderwater);
    // The smaller button stops at 1, the larger at 5.
    StandInGame::ClickWidget(w, 4);
    EXPECT_EQ(gLandToolSize, 1);
    // Six clicks from size 1 are two more than reaching 5 needs, so the last ones test the upper
    // bound.
    for (int i = 0; i < 6; ++i) StandInGame::ClickWidget(WindowFindByClass(WindowClassWater, 0), 5);
    EXPECT_EQ(gLandToolSize, 5);
    // Four clicks take it back down the four steps.
    for (int i = 0; i < 4; ++i) StandInGame::ClickWidget(WindowFindByClass(WindowClassWater, 0), 4);
    EXPECT_EQ(gLandToolSize, 1);

    const Window* view = MainView();
    int32_t x = 0, y = 0;
    MapElement* surface = nullptr;
    // Scans the view in steps of 37 by 23 pixels, one frame per point, until the pointer selects
    // an area with part 5 over a surface with no water and a base height of at least 8; that tile
    // is marked owned so the water command's ownership check passes.
    for (int32_t py = view->y + 80; py < view->y + view->height - 60 && !surface; py += 23)
        for (int32_t px = 120; px < view->width - 60 && !surface; px += 37) {
            Frame(px, py);
            if (!(gMapSelection.flags & MapSelectionFlagArea) || gMapSelection.part != 5) continue;
            MapElement* s = SurfaceFind(gMapSelection.x0, gMapSelection.y0);
            if (s && SurfaceWaterLevelGet(*s) == 0 && s->baseHeight >= 8) {
                s->data[3] |= SurfaceLandOwned;
                surface = s;
                x = px;
                y = py;
            }
        }
    ASSERT_NE(surface, nullptr) << "no dry land in view";
    EXPECT_EQ(gMapSelection.x0, gMapSelection.x1);  // one tile at size 1
    const int32_t tx = gMapSelection.x0, ty = gMapSelection.y0;
    const uint8_t base = SurfaceFind(tx, ty)->baseHeight;
    const int32_t cash = gGameState.park.cash;
    // A press, a drag 20 pixels up and a release raise the water one step: the stored level times
    // 4, in base-height units, becomes the land's base plus 4, and the park pays 250.
    Frame(x, y, {MouseLeftDown});
    Frame(x, y - 20);
    Frame(x, y - 20, {MouseLeftUp});
    EXPECT_EQ(SurfaceWaterLevelGet(*SurfaceFind(tx, ty)) * 4, base + 4);
    EXPECT_EQ(gGameState.park.cash, cash - 250);
    // Dragging back down the same distance lowers the water to the land, where it is removed,
    // leaving level 0.
    Frame(x, y - 20, {MouseLeftDown});
    Frame(x, y);
    Frame(x, y, {MouseLeftUp});
    EXPECT_EQ(SurfaceWaterLevelGet(*SurfaceFind(tx, ty)), 0);

    ClickToolbar(TopToolbarWater);  // off again: the view and the window let go
    EXPECT_FALSE(WaterToolIsActive());
    EXPECT_FALSE(ViewFlags() & ViewFlagUnderwater);
    // After one more frame the water window is gone and the view's underwater hold count is back
    // to zero.
    Frame(x, y);
    EXPECT_EQ(WindowFindByClass(WindowClassWater, 0), nullptr);
    EXPECT_EQ(MainViewUnderwaterCount(), 0);
}

// Whether the tile holds owned land and nothing else.
bool BareOwned(int32_t x, int32_t y) {
    // A tile with no element list does not count as bare.
    const MapElement* e = MapGetTileElements(x, y);
    if (!e) return false;
    // Any element that is not an owned surface gives false; reaching the element that ends the
    // tile's run with all of them passing gives true.
    for (;; ++e) {
        if (MapElementTypeOf(*e) != MapElementTypeSurface || !(SurfaceOwnershipGet(*e) & SurfaceLandOwned))
            return false;
        if (MapElementRunEnds(e)) return true;
    }
}
// The park's land beside its paths slopes: the branch gets level ground.
void Level(int32_t x, int32_t y, uint8_t height) {
    // Flattens the surface at the given height with no slope and no water, so a level piece can go
    // on it at the old path's height.
    MapElement& s = *SurfaceFind(x, y);
    s.baseHeight = s.clearanceHeight = height;
    SurfaceSlopeSet(s, 0);
    SurfaceWaterLevelSet(s, 0);
}

// The first non-ghost path element on the tile at exactly this height, or nullptr; the walk stops
// at the element that ends the tile's run.
const MapElement* PathAt(int32_t x, int32_t y, uint8_t height) {
    const MapElement* e = MapGetTileElements(x, y);
    for (; e; ++e) {
        if (PathIs(*e) && e->baseHeight == height && !MapElementIsGhost(*e)) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

TEST_F(WaterAndPaths, PathWindowBuildsABranchTheGuestsWalk) {
    ClickToolbar(TopToolbarPath);
    Window* w = WindowFindByClass(WindowClassFootpath, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width, 120);
    EXPECT_EQ(w->height, 410);
    // The window opens in land mode with a non-queue type and marks the view underwater; the
    // bridge tool switches it to picking a path end.
    EXPECT_EQ(gFootpathConstruction.mode, FootpathModeLand);
    EXPECT_NE(gFootpathConstruction.pathType, FootpathTypeQueue);
    EXPECT_TRUE(ViewFlags() & ViewFlagUnderwater);
    StandInGame::ClickWidget(w, FootpathWidgetBridgeTool);
    ASSERT_EQ(gFootpathConstruction.mode, FootpathModeBridge);

    // A level path of the park whose arrowed side leads onto two free tiles.
    const Window* view = MainView();
    int32_t px = 0, py = 0, sx = 0, sy = 0;
    uint8_t d = 0, h = 0;
    bool found = false;
    // Scans in steps of 9 by 7 pixels until the pointer shows an arrow over a flat, non-queue path
    // whose next two tiles on the arrow's side hold only owned land; both are then levelled to the
    // path's height.
    for (int32_t y = view->y + 60; y < view->y + view->height - 40 && !found; y += 7)
        for (int32_t x = 140; x < view->width - 40 && !found; x += 9) {
            Frame(x, y);
            if (!(gMapSelection.flags & MapSelectionFlagArrow)) continue;
            const int32_t tx = gMapSelection.arrowX, ty = gMapSelection.arrowY;
            const uint8_t side = gMapSelection.arrowDirection & 3;
            // arrowZ divided by 4 gives the height in the units PathAt compares with baseHeight.
            const uint8_t height = (uint8_t)(gMapSelection.arrowZ / 4);
            const MapElement* path = PathAt(tx, ty, height);
            if (!path || PathIsSloped(*path) || PathIsQueue(*path)) continue;
            if (!BareOwned(tx + Step[side][0], ty + Step[side][1]) ||
                !BareOwned(tx + 2 * Step[side][0], ty + 2 * Step[side][1]))
                continue;
            Level(tx + Step[side][0], ty + Step[side][1], height);
            Level(tx + 2 * Step[side][0], ty + 2 * Step[side][1], height);
            found = true;
            px = x;
            py = y;
            sx = tx;
            sy = ty;
            d = side;
            h = height;
        }
    ASSERT_TRUE(found) << "no path end in view";
    // A click on the path end switches to build mode, starting at the picked tile and facing the
    // arrow's side.
    Frame(px, py, {MouseLeftDown});
    Frame(px, py, {MouseLeftUp});
    ASSERT_EQ(gFootpathConstruction.mode, FootpathModeBuild);
    EXPECT_EQ(gFootpathConstruction.x, sx);
    EXPECT_EQ(gFootpathConstruction.direction, d);

    // The provisional piece blinks on the next tile, a ghost that costs nothing.
    const int32_t cash = gGameState.park.cash;
    bool ghostSeen = false;
    // The provisional piece is looked for over up to eight frames with the pointer away at (10,
    // view y + 200); being a ghost, it must leave the cash untouched.
    for (int i = 0; i < 8 && !ghostSeen; ++i) {
        Frame(10, view->y + 200);
        const MapElement* e = MapGetTileElements(sx + Step[d][0], sy + Step[d][1]);
        for (; e; ++e) {
            ghostSeen = ghostSeen || (PathIs(*e) && MapElementIsGhost(*e));
            if (MapElementRunEnds(e)) break;
        }
    }
    EXPECT_TRUE(ghostSeen);
    EXPECT_EQ(gGameState.park.cash, cash);

    w = WindowFindByClass(WindowClassFootpath, 0);
    ASSERT_NE(w, nullptr);
    // Two Build clicks lay a piece on each levelled tile, and the construction point then sits on
    // the second, two steps from the start.
    StandInGame::ClickWidget(w, FootpathWidgetBuild);
    StandInGame::ClickWidget(w, FootpathWidgetBuild);
    const int32_t bx = sx + 2 * Step[d][0], by = sy + 2 * Step[d][1];
    ASSERT_NE(PathAt(sx + Step[d][0], sy + Step[d][1], h), nullptr);
    ASSERT_NE(PathAt(bx, by, h), nullptr);
    EXPECT_LT(gGameState.park.cash, cash);
    EXPECT_EQ(gFootpathConstruction.x, bx);
    // The new pieces join the old path: the first has edges both ways.
    const MapElement* first = PathAt(sx + Step[d][0], sy + Step[d][1], h);
    // Bits d and (d + 2) & 3 are the piece's two sides along the branch, one towards the old path
    // and one towards the second new piece: for d = 2 the mask is 4 | 1 = 5.
    EXPECT_EQ(PathEdges(*first) & ((1u << d) | (1u << ((d + 2) & 3))), (1u << d) | (1u << ((d + 2) & 3)));

    // After closing, the tile beyond the branch's end must hold no ghost path.
    StandInGame::ClickWidget(w, 2);  // closed: nothing provisional stays
    EXPECT_EQ(WindowFindByClass(WindowClassFootpath, 0), nullptr);
    for (const MapElement* e = MapGetTileElements(bx + Step[d][0], by + Step[d][1]); e; ++e) {
        EXPECT_FALSE(PathIs(*e) && MapElementIsGhost(*e));
        if (MapElementRunEnds(e)) break;
    }

    // Guests wander onto the branch.
    bool walked = false;
    // Runs up to 12000 frames until some guest stands on either new tile; the frames used are
    // reported if none does.
    const int frames = StandInGame::FramesUntil(12000, [&] {
        // Walks the persons list from its head, stopping after SpriteCount steps even if the links
        // loop, and skips sprites with no place and persons that are not guests.
        for (uint16_t i = gGameState.spriteListHeads[SpriteListPersons / 2], n = 0;
             i != SpriteIndexNone && n < SpriteCount && !walked; i = gGameState.sprites[i].next, ++n) {
            const Sprite& s = gGameState.sprites[i];
            if (s.x == SpriteLocationNull || SpriteAsPerson(s)->personKind != PersonKindGuest) continue;
            // Clearing the low five bits rounds a position down to its tile's corner in map units,
            // the form bx and by use.
            const int32_t x = s.x & ~31, y = s.y & ~31;
            walked = (x == bx && y == by) || (x == sx + Step[d][0] && y == sy + Step[d][1]);
        }
        return walked;
    });
    EXPECT_TRUE(walked) << "after " << frames << " frames";
}

// A path end picked on the side that leads back along the path: the piece the
// window would build is the path already there. Add this... refuses and says
// why, whether the window's type is that path's or another, and changes nothing.
TEST_F(WaterAndPaths, BridgeIntoTheExistingPathIsRefusedWithAReason) {
    const Window* view = MainView();
    // Runs once with the window's type matching the path already there and once with another;
    // windows left from the last round are closed so each round starts from the toolbar.
    for (const bool sameType : {true, false}) {
        SCOPED_TRACE(sameType ? "same type" : "another type");
        WindowCloseByClass(WindowClassFootpath, 0);
        WindowCloseByClass(WindowClassError, 0);
        ClickToolbar(TopToolbarPath);
        StandInGame::ClickWidget(WindowFindByClass(WindowClassFootpath, 0), FootpathWidgetBridgeTool);
        ASSERT_EQ(gFootpathConstruction.mode, FootpathModeBridge);
        int32_t px = 0, py = 0, nx = 0, ny = 0;
        uint8_t h = 0;
        bool found = false;
        // Unlike the branch scan, this one wants the arrow on a side the path already joins, with
        // a flat, non-queue path on the next tile at the same height.
        for (int32_t y = view->y + 60; y < view->y + view->height - 40 && !found; y += 7)
            for (int32_t x = 140; x < view->width - 40 && !found; x += 9) {
                Frame(x, y);
                if (!(gMapSelection.flags & MapSelectionFlagArrow)) continue;
                const int32_t tx = gMapSelection.arrowX, ty = gMapSelection.arrowY;
                const uint8_t side = gMapSelection.arrowDirection & 3;
                const uint8_t height = (uint8_t)(gMapSelection.arrowZ / 4);
                const MapElement* path = PathAt(tx, ty, height);
                if (!path || PathIsSloped(*path) || PathIsQueue(*path) || !(PathEdges(*path) & (1u << side)))
                    continue;
                const MapElement* next = PathAt(tx + Step[side][0], ty + Step[side][1], height);
                if (!next || PathIsSloped(*next) || PathIsQueue(*next)) continue;
                found = true;
                px = x;
                py = y;
                nx = tx + Step[side][0];
                ny = ty + Step[side][1];
                h = height;
            }
        ASSERT_TRUE(found) << "no path in view with a joined side";
        const uint8_t type = PathTypeGet(*PathAt(nx, ny, h));
        // For another type, 1 becomes 2 and anything else becomes 1, so it always differs from the
        // existing type.
        gFootpathConstruction.pathType = sameType ? type : (type == 1 ? 2 : 1);
        Frame(px, py, {MouseLeftDown});
        Frame(px, py, {MouseLeftUp});
        ASSERT_EQ(gFootpathConstruction.mode, FootpathModeBuild);
        for (int i = 0; i < 14; ++i) Frame(10, view->y + 200);  // a whole blink: the provisional piece tried
        // The provisional piece could not be placed, so no cost is shown.
        EXPECT_EQ(gFootpathConstruction.cost, FootpathCostNone);

        const int32_t cash = gGameState.park.cash;
        const int16_t cx = gFootpathConstruction.x, cy = gFootpathConstruction.y;
        // Add this... must open an error window, charge nothing, and leave the existing path, its
        // type and the construction point unchanged.
        StandInGame::ClickWidget(WindowFindByClass(WindowClassFootpath, 0), FootpathWidgetBuild);
        const Window* error = WindowFindByClass(WindowClassError, 0);
        ASSERT_NE(error, nullptr) << "Add this... refused without a word";
        char title[128], text[128];
        ErrorWindowTextsFormat(*error, title, text, sizeof text);
        EXPECT_STREQ(title, "Can't build footpath here...");
        EXPECT_STREQ(text, "\x0b\x90" "Footpath in the way");
        EXPECT_EQ(gGameState.park.cash, cash);
        ASSERT_NE(PathAt(nx, ny, h), nullptr);
        EXPECT_EQ(PathTypeGet(*PathAt(nx, ny, h)), type);
        EXPECT_EQ(gFootpathConstruction.x, cx);
        EXPECT_EQ(gFootpathConstruction.y, cy);
    }
    WindowCloseByClass(WindowClassFootpath, 0);  // it lets go of the view's flags
}

// Back to the title with the path window open, its windows dropped without
// closing: the next park's path window still marks the view.
TEST_F(WaterAndPaths, PathWindowMarksTheViewAfterAReturnToTheTitle) {
    ClickToolbar(TopToolbarPath);
    ASSERT_NE(WindowFindByClass(WindowClassFootpath, 0), nullptr);
    ASSERT_TRUE(ViewFlags() & ViewFlagUnderwater);
    // GameReset drops the windows without closing them, so the new scenario's view must start
    // without the underwater flag.
    GameReset();
    ASSERT_TRUE(HarnessScenarioStart(StandInGame::StartScenario));
    ASSERT_FALSE(ViewFlags() & ViewFlagUnderwater);
    ClickToolbar(TopToolbarPath);
    ASSERT_NE(WindowFindByClass(WindowClassFootpath, 0), nullptr);
    // Opening the window again sets both underwater and gridlines, and closing it clears
    // underwater.
    EXPECT_TRUE(ViewFlags() & ViewFlagUnderwater);
    EXPECT_TRUE(ViewFlags() & ViewFlagGridlines);
    WindowCloseByClass(WindowClassFootpath, 0);
    EXPECT_FALSE(ViewFlags() & ViewFlagUnderwater);
}

// Back to the title with the buy-land tool on, its window dropped without
// closing: the next park's buy-land tool still marks the land.
TEST_F(WaterAndPaths, BuyLandToolMarksTheViewAfterAReturnToTheTitle) {
    // Widget index of the park window's buy-land button.
    constexpr int BuyLand = 15;
    ParkWindowOpen();
    StandInGame::ClickWidget(WindowFindByClass(WindowClassPark, 0), BuyLand);
    ASSERT_TRUE(ViewFlags() & ViewFlagLandOwnershipMarks);
    GameReset();
    ASSERT_TRUE(HarnessScenarioStart(StandInGame::StartScenario));
    ASSERT_FALSE(ViewFlags() & ViewFlagLandOwnershipMarks);
    ParkWindowOpen();
    StandInGame::ClickWidget(WindowFindByClass(WindowClassPark, 0), BuyLand);
    EXPECT_TRUE(ViewFlags() & ViewFlagLandOwnershipMarks);
    // Cancelling the tool also clears the marks.
    ToolCancel();
    EXPECT_FALSE(ViewFlags() & ViewFlagLandOwnershipMarks);
}

// The park window's buy-land tool: the view marks the land while it is on,
// and a click buys the tile for sale under the pointer at the scenario's price.
TEST_F(WaterAndPaths, ParkWindowBuysLandForSale) {
    ParkWindowOpen();
    const Window* park = WindowFindByClass(WindowClassPark, 0);
    ASSERT_NE(park, nullptr);
    constexpr int BuyLand = 15;
    StandInGame::ClickWidget(park, BuyLand);
    // The click leaves a tool active in the input flags and both view flags set.
    ASSERT_TRUE(gInputFlags & InputFlagToolActive);
    EXPECT_TRUE(ViewFlags() & ViewFlagLandOwnershipMarks);
    EXPECT_TRUE(ViewFlags() & ViewFlagUnderwater);
    // A tile in the middle of the view is put up for sale outside the park.
    const Window* view = MainView();
    // The pointer at the view's centre selects one tile, which is then put up for sale so the tool
    // has land to buy.
    const int32_t px = view->width / 2, py = view->y + view->height / 2;
    Frame(px, py);
    ASSERT_TRUE(gMapSelection.flags & MapSelectionFlagArea);
    EXPECT_EQ(gMapSelection.x0, gMapSelection.x1);
    const int32_t tx = gMapSelection.x0, ty = gMapSelection.y0;
    SurfaceOwnershipSet(*SurfaceFind(tx, ty), SurfaceLandForSale);
    const int32_t cash = gGameState.park.cash;
    // A positive price is needed for the cash check to show a charge.
    ASSERT_GT(gGameState.park.landPrice, 0);
    Frame(px, py, {MouseLeftDown});
    Frame(px, py, {MouseLeftUp});
    EXPECT_TRUE(SurfaceOwnershipGet(*SurfaceFind(tx, ty)) & SurfaceLandOwned);
    EXPECT_EQ(gGameState.park.cash, cash - gGameState.park.landPrice);
    // A second click on the button turns the tool off, and both view flags go.
    StandInGame::ClickWidget(WindowFindByClass(WindowClassPark, 0), BuyLand);  // off again
    EXPECT_FALSE(ViewFlags() & ViewFlagLandOwnershipMarks);
    EXPECT_FALSE(ViewFlags() & ViewFlagUnderwater);
}

}  // namespace
