// The Land window and the land tool run in the game frame over a generated
// install: a main view and a stand-in top toolbar that owns the tool, the
// mouse fed through the platform queue, the land changed by the commands.
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "ui/MainWindows.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Settings.h"
#include "game/GameFrame.h"
#include "render/ImageData.h"
#include "render/ImageIds.h"
#include "render/Paint.h"
#include "render/Screen.h"
#include "render/ViewportPaint.h"
#include "ui/ErrorWindow.h"
#include "ui/MouseInput.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "world/Land.h"
#include "world/LandWindow.h"
#include "world/SmallScenery.h"
#include "world/Surface.h"
#include "zpk/InputQueues.h"
#include "zpk/Shell.h"
#include "ui/ViewportWindow.h"
#include <cstdlib>
#include <cstring>

namespace {
constexpr int32_t T = 32;
constexpr int32_t CentreTile = 64;
constexpr int16_t ToolbarHeight = 30;
Widget sMainViewWidgets[2];

// The land painter is not part of this test: each surface shows a flat
// diamond of its tile at its base, picked as land.
// A run-time bitmap slot that nothing else in these tests uses.
constexpr uint32_t TestLandImage = ImageSignFirst + ImageSignCount - 1;
void TestLandImageSet() {
    constexpr int W = 64, H = 32;
    static uint8_t pixels[W * H];
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int r = y < H / 2 ? y : H - 1 - y;
            pixels[y * W + x] = std::abs(x - W / 2 + (x >= W / 2)) <= 2 * r + 1 ? 40 : 0;
        }
    const ImageEntry e{0, W, H, -W / 2, 0, ImageFlagTransparent, 0};
    ASSERT_TRUE(ImageEntrySet(TestLandImage, e, pixels, sizeof pixels));
}
void FlatLandPaint(MapElement& e, uint8_t, int32_t z) {
    PaintInteractionSet(ViewportInteractionSurface, &e);
    PaintAddImageAsParent(TestLandImage, 0, 0, (int16_t)z, 32, 32, -1);
}
ElementPainter sSavedSurfacePainter;
Widget sToolbarWidgets[TopToolbarLand + 2];

void MainViewPaint(Window& w, const DrawTarget* t, int) {
    if (!t) return;
    WindowDrawWidgets(w, *t);
    if (w.viewport) ViewportPaint(*w.viewport, *t);
}
int32_t MainViewEvent(Window&, uint8_t, WindowEventArgs&) { return 0; }

// What the top toolbar does for its land button.
int32_t ToolbarEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    if (event == WindowEventMouseUp && a.widget == TopToolbarLand) LandToolButtonPress(w);
    if (event >= WindowEventToolUpdate && event <= WindowEventToolAbort && a.widget == TopToolbarLand)
        LandToolEvent(event, a);
    return 0;
}
void ToolbarPaint(Window& w, const DrawTarget* t, int) {
    if (t) WindowDrawWidgets(w, *t);
}

class LandTool : public ::testing::Test {
protected:
    StandInGame game;
    int32_t width = 0, height = 0;

    void SetUp() override {
        gGameSettings.gridlines = 0;
        game.Start();
        width = gScreenSize.width;
        height = gScreenSize.height;
        ASSERT_GE(width, 320);
        // Flat owned grass at base 8.
        for (int32_t ty = 1; ty < MapSize - 1; ++ty)
            for (int32_t tx = 1; tx < MapSize - 1; ++tx) {
                MapElement& s = *SurfaceFind(tx * T, ty * T);
                s.baseHeight = s.clearanceHeight = 8;
                s.data[0] = 0;
                s.data[1] = 0;
                s.data[2] = 1;
                s.data[3] = SurfaceLandOwned;
            }
        gGameState.park.cash = 1000000;
        gGameState.park.flags = 0;
        TestLandImageSet();
        sSavedSurfacePainter = ElementPaintTable[MapElementTypeSurface];
        ElementPaintTable[MapElementTypeSurface] = FlatLandPaint;
        OpenMainWindows();
    }
    void TearDown() override { ElementPaintTable[MapElementTypeSurface] = sSavedSurfacePainter; }

