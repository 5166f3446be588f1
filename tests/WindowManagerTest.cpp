// Tests of the window manager: stacking and raising, eviction, placement,
// closing, finding windows and widgets at a point, invalidation, ticks.
#include <gtest/gtest.h>
#include "tests/ScreenFixture.h"
#include "ui/ViewportWindow.h"
#include <vector>

namespace {
// Short names for the three flags that the case tables below use to open back, front and
// no-auto-close windows.
constexpr uint16_t Back = WindowFlagStickToBack;
constexpr uint16_t Front = WindowFlagStickToFront;
constexpr uint16_t Keep = WindowFlagNoAutoClose;

std::vector<int> Classes() {
    std::vector<int> out;
    // Walks the slots from gWindows up to gWindowNextSlot, which is back to front, and encodes
    // each window as class × 100 + number: class 11 with number 0 gives 1100, and class 0 gives 0.
    for (Window* w = gWindows; w < gWindowNextSlot; w++) out.push_back(w->windowClass * 100 + w->number);
    return out;
}

class WindowManagerTest : public ::testing::Test {
protected:
    ScreenFixture screen{640, 480};
    // Clears the events recorded by the test event handler, so each test starts with only the
    // events it causes itself.
    void SetUp() override { gTestEvents.clear(); }
};

// One window to open in a case table: its class and its stacking flags.
struct OpenStep {
    uint8_t cls;
    uint16_t flags;
};

// Trace of the first case: back window 0 takes slot 0 and front window 1 is appended; ordinary 11
// goes in below the front run; front 5 is appended; ordinary 27 goes below 1, giving 0, 1100,
// 2700, 100, 500.
TEST_F(WindowManagerTest, LayersKeepBackOrdinaryFront) {
    const struct {
        const char* name;
        std::vector<OpenStep> opens;
        std::vector<int> order;  // class x 100 + number, back to front
    } cases[] = {
        {"ordinary goes below the front run",
         {{0, Back}, {1, Front}, {11, 0}, {5, Front}, {27, 0}},
         {0, 1100, 2700, 100, 500}},
        {"a second back window goes above the first",
         {{0, Back}, {11, 0}, {1, Front}, {30, Back}},
         {0, 3000, 1100, 100}},
        {"back window into an empty array takes slot 0",
         {{11, 0}, {0, Back}},
         {0, 1100}},
        {"front windows stack in opening order",
         {{5, Front}, {6, Front}, {11, 0}},
         {1100, 500, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowManagerReset();
        // Every window gets the same geometry, so only the flags decide where it lands; ASSERT
        // ends the case as soon as an open is refused.
        for (const OpenStep& s : c.opens) ASSERT_NE(TestWindowOpen(s.cls, s.flags, 10, 40, 50, 50), nullptr);
        EXPECT_EQ(Classes(), c.order);
    }
}

// Raising ordinary 11 lifts it above 27 but keeps it under the front run of 1 and 5. Raising the
// back window or a front window leaves the order as it was.
TEST_F(WindowManagerTest, RaiseStopsBelowTheFrontRunAndLeavesStickWindows) {
    TestWindowOpen(0, Back, 0, 0, 640, 480);
    TestWindowOpen(1, Front, 0, 0, 640, 30);
    TestWindowOpen(11, 0, 10, 40, 50, 50);
    TestWindowOpen(27, 0, 10, 40, 50, 50);
    TestWindowOpen(5, Front, 10, 40, 50, 20);
    WindowBringToFront(*WindowFindByClass(11, 0));
    EXPECT_EQ(Classes(), (std::vector<int>{0, 2700, 1100, 100, 500}));
    WindowBringToFront(*WindowFindByClass(0, 0));
    WindowBringToFront(*WindowFindByClass(1, 0));
    EXPECT_EQ(Classes(), (std::vector<int>{0, 2700, 1100, 100, 500}));
}

TEST_F(WindowManagerTest, RaisedByClassFlashesAndAWindowFarLeftComesBack) {
    // The window spans x -190 to 10, so only 10 px of it show.
    Window* w = TestWindowOpen(11, 0, -190, 40, 200, 50);
    w->viewport = &gViewports[0];
    gViewports[0].screenX = -185;
    TestWindowOpen(27, 0, 10, 40, 50, 50);
    WindowFlashSet(*WindowFindByClass(11, 0), 0);
    Window* raised = WindowBringToFrontByClass(11, 0);
    ASSERT_NE(raised, nullptr);
    // With no front windows open, the raised window ends up in the last used slot.
    EXPECT_EQ(raised, gWindowNextSlot - 1);
    EXPECT_EQ(WindowFlashCountdown(*raised), 3);
    // The window moves right by 10 px, from -190 to -180, so that -180 + 200 leaves 20 px visible;
    // the viewport shifts by the same 10 px, from -185 to -175.
    EXPECT_EQ(raised->x, -180);  // 20 px show again
    EXPECT_EQ(gViewports[0].screenX, -175);
    // A class with no open window gives null.
    EXPECT_EQ(WindowBringToFrontByClass(12, 0), nullptr);
    // Clears the window's pointer into the shared gViewports slot that the test borrowed.
    raised->viewport = nullptr;
}

// Eleven windows fill the array; opening class 27 must then close the backmost window that has
// neither a stick flag nor Keep, or else be refused.
TEST_F(WindowManagerTest, EvictionClosesTheBackmostOrdinaryWindowOrRefuses) {
    const struct {
        const char* name;
        std::vector<OpenStep> full;  // eleven windows
        bool opens;
        int closedClass;  // -1: none
    } cases[] = {
        {"backmost ordinary goes",
         {{0, Back}, {1, Front}, {2, Front}, {13, Keep}, {11, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}, {20, 0}},
         true, 11},
        {"no-auto-close and stick windows are skipped",
         {{13, Keep}, {0, Back}, {1, Front}, {2, Front}, {5, Front}, {6, Front}, {12, Front}, {24, Keep}, {25, Keep},
          {38, 0}, {30, Keep}},
         true, 38},
        {"nothing can go: the new window is refused",
         {{0, Back}, {1, Front}, {2, Front}, {5, Front}, {6, Front}, {12, Front}, {13, Keep}, {24, Keep}, {25, Keep},
          {30, Keep}, {38, Keep}},
         false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowManagerReset();
        gTestEvents.clear();
        for (const OpenStep& s : c.full) ASSERT_NE(TestWindowOpen(s.cls, s.flags, 10, 40, 50, 50), nullptr);
        // Checks that the eleven windows really fill WindowCount slots before the extra open.
        ASSERT_EQ(gWindowNextSlot - gWindows, WindowCount);
        Window* w = TestWindowOpen(27, 0, 10, 40, 50, 50);
        EXPECT_EQ(w != nullptr, c.opens);
        // The array stays full in every case: one window closes and one opens, or nothing changes.
        EXPECT_EQ(gWindowNextSlot - gWindows, WindowCount);
        int closed = -1;
        // Keeps the class of the last window that received a close event; -1 means none was
        // closed.
        for (auto& e : gTestEvents)
            if (e.second == WindowEventClose) closed = e.first;
        EXPECT_EQ(closed, c.closedClass);
        EXPECT_EQ(WindowFindByClass(27, 0) != nullptr, c.opens);
    }
}

TEST_F(WindowManagerTest, AutomaticPlacement) {
    struct Existing {
        int x, y, w, h;
        uint16_t flags;
    };
    const struct {
        const char* name;
        std::vector<Existing> open;
        int w, h;
        int x, y;
    } cases[] = {
        {"empty screen: top left", {}, 100, 100, 0, 32},
        {"back windows do not count", {{0, 0, 640, 480, Back}}, 100, 100, 0, 32},
        {"second corner: bottom left", {{0, 32, 200, 200, 0}}, 100, 100, 0, 344},
        {"corners taken: right of a window", {{0, 32, 200, 448, 0}, {440, 32, 200, 448, 0}}, 100, 100, 202, 32},
        {"loose fit below a window", {{0, 30, 640, 400, 0}}, 100, 100, 0, 432},
        {"nowhere: cascade from the corner", {{0, 32, 300, 448, 0}, {340, 32, 300, 448, 0}}, 100, 100, 5, 37},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowManagerReset();
        // Each existing window gets its own class, counting up from 8, so the windows stay
        // distinct.
        uint8_t cls = 8;
        for (const Existing& e : c.open) TestWindowOpen(cls++, e.flags, e.x, e.y, e.w, e.h);
        // Class 31 is not used by any existing window in the table.
        Window* w = WindowCreateAutoPlaced((int16_t)c.w, (int16_t)c.h, 31, RecordingEvent, SolidPaint);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->x, c.x);
        EXPECT_EQ(w->y, c.y);
    }
}

TEST_F(WindowManagerTest, CloseSendsCloseFreesTheViewportAndMarksTheArea) {
    Window* w = TestWindowOpen(11, 0, 64, 80, 64, 16);
    ViewportCreate(*w, 64, 80, 64, 16, ViewportFocus{SpriteIndexNone, 0, 0, 0, 0});
    EXPECT_NE(gActiveViewportList[0], nullptr);
    // Clears the dirty grid so only the close's own invalidation is counted.
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    WindowCloseByClass(11, 0);
    EXPECT_EQ(gWindowNextSlot, gWindows);
    EXPECT_EQ(gViewports[0].width, 0);
    EXPECT_EQ(gActiveViewportList[0], nullptr);
    ASSERT_EQ(gTestEvents.size(), 1u);
    EXPECT_EQ(gTestEvents[0].second, WindowEventClose);
    // The window at 64,80, 64 × 16 in size, marks exactly two grid cells: column 1, rows 10 and
    // 11.
    EXPECT_TRUE(screen.Dirty(1, 10));
    EXPECT_TRUE(screen.Dirty(1, 11));
    EXPECT_EQ(screen.DirtyCount(), 2);
}

TEST_F(WindowManagerTest, CloseByClassWithAnyNumberClosesAll) {
    // Three windows of class 11 get numbers 1, 2 and 3.
    for (uint16_t n = 1; n <= 3; n++) TestWindowOpen(11, 0, 10, 40, 50, 50)->number = n;
    TestWindowOpen(27, 0, 10, 40, 50, 50);
    WindowCloseByClass(11, 2);
    EXPECT_EQ(Classes(), (std::vector<int>{1101, 1103, 2700}));
    // WindowClassAnyNumber makes the number be ignored, so every class 11 window closes and class
    // 27 stays.
    WindowCloseByClass(11 | WindowClassAnyNumber, 0);
    EXPECT_EQ(Classes(), (std::vector<int>{2700}));
}

// The front window at the point has NoBackground and no widgets, so the search passes through it
// to class 11; the window found also receives an update event.
TEST_F(WindowManagerTest, FindAtPointTakesTheFrontWindowAndSendsItUpdate) {
    TestWindowOpen(0, Back, 0, 0, 640, 480);
    TestWindowOpen(11, 0, 100, 100, 100, 100);
    TestWindowOpen(5, Front | WindowFlagNoBackground, 100, 100, 50, 50);  // no widgets: transparent to the pointer
    gTestEvents.clear();
    EXPECT_EQ(WindowFindAtPoint(120, 120)->windowClass, 11);
    EXPECT_EQ(gTestEvents.back(), (std::pair<uint8_t, uint8_t>{11, WindowEventUpdate}));
    // Class 11 covers x 100 to 199; at x 200 the point falls through to the back window.
    EXPECT_EQ(WindowFindAtPoint(200, 120)->windowClass, 0);  // right edge is outside
    WindowManagerReset();
    EXPECT_EQ(WindowFindAtPoint(10, 10), nullptr);
}

TEST_F(WindowManagerTest, WidgetAtPointKeepsTheLastAndSkipsDisabled) {
    // The frame covers 0..99 of the window. A later widget overlaps an earlier one: widget 2 spans
    // 40..50 and widget 1 spans 10..50.
    static const Widget widgets[] = {
        {WidgetFrame, 0, 0, 99, 0, 99, 0, 0},
        {WidgetDropdownBox, 0, 10, 50, 10, 20, 0, 0},
        {WidgetTextButton, 0, 40, 50, 10, 20, 0, 0},
        {WidgetTextButton, 0, 60, 70, 10, 20, 0, 0},
        {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
    };
    Window* w = TestWindowOpen(11, 0, 100, 100, 100, 100);
    w->widgets = widgets;
    EXPECT_EQ(WindowFindWidgetAtPoint(*w, 115, 115), 2);  // the drop-down box gives its button
    // At window offset 45,15 both widget 1 and widget 2 match; the later one, 2, is kept.
    EXPECT_EQ(WindowFindWidgetAtPoint(*w, 145, 115), 2);
    EXPECT_EQ(WindowFindWidgetAtPoint(*w, 170, 120), 3);  // inclusive right and bottom
    w->disabledWidgets = 1u << 3;
    // With bit 3 disabled, offset 65,15 matches only the frame, so the result is 0.
    EXPECT_EQ(WindowFindWidgetAtPoint(*w, 165, 115), 0);
    // A point outside every widget gives -1.
    EXPECT_EQ(WindowFindWidgetAtPoint(*w, 300, 300), -1);
}

TEST_F(WindowManagerTest, InvalidateByClassWidgetAndDisabledMask) {
    static const Widget widgets[] = {
        {WidgetFrame, 0, 0, 199, 0, 99, 0, 0},
        {WidgetTextButton, 0, 70, 80, 20, 30, 0, 0},
        {WidgetTextButton, 0, -2, 10, 0, 10, 0, 0},
        {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
    };
    // The window sits at 0,0, so widget coordinates are screen coordinates.
    Window* w = TestWindowOpen(11, 0, 0, 0, 200, 100);
    w->widgets = widgets;
    w->number = 4;
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    // Widget 1 ends at 80,30 inclusive, and the marked area runs one pixel further, to 81 × 31,
    // which covers column 1, rows 2 and 3.
    WindowInvalidateByClass(11 | WindowClassWidget, 4, 1);  // 70..81 x 20..31
    EXPECT_EQ(screen.DirtyCount(), 2);
    EXPECT_TRUE(screen.Dirty(1, 2) && screen.Dirty(1, 3));
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    WindowInvalidateByClass(11 | WindowClassWidget, 4, 2);  // left -2: skipped
    // Number 5 does not match the window's number 4, so nothing is marked.
    WindowInvalidateByClass(11, 5);
    EXPECT_EQ(screen.DirtyCount(), 0);
    WindowInvalidateByClass(11 | WindowClassWhole, 5);
    // WindowClassWhole ignores the number. The 200 × 100 window covers 4 columns and 13 rows of
    // cells.
    EXPECT_EQ(screen.DirtyCount(), 4 * 13);
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    // Changing the mask redraws widget 1, whose bit changed: two cells.
    WindowSetDisabledWidgets(*w, 1u << 1);
    EXPECT_EQ(screen.DirtyCount(), 2);
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    // Setting the same mask again changes no bit, so nothing is marked.
    WindowSetDisabledWidgets(*w, 1u << 1);
    EXPECT_EQ(screen.DirtyCount(), 0);
}

TEST_F(WindowManagerTest, KeepOnScreenStacksWindowsWhoseCornerLeftTheScreen) {
    // Class 11 runs past the right edge (632 + 100 > 640) and class 28 runs past the bottom (472 +
    // 100 > 480); class 27 and the back window fit.
    TestWindowOpen(0, Back, 0, 30, 640, 416);
    Window* a = TestWindowOpen(11, 0, 632, 40, 100, 100);
    TestWindowOpen(27, 0, 100, 100, 100, 100);
    TestWindowOpen(28, 0, 100, 472, 100, 100);
    WindowsKeepOnScreen();
    a = WindowFindByClass(11, 0);
    // The windows that get moved cascade 8 px apart: the first lands at 8,38, the next at 16,46.
    // Windows that fit keep their place.
    EXPECT_EQ(a->x, 8);
    EXPECT_EQ(a->y, 38);
    EXPECT_EQ(WindowFindByClass(27, 0)->x, 100);
    EXPECT_EQ(WindowFindByClass(28, 0)->x, 16);
    EXPECT_EQ(WindowFindByClass(28, 0)->y, 46);
    EXPECT_EQ(WindowFindByClass(0, 0)->y, 30);
}

TEST_F(WindowManagerTest, TickAndPeriodicGoFrontToBack) {
    TestWindowOpen(0, Back, 0, 0, 640, 480);
    TestWindowOpen(11, 0, 10, 40, 50, 50);
    TestWindowOpen(1, Front, 0, 0, 640, 30);
    gTestEvents.clear();
    // Ticks go from the frontmost slot back: 1, 11, 0.
    WindowTickAll();
    const std::vector<std::pair<uint8_t, uint8_t>> ticks = {{1, WindowEventTick}, {11, WindowEventTick}, {0, WindowEventTick}};
    EXPECT_EQ(gTestEvents, ticks);
    // One WindowTickAll call advances the widget animation counter by one.
    EXPECT_EQ(gWidgetAnimationCounter, 1);
}

TEST_F(WindowManagerTest, DrawTargetClipMovesTheOrigin) {
    DrawTarget out;
    // A request 100 wide at x 600 is cut to the 40 columns left on a 640-wide screen. The origin
    // fields become 0, and bits point at row 10, column 600.
    ASSERT_TRUE(DrawTargetClip(gScreenDrawTarget, 600, 100, 10, 20, out));
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 0);
    EXPECT_EQ(out.width, 40);
    EXPECT_EQ(out.height, 20);
    EXPECT_EQ(out.bits, screen.pixels.data() + 10 * 640 + 600);
    // lineSkip is 640 − 40 = 600, the part of each screen row outside the clipped area.
    EXPECT_EQ(out.lineSkip, 600);
    // A request starting at x 700 lies wholly off the screen, so the call returns false.
    EXPECT_FALSE(DrawTargetClip(gScreenDrawTarget, 700, 10, 0, 10, out));
}
}  // namespace
