// Tests of viewports: creation and centring, zoom, rotation, and marking what
// moving sprites and changed tiles cover in each view.
#include <gtest/gtest.h>
#include "engine/FrameExit.h"
#include "engine/Settings.h"
#include "engine/SpriteStore.h"
#include "render/Paint.h"
#include "render/PaintPick.h"
#include "ui/ViewportWindow.h"
#include "tests/ScreenFixture.h"
#include "zpk/ErrorReport.h"
#include <vector>

namespace {
// Each test draws on one 640 x 480 screen; SetUp empties the recorded window events and turns
// gridlines off so a new viewport's flags start at 0, and TearDown puts the global rotation back
// to 0 so a turning test cannot shift the next test's projections.
class ViewportTest : public ::testing::Test {
protected:
    // The expectations below imply dirty blocks 64 pixels wide and 8 high, so the screen holds 10
    // x 60 of them: x 255 falls in column 3 and y 255 in row 31.
    ScreenFixture screen{640, 480};
    void SetUp() override {
        gTestEvents.clear();
        gGameSettings.gridlines = 0;
    }
    void TearDown() override { gViewRotation = 0; }
};

TEST_F(ViewportTest, CreateCentresTheFocusInEachRotation) {
    const struct {
        uint8_t rotation;
        int viewX, viewY;
    } cases[] = {
        // point (1001, 500, 16), view 400 x 200 (200 x 100 at zoom 1)
        {0, -501 - 200, 750 - 16 - 100},
        {1, -1501 - 200, -251 - 16 - 100},
        {2, 501 - 200, -751 - 16 - 100},
        {3, 1501 - 200, 250 - 16 - 100},
    };
    // Rotation 0 projects a point to (y - x, (x + y) / 2 - z), here (500 - 1001, 1501 / 2 - 16) =
    // (-501, 734), and the view's corner sits half a view (200, 100) up and left of that; odd sums
    // round down, so rotation 1's (y - x) / 2 = -501 / 2 gives -251.
    for (const auto& c : cases) {
        // Resetting the windows each round lets every case reuse the same viewport slot, so only
        // two slots are active at the end.
        WindowManagerReset();
        gViewRotation = c.rotation;
        Window* w = TestWindowOpen(11, 0, 10, 40, 200, 100);
        // The last field is the zoom, so at 1 the 200 x 100 window shows 400 x 200 of the view;
        // SpriteIndexNone leaves no sprite followed.
        Viewport* v = ViewportCreate(*w, 10, 40, 200, 100, {SpriteIndexNone, 1001, 500, 16, 1});
        EXPECT_EQ(v->viewWidth, 400);
        EXPECT_EQ(v->viewHeight, 200);
        EXPECT_EQ(v->viewX, c.viewX) << (int)c.rotation;
        EXPECT_EQ(v->viewY, c.viewY) << (int)c.rotation;
        EXPECT_EQ(w->viewTargetX, v->viewX);
        EXPECT_EQ(w->viewTargetY, v->viewY);
        EXPECT_EQ(w->viewport, v);
        EXPECT_EQ(w->followedSprite, SpriteIndexNone);
        EXPECT_EQ(v->flags, 0);
    }
    gGameSettings.gridlines = 1;
    Window* w = TestWindowOpen(27, 0, 10, 40, 200, 100);
    EXPECT_EQ(ViewportCreate(*w, 10, 40, 200, 100, {SpriteIndexNone, 0, 0, 0, 0})->flags, ViewFlagGridlines);
    // The active list ends in a null: the last round's viewport in slot 0, then the gridline one
    // in slot 1.
    EXPECT_EQ(gActiveViewportList[0], &gViewports[0]);
    EXPECT_EQ(gActiveViewportList[1], &gViewports[1]);
    EXPECT_EQ(gActiveViewportList[2], nullptr);
}

TEST_F(ViewportTest, NoFreeSlotTakesTheFatalExit) {
    // Static so the capture-free lambda handed to FrameExitRun can reach it.
    static Window* w;
    w = TestWindowOpen(11, 0, 10, 40, 200, 100);
    for (int i = 0; i < ViewportCount; i++) ViewportCreate(*w, 0, 0, 10, 10, {SpriteIndexNone, 0, 0, 0, 0});
    gErrorReport = ErrorReport{};
    // FrameExitRun gives false when the call leaves by the fatal exit instead of returning; the
    // report was cleared first, so its first word can only come from this failure.
    const bool finished =
        FrameExitRun([] { ViewportCreate(*w, 0, 0, 10, 10, {SpriteIndexNone, 0, 0, 0, 0}); });
    EXPECT_FALSE(finished);
    EXPECT_EQ(gErrorReport.words[0], ViewportFatalNoSlot);
    w->viewport = nullptr;
}

TEST_F(ViewportTest, ZoomKeepsTheCentre) {
    Window* w = TestWindowOpen(11, 0, 0, 0, 200, 100);
    Viewport* v = ViewportCreate(*w, 0, 0, 200, 100, {SpriteIndexNone, 1000, 1000, 0, 0});
    // The view's centre in view units, which each zoom step must keep fixed.
    const int cx = w->viewTargetX + v->viewWidth / 2, cy = w->viewTargetY + v->viewHeight / 2;
    ViewportZoomIn(*w);  // already at 0
    EXPECT_EQ(v->zoom, 0);
    // Zooming out stops at 2: 200 pixels at 4 view units each give 800.
    for (int i = 0; i < 3; i++) ViewportZoomOut(*w);
    EXPECT_EQ(v->zoom, 2);
    EXPECT_EQ(v->viewWidth, 800);
    EXPECT_EQ(w->viewTargetX + v->viewWidth / 2, cx);
    EXPECT_EQ(w->viewTargetY + v->viewHeight / 2, cy);
    ViewportZoomIn(*w);
    EXPECT_EQ(v->zoom, 1);
    EXPECT_EQ(v->viewHeight, 200);
    EXPECT_EQ(w->viewTargetX + v->viewWidth / 2, cx);
}

TEST_F(ViewportTest, RotateTurnsAroundTheViewCentreAndTellsEveryWindow) {
    // A full-screen back window of class 0 owns the viewport; the small class-11 window opened
    // afterwards has none but must still get the rotation event.
    Window* w = TestWindowOpen(0, WindowFlagStickToBack, 0, 0, 640, 480);
    Viewport* v = ViewportCreate(*w, 0, 0, 640, 480, {SpriteIndexNone, 2000, 1500, 0, 0});
    TestWindowOpen(11, 0, 10, 40, 50, 50);
    gTestEvents.clear();
    // The map point at height 0 under the view's centre; after turning, that point must project to
    // the centre again.
    const MapPointZ centre = ViewPositionToMap(v->viewX + 320, v->viewY + 240, 0);
    // Turning by -1 from rotation 0 wraps to 3.
    ViewportRotate(*WindowFindByClass(0, 0), -1);
    EXPECT_EQ(gViewRotation, 3);
    const ViewPoint p = ViewProject(centre.x, centre.y, centre.z, 3);
    EXPECT_EQ(v->viewX, p.x - 320);
    EXPECT_EQ(v->viewY, p.y - 240);
    EXPECT_EQ(WindowFindByClass(0, 0)->viewTargetX, v->viewX);
    // Both windows get the event, the later-opened class 11 first.
    const std::vector<std::pair<uint8_t, uint8_t>> rotated = {{11, WindowEventViewRotated}, {0, WindowEventViewRotated}};
    EXPECT_EQ(gTestEvents, rotated);
    // The whole screen is marked: 10 columns by 60 rows.
    EXPECT_EQ(screen.DirtyCount(), 10 * 60);
}

// A move marks both boxes as one when they overlap, each on its own when
// not, and nothing when neither shows in the one view (zoom 0, 256 x 256 at
// the screen's corner) or that view is zoomed out past 1.
TEST_F(ViewportTest, MoveMarksWhatTheSpriteCoveredAndCovers) {
    Window* a = TestWindowOpen(11, 0, 0, 0, 256, 256);
    Viewport* v = ViewportCreate(*a, 0, 0, 256, 256, {SpriteIndexNone, 0, 0, 0, 0});
    // With the corner at (0, 0) view units equal screen pixels at zoom 0, so a box's coordinates
    // name its blocks directly.
    v->viewX = 0, v->viewY = 0;
    constexpr int16_t Null = SpriteLocationNull;
    const struct {
        const char* name;
        SpriteBox before, after;
        uint8_t zoom;
        std::vector<std::pair<int, int>> blocks;  // (column, row)
    } cases[] = {
        {"left of the view", {-40, 10, -30, 30}, {-38, 10, -28, 30}, 0, {}},
        {"touching its left edge from outside", {-12, 10, -2, 30}, {-10, 10, 0, 30}, 0, {}},
        {"stepping into it", {-11, 10, -1, 30}, {-9, 10, 1, 30}, 0, {{0, 1}, {0, 2}, {0, 3}}},
        {"stepping in from below", {100, 256, 110, 270}, {100, 255, 110, 269}, 0, {{1, 31}}},
        {"appearing", {Null, 0, 0, 0}, {100, 16, 110, 30}, 0, {{1, 2}, {1, 3}}},
        {"vanishing", {100, 16, 110, 30}, {Null, 0, 0, 0}, 0, {{1, 2}, {1, 3}}},
        {"jumping far", {10, 0, 20, 8}, {200, 240, 210, 248}, 0, {{0, 0}, {3, 30}}},
        {"touching its right edge from outside", {256, 10, 266, 30}, {257, 10, 267, 30}, 0, {}},
        {"touching its top edge from outside", {100, -21, 110, -1}, {100, -20, 110, 0}, 0, {}},
        {"stepping in from the right", {256, 10, 266, 30}, {255, 10, 265, 30}, 0, {{3, 1}, {3, 2}, {3, 3}}},
        {"in a view at zoom 1", {100, 16, 110, 30}, {102, 17, 112, 31}, 1, {{0, 1}}},
        {"in a view at zoom 2", {100, 16, 110, 30}, {102, 17, 112, 31}, 2, {}},
    };
    // Boxes are half-open: a right or bottom of 0 and a left or top of 256 miss the view, while 1
    // and 255 reach it. At zoom 1 the joined box (100..112, 16..31) halves to (50..56, 8..15), all
    // in column 0, row 1.
    for (const auto& c : cases) {
        v->zoom = c.zoom;
        // Cleared every case so the count covers this move only.
        std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
        Sprite s{};
        s.boxLeft = c.after.left, s.boxTop = c.after.top, s.boxRight = c.after.right, s.boxBottom = c.after.bottom;
        SpriteInvalidateMoved(s, c.before);
        for (const auto& [column, row] : c.blocks) EXPECT_TRUE(screen.Dirty(column, row)) << c.name << " " << column << "," << row;
        // Matching the count to the list also proves no block outside it was marked.
        EXPECT_EQ(screen.DirtyCount(), static_cast<int>(c.blocks.size())) << c.name;
    }
    v->width = 0;
    a->viewport = nullptr;
    ViewportListRebuild();
}

TEST_F(ViewportTest, SpriteAndTileInvalidationMapToEachView) {
    // Two views of the same place: one at zoom 0 on the left, one at zoom 2 on the right.
    Window* a = TestWindowOpen(11, 0, 0, 0, 256, 256);
    Viewport* va = ViewportCreate(*a, 0, 0, 256, 256, {SpriteIndexNone, 0, 0, 0, 0});
    Window* b = TestWindowOpen(27, 0, 320, 0, 256, 256);
    // This window starts at x 320, screen column 5, and the last field gives it zoom 2.
    Viewport* vb = ViewportCreate(*b, 320, 0, 256, 256, {SpriteIndexNone, 0, 0, 0, 2});
    va->viewX = 0, va->viewY = 0;
    vb->viewX = 0, vb->viewY = 0;
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);