    // The main view centred on the middle of the map, and the toolbar.
    void OpenMainWindows() {
        // This test's own view and toolbar replace the game's.
        WindowCloseByClass(WindowClassMainView, 0);
        WindowCloseByClass(WindowClassTopToolbar, 0);
        WindowCloseByClass(WindowClassBottomToolbar, 0);
        sMainViewWidgets[0] = {WidgetViewport, 0, 0, (int16_t)(width - 1), 0, (int16_t)(height - 1),
                               WidgetContentBoxOnly, WidgetTooltipNone};
        sMainViewWidgets[1] = {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0};
        Window* view = WindowCreate(0, 0, (int16_t)width, (int16_t)height,
                                    WindowClassMainView | (WindowFlagStickToBack << 8), MainViewEvent, MainViewPaint);
        ASSERT_NE(view, nullptr);
        view->widgets = sMainViewWidgets;
        const ViewportFocus focus{SpriteIndexNone, CentreTile * T + 16, CentreTile * T + 16, 8 * 4, 0};
        ViewportCreate(*view, 0, 0, (uint16_t)width, (uint16_t)height, focus);

        // The land button at its place; the toolbar's other buttons are not needed here.
        sToolbarWidgets[0] = {WidgetFrame, 1, 0, (int16_t)(width - 1), 0, ToolbarHeight - 1, WidgetContentNone,
                              WidgetTooltipNone};
        for (int i = 1; i < TopToolbarLand; ++i) sToolbarWidgets[i] = {WidgetEmpty, 1, -2, -2, 0, 0, 0, 0};
        sToolbarWidgets[TopToolbarLand] = {WidgetToggleImage, 1, 267, 296, 0, 29, 0x20020000 | 0x6054, 956};
        sToolbarWidgets[TopToolbarLand + 1] = {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0};
        Window* bar = WindowCreate(0, 0, (int16_t)width, ToolbarHeight,
                                   WindowClassTopToolbar | (WindowFlagStickToFront << 8), ToolbarEvent, ToolbarPaint);
        ASSERT_NE(bar, nullptr);
        bar->widgets = sToolbarWidgets;
    }
    static Window* Toolbar() { return WindowFindByClass(WindowClassTopToolbar, 0); }
    static Window* LandWindow() { return WindowFindByClass(WindowClassLand, 0); }
    static uint16_t MainViewFlags() { return WindowFindByClass(WindowClassMainView, 0)->viewport->flags; }

    void PressLandButton() {
        WindowEventArgs a{};
        a.widget = TopToolbarLand;
        WindowEventSend(*Toolbar(), WindowEventMouseUp, a);
    }
    // The land tool on, the pointer at the view's centre: false when no tile
    // is selected there, else the selected tile's corner.
    bool LandToolOnCentre(int32_t& tx, int32_t& ty) {
        PressLandButton();
        Frame(width / 2, height / 2);
        if (!(gMapSelection.flags & MapSelectionFlagArea)) return false;
        tx = gMapSelection.x0, ty = gMapSelection.y0;
        return true;
    }
    // A frame with the pointer at (x, y) and the button messages at it.
    static void Frame(int32_t x, int32_t y, std::initializer_list<uint32_t> clicks = {}) {
        StandInGame::FrameWithPointer(x, y, clicks);
    }
    // A widget of the Land window clicked through the mouse queue.
    static void ClickLandWidget(int widget) { StandInGame::ClickWidget(LandWindow(), widget); }
    static const MapElement& Surface(int32_t x, int32_t y) { return *SurfaceFind(x, y); }
};

TEST_F(LandTool, OpensOnceAndClosesWhenTheToolIsNotActive) {
    LandWindowOpen();
    Window* w = LandWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width, 52);
    EXPECT_EQ(w->height, 388);
    EXPECT_EQ(w->enabledWidgets, 0xFFF4u);
    const int16_t x = w->x;
    gLandWindowTerrain = 2;
    LandWindowOpen();  // a second open keeps the window and its choice
    EXPECT_EQ(LandWindow()->x, x);
    EXPECT_EQ(gLandWindowTerrain, 2);
    Frame(width / 2, height / 2);
    EXPECT_EQ(LandWindow(), nullptr);  // no land tool: the first tick closes it
}

TEST_F(LandTool, ButtonHoldsTheGridLinesWhileTheToolIsOn) {
    EXPECT_FALSE(MainViewFlags() & ViewFlagGridlines);
    PressLandButton();
    EXPECT_TRUE(LandToolIsActive());
    EXPECT_EQ(gActiveTool.cursor, CursorLand);
    EXPECT_TRUE(gInputFlags & InputFlagToolMapTooltips);
    EXPECT_EQ(gLandToolSize, 1);
    ASSERT_NE(LandWindow(), nullptr);
    EXPECT_TRUE(MainViewFlags() & ViewFlagGridlines);
    Frame(width / 2, height / 2);
    EXPECT_NE(LandWindow(), nullptr);

    PressLandButton();  // again: the tool goes, the window follows on the next tick
    EXPECT_FALSE(LandToolIsActive());
    EXPECT_FALSE(MainViewFlags() & ViewFlagGridlines);
    Frame(width / 2, height / 2);
    EXPECT_EQ(LandWindow(), nullptr);

    PressLandButton();
    EXPECT_TRUE(MainViewFlags() & ViewFlagGridlines);
    ClickLandWidget(2);  // the close box ends the tool
    EXPECT_EQ(LandWindow(), nullptr);
    EXPECT_FALSE(LandToolIsActive());
    EXPECT_FALSE(MainViewFlags() & ViewFlagGridlines);
    EXPECT_EQ(MainViewGridlinesCount(), 0);
}