    Sprite s{};
    s.boxLeft = 100, s.boxTop = 16, s.boxRight = 110, s.boxBottom = 30;
    SpriteInvalidate(s);  // the zoom-2 view is not touched
    // The box (100..110, 16..30) covers column 1, rows 2 and 3, in the zoom-0 view only.
    EXPECT_EQ(screen.DirtyCount(), 2);
    EXPECT_TRUE(screen.Dirty(1, 2) && screen.Dirty(1, 3));
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    s.boxLeft = SpriteLocationNull;
    SpriteInvalidate(s);
    EXPECT_EQ(screen.DirtyCount(), 0);

    // Tile (0, 0): centre projects to (0, 16): view rect (-32, -16)-(32, 48); only x >= 0 is in the views.
    MapInvalidateTile(0, 0, 0, 0);
    EXPECT_TRUE(screen.Dirty(0, 0) && screen.Dirty(0, 5));
    EXPECT_FALSE(screen.Dirty(0, 6));
    EXPECT_TRUE(screen.Dirty(5, 0));  // zoom 2: (0..8) x (0..12) at 320
    EXPECT_TRUE(screen.Dirty(5, 1));
    // Six rows of column 0 for the zoom-0 view (y 0 to 47) and two rows of column 5 for the zoom-2
    // view.
    EXPECT_EQ(screen.DirtyCount(), 6 + 2);
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    // This variant marks only zoom-0 views, so column 5 stays clean.
    MapInvalidateTileZoom0(0, 0, 0, 0);
    EXPECT_EQ(screen.DirtyCount(), 6);
    va->width = vb->width = 0;
    a->viewport = b->viewport = nullptr;
    ViewportListRebuild();
}
}  // namespace