TEST_F(LandTool, SizeButtonsStopAtTheEnds) {
    PressLandButton();
    const struct { int widget; int times; uint16_t size; } steps[] = {
        {4, 1, 0}, {4, 1, 0}, {5, 3, 3}, {5, 4, 5},
    };
    for (const auto& s : steps) {
        for (int i = 0; i < s.times; ++i) ClickLandWidget(s.widget);
        EXPECT_EQ(gLandToolSize, s.size) << s.widget << " x" << s.times;
        const uint32_t image = LandWindow()->widgets[3].content;
        EXPECT_EQ(image, 0x5FB4u + s.size);
    }
}

TEST_F(LandTool, DragRaisesAndLowersTheTileUnderThePointer) {
    const int32_t cx = width / 2, cy = height / 2;
    int32_t tx = 0, ty = 0;
    ASSERT_TRUE(LandToolOnCentre(tx, ty));
    EXPECT_EQ(tx, CentreTile * T);
    EXPECT_EQ(ty, CentreTile * T);
    EXPECT_EQ(gMapSelection.part, 4);  // the middle of the tile: the whole tile
    const Money cash = gGameState.park.cash;

    Frame(cx, cy, {MouseLeftDown});
    EXPECT_EQ(gActiveTool.cursor, CursorUpDownArrow);
    Frame(cx, cy - 40);  // 40 px up: two steps of 16, one per frame, 8 px left over
    EXPECT_EQ(Surface(tx, ty).baseHeight, 12);
    Frame(cx, cy - 40);
    EXPECT_EQ(Surface(tx, ty).baseHeight, 16);
    Frame(cx, cy - 40);
    EXPECT_EQ(Surface(tx, ty).baseHeight, 16);
    EXPECT_EQ(gMapSelection.x0, tx);  // the selection stays while dragging
    EXPECT_EQ(gGameState.park.cash, cash - 2 * 200);
    EXPECT_EQ(Surface(tx + T, ty).baseHeight, 8);

    Frame(cx, cy - 8);  // 24 px down from the last step: one step down
    EXPECT_EQ(Surface(tx, ty).baseHeight, 12);
    Frame(cx, cy - 8, {MouseLeftUp});
    EXPECT_EQ(gActiveTool.cursor, CursorLand);
    Frame(cx, cy + 100);  // released: moving does nothing
    EXPECT_EQ(Surface(tx, ty).baseHeight, 12);
}

// A press, a move and a release that all fall between two frames still drag:
// the release comes at another point than the press.
TEST_F(LandTool, APressMoveAndReleaseInOneFrameRaisesTheLand) {
    const int32_t cx = width / 2, cy = height / 2;
    int32_t tx = 0, ty = 0;
    ASSERT_TRUE(LandToolOnCentre(tx, ty));
    gClickPosition = {cx, cy};
    MouseEventPush(MouseLeftDown);
    gClickPosition = {cx, cy - 20};
    MouseEventPush(MouseLeftUp);
    gMousePosition = {cx, cy - 20};
    StandInGame::Frame(31);
    EXPECT_EQ(Surface(tx, ty).baseHeight, 12);
    EXPECT_EQ(gActiveTool.cursor, CursorLand);  // released
    Frame(cx, cy - 60);  // and nothing more after the release
    EXPECT_EQ(Surface(tx, ty).baseHeight, 12);
}

// Land that a tree stands on is refused, and the message names the tree.
TEST_F(LandTool, RaisingUnderATreeNamesTheTree) {
    const int32_t cx = width / 2, cy = height / 2;
    int32_t tx = 0, ty = 0;
    ASSERT_TRUE(LandToolOnCentre(tx, ty));
    for (bool removed = true; removed;) {  // whatever the park built there goes
        removed = false;
        for (MapElement* e = MapGetTileElements(tx, ty); !removed; ++e) {
            if (MapElementTypeOf(*e) != MapElementTypeSurface) {
                MapElementRemove(e);
                removed = true;
            }
            if (removed || MapElementRunEnds(e)) break;
        }
    }
    SmallSceneryPlaceParams tree{(int16_t)tx, (int16_t)ty, 0, 0};
    ASSERT_NE(GameCommandExecute(GameCommandSmallSceneryPlace, GameCommandFlagApply, &tree), GameCommandFailure)
        << gGameCommandErrorText;

    Frame(cx, cy, {MouseLeftDown});
    Frame(cx, cy - 16);
    Frame(cx, cy - 16, {MouseLeftUp});
    EXPECT_EQ(Surface(tx, ty).baseHeight, 8);
    const Window* error = WindowFindByClass(WindowClassError, 0);
    ASSERT_NE(error, nullptr);
    char title[128], text[128];
    ErrorWindowTextsFormat(*error, title, text, sizeof text);
    EXPECT_STREQ(title, "\x0b\x90" "Can't raise land here...");
    EXPECT_STREQ(text, "\x0b\x90" "Tree in the way");
}

TEST_F(LandTool, LargerSizesRaiseASquareAndSizeZeroSmooths) {
    PressLandButton();
    const int32_t cx = width / 2, cy = height / 2;
    gLandToolSize = 3;
    Frame(cx, cy);
    ASSERT_TRUE(gMapSelection.flags & MapSelectionFlagArea);
    EXPECT_EQ(gMapSelection.x1 - gMapSelection.x0, 2 * T);
    EXPECT_EQ(gMapSelection.y1 - gMapSelection.y0, 2 * T);
    EXPECT_EQ(gMapSelection.part, 4);
    const int32_t x0 = gMapSelection.x0, y0 = gMapSelection.y0;
    Frame(cx, cy, {MouseLeftDown});
    Frame(cx, cy - 16);
    Frame(cx, cy - 16, {MouseLeftUp});
    for (int32_t dx = -T; dx <= 3 * T; dx += T)
        for (int32_t dy = -T; dy <= 3 * T; dy += T) {
            const bool inside = dx >= 0 && dx < 3 * T && dy >= 0 && dy < 3 * T;
            EXPECT_EQ(Surface(x0 + dx, y0 + dy).baseHeight, inside ? 12 : 8) << dx << "," << dy;
        }

    // Size 0 smooths: the tile goes up and its neighbours slope up to it.
    gLandToolSize = 0;
    Frame(cx + 200, cy);
    ASSERT_TRUE(gMapSelection.flags & MapSelectionFlagArea);
    const int32_t sx = gMapSelection.x0, sy = gMapSelection.y0;
    EXPECT_EQ(gMapSelection.x1, sx);
    Frame(cx + 200, cy, {MouseLeftDown});
    Frame(cx + 200, cy - 16);
    Frame(cx + 200, cy - 16, {MouseLeftUp});
    EXPECT_EQ(Surface(sx, sy).baseHeight, 12);
    EXPECT_NE(SurfaceSlopeGet(Surface(sx + T, sy)), 0);
}

TEST_F(LandTool, ChosenStylesAreLaidByAPress) {
    PressLandButton();
    ClickLandWidget(6 + 2);   // brown dirt
    ClickLandWidget(12 + 1);  // brick edges
    EXPECT_EQ(gLandWindowTerrain, 2);
    EXPECT_EQ(gLandWindowEdge, 1);
    EXPECT_EQ(LandWindow()->pressedWidgets, (1u << 3) | (1u << 8) | (1u << 13));
    const int32_t cx = width / 2, cy = height / 2;
    Frame(cx, cy);
    const int32_t tx = gMapSelection.x0, ty = gMapSelection.y0;
    Frame(cx, cy, {MouseLeftDown});
    Frame(cx, cy, {MouseLeftUp});
    EXPECT_EQ(SurfaceTerrainGet(Surface(tx, ty)), 2);
    EXPECT_EQ(SurfaceEdgeStyleGet(Surface(tx, ty)), 1);
    EXPECT_EQ(Surface(tx, ty).baseHeight, 8);

    ClickLandWidget(6 + 2);  // chosen again: unchosen
    EXPECT_EQ(gLandWindowTerrain, LandStyleNone);
}

TEST_F(LandTool, SpecialTerrainsNeedTheirScenery) {
    PressLandButton();
    std::memset(gGameState.park.scenerySetAvailable, 0, sizeof gGameState.park.scenerySetAvailable);
    WindowInvalidate(LandWindow());
    Frame(width / 2, height / 2);
    EXPECT_EQ(LandWindow()->widgets[10].type, WidgetEmpty);
    EXPECT_EQ(LandWindow()->widgets[11].type, WidgetEmpty);
    gGameState.park.scenerySetAvailable[112 / 32] |= 1u << (112 % 32);
    WindowInvalidate(LandWindow());  // what a change of the scenery on offer does
    Frame(width / 2, height / 2);
    EXPECT_EQ(LandWindow()->widgets[10].type, WidgetImageButton);
    EXPECT_EQ(LandWindow()->widgets[11].type, WidgetEmpty);
}

}  // namespace
