// Scroll views: thumbs, parts under the pointer, stepping, paging, dragging,
// content sizes and the content paint.
#include "ScreenFixture.h"
#include "ui/Widget.h"
#include <gtest/gtest.h>

namespace {
// The content width and height given for each scroll area, read by ScrollEvents when it answers a
// size query for the area index in args.value.
int32_t gSizes[WindowScrollAreaCount][2];
std::vector<WindowEventArgs> gScrollEvents;
std::vector<uint8_t> gScrollEventKinds;
struct ContentPaint {
    int scrollIndex;
    int16_t x, y;
    uint16_t width, height;
};
std::vector<ContentPaint> gContentPaints;

// Size queries are answered from gSizes and not recorded; every other event is stored with its
// arguments and its kind, at the same index in both lists.
int32_t ScrollEvents(Window&, uint8_t event, WindowEventArgs& args) {
    if (event == WindowEventGetScrollSize) {
        args.width = gSizes[args.value][0];
        args.height = gSizes[args.value][1];
        return 0;
    }
    gScrollEvents.push_back(args);
    gScrollEventKinds.push_back(event);
    return 0;
}

// Calls without a target or with a negative scroll index are not recorded.
void ContentPaintRecord(Window&, const DrawTarget* t, int scrollIndex) {
    if (t && scrollIndex >= 0) gContentPaints.push_back({scrollIndex, t->x, t->y, t->width, t->height});
}

// A frame widget and two scroll views; the init test expects content 3 to give both bars and
// content 2 only a vertical bar, with the views in areas 0 and 1.
Widget gScrollWidgets[] = {
    {WidgetFrame, 1, 0, 199, 0, 99, WidgetContentNone, WidgetTooltipNone},
    {WidgetScrollView, 1, 0, 100, 0, 60, 3, WidgetTooltipNone},
    {WidgetScrollView, 1, 110, 190, 0, 60, 2, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

struct ScrollFixture : ::testing::Test, ScreenFixture {
    Window* w;
    // Window at (10,20), 200 by 100; area 0's content is larger than its view, while area 1's
    // content is 0 wide and 30 high, which fits.
    ScrollFixture() : ScreenFixture(320, 200) {
        gSizes[0][0] = 200;
        gSizes[0][1] = 100;
        gSizes[1][0] = 0;
        gSizes[1][1] = 30;
        gScrollEvents.clear();
        gScrollEventKinds.clear();
        gContentPaints.clear();
        w = WindowCreate(10, 20, 200, 100, 11, ScrollEvents, ContentPaintRecord);
        w->widgets = gScrollWidgets;
        WindowInitScrollWidgets(*w);
    }
    ScrollArea& A(int n = 0) { return w->scrollAreas[n]; }
};
}  // namespace

TEST(ScrollThumbs, PositionsAndSizesAsATable) {
    struct Case {
        int16_t right;
        uint16_t content, offset;
        bool both;
        uint16_t start, end;
    };
    // For these cases the thumb's track runs from 11 to right - 11, 10 pixels shorter when a
    // vertical bar is also present; content no larger than the view fills the track, as 11..89 for
    // right 100, and a track of less than one pixel, as at right 21, leaves the thumb at 0..0.
    const Case cases[] = {
        {100, 200, 0, false, 11, 49},
        {100, 200, 50, false, 30, 69},
        {100, 50, 0, false, 11, 89},   // content shorter than the view: the whole track
        {100, 0, 0, false, 11, 89},    // no content: no division
        {100, 200, 0, true, 11, 40},
        {22, 10, 0, false, 11, 11},    // a one-pixel track
        {21, 10, 0, false, 0, 0},      // no room for a thumb
        {30, 500, 0, true, 0, 0},
        {5, 500, 0, false, 0, 0},
    };
    for (const Case& k : cases) {
        Widget list[] = {{WidgetScrollView, 0, 0, k.right, 0, 200, 3, 0}, {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0}};
        Window w{};
        w.widgets = list;
        ScrollArea& a = w.scrollAreas[0];
        a.flags = ScrollFlagHorizontal | (k.both ? ScrollFlagVertical : 0);
        a.contentWidth = k.content;
        a.horizontalOffset = k.offset;
        a.contentHeight = 10;
        WindowUpdateScrollThumbs(w, 0, 0);
        EXPECT_EQ(a.horizontalThumbStart, k.start) << k.right << " " << k.content << " " << k.offset;
        EXPECT_EQ(a.horizontalThumbEnd, k.end) << k.right << " " << k.content << " " << k.offset;
    }
}

// A 16-pixel view leaves no room for a thumb, so dragging and drawing must run with the thumb at 0
// and the offset unchanged.
TEST(ScrollThumbs, TinyViewsDrawNoThumbAndNeverDivideByZero) {
    ScreenFixture screen(64, 64);
    Widget list[] = {{WidgetScrollView, 1, 0, 15, 0, 15, 3, 0}, {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0}};
    gSizes[0][0] = gSizes[0][1] = 1000;
    Window* w = WindowCreate(0, 0, 16, 16, 11, ScrollEvents, nullptr);
    w->widgets = list;
    WindowInitScrollWidgets(*w);
    EXPECT_EQ(w->scrollAreas[0].horizontalThumbEnd, 0);
    WindowScrollThumbDrag(*w, 0, 0, 5, 5);
    WindowScrollDrag(*w, 0, 0, 5, 5);
    EXPECT_EQ(w->scrollAreas[0].horizontalOffset, 0);
    WindowDrawWidgets(*w, gScreenDrawTarget);
    // The widget list is a local array, so the window is left without a pointer to it.
    w->widgets = nullptr;
}

TEST_F(ScrollFixture, InitReadsSizesSetsBarsAndThumbs) {
    EXPECT_EQ(A().flags, ScrollFlagHorizontal | ScrollFlagVertical);
    EXPECT_EQ(A().contentWidth, 200);
    EXPECT_EQ(A().verticalThumbStart, 11);
    EXPECT_EQ(A().verticalThumbEnd, 24);
    EXPECT_EQ(A(1).flags, ScrollFlagVertical);
    EXPECT_EQ(A(1).contentHeight, 30);
    EXPECT_EQ(WindowScrollAreaOf(*w, 2), 1);
    EXPECT_EQ(WindowScrollAreaOf(*w, 0), -1);
    // 88 pixels of the 200-wide content show, so the largest offset is 200 - 88 = 112; area 1's
    // 30-high content fits, so its largest offset is 0.
    EXPECT_EQ(ScrollVisibleWidth(*w, 0, 1), 88);
    EXPECT_EQ(ScrollMaxOffsetX(*w, 0, 1), 112);
    EXPECT_EQ(ScrollMaxOffsetY(*w, 1, 2), 0);
}

TEST_F(ScrollFixture, PartsUnderThePointerAsATable) {
    struct Case {
        int x, y, part;
    };
    // Points are in screen coordinates; the first view covers x 10 to 110 and y 20 to 80, so the
    // horizontal bar's thumb at 21..50 is 11..40 within the widget, and (10,21) falls on the
    // border left of the content.
    const Case cases[] = {
        {15, 75, ScrollPartLeftArrow},       {21, 75, ScrollPartHorizontalThumb}, {50, 75, ScrollPartHorizontalThumb},
        {51, 75, ScrollPartRightTrough},     {89, 75, ScrollPartRightArrow},     {98, 75, ScrollPartRightArrow},
        {99, 75, ScrollPartNone},            {105, 25, ScrollPartUpArrow},       {105, 31, ScrollPartVerticalThumb},
        {105, 45, ScrollPartDownTrough},     {105, 59, ScrollPartDownArrow},     {105, 68, ScrollPartDownArrow},
        {10, 21, ScrollPartNone},            {11, 21, ScrollPartContent},
    };
    for (const Case& k : cases) EXPECT_EQ(WindowScrollGetPart(*w, 1, k.x, k.y).part, k.part) << k.x << "," << k.y;
    WindowScrollTo(*w, 1, 0, 30, 7);
    // After scrolling to 30, the thumb starts at 30*68/200 = 10, plus 11, which is x 21 in the
    // widget and 31 on screen.
    EXPECT_EQ(WindowScrollGetPart(*w, 1, 30, 75).part, ScrollPartLeftTrough);  // thumb from 10 + 21
    EXPECT_EQ(WindowScrollGetPart(*w, 1, 31, 75).part, ScrollPartHorizontalThumb);
    // Content coordinates are the point within the view, less the 1-pixel border, plus the
    // offsets: 11 - 1 + 30 = 40 and 11 - 1 + 7 = 17.
    const ScrollHit hit = WindowScrollGetPart(*w, 1, 21, 31);
    EXPECT_EQ(hit.part, ScrollPartContent);
    EXPECT_EQ(hit.scrollArea, 0);
    EXPECT_EQ(hit.x, 40);
    EXPECT_EQ(hit.y, 17);
    // Widget 0 is the frame and has no scroll area.
    EXPECT_EQ(WindowScrollGetPart(*w, 0, 21, 31).scrollArea, -1);
}

TEST_F(ScrollFixture, ArrowsStepTroughsPageThumbsDragAllClamped) {
    // At offset 0 the left arrow cannot move, but the held flag is still set.
    WindowScrollPartAct(*w, 1, 0, ScrollPartLeftArrow);
    EXPECT_EQ(A().horizontalOffset, 0);
    EXPECT_TRUE(A().flags & ScrollFlagLeftHeld);
    WindowScrollPartAct(*w, 1, 0, ScrollPartRightArrow);
    WindowScrollPartRepeat(*w, 1, 0, ScrollPartRightArrow);
    // One act and one repeat each step by 2.
    EXPECT_EQ(A().horizontalOffset, 4);
    WindowScrollPartRepeat(*w, 1, 0, ScrollPartRightTrough);  // troughs do not repeat
    EXPECT_EQ(A().horizontalOffset, 4);
    WindowScrollPartAct(*w, 1, 0, ScrollPartRightTrough);
    // A trough pages by the 88 visible pixels: 4 + 88 = 92, and the next page is clamped to 112.
    EXPECT_EQ(A().horizontalOffset, 92);
    WindowScrollPartAct(*w, 1, 0, ScrollPartRightTrough);
    EXPECT_EQ(A().horizontalOffset, 112);
    EXPECT_EQ(A().horizontalThumbEnd, 78);  // (112 + 87) * 68 / 200 + 11
    WindowScrollRelease(*w, 1, 0);
    EXPECT_EQ(A().flags & ScrollFlagsHeld, 0);

    WindowScrollTo(*w, 1, 0, 0, 0);
    WindowScrollPartAct(*w, 1, 0, ScrollPartHorizontalThumb);
    WindowScrollThumbDrag(*w, 1, 0, 10, 40);  // only the held thumb's axis moves
    EXPECT_EQ(A().horizontalOffset, 29);      // 10 * 200 / 68
    EXPECT_EQ(A().verticalOffset, 0);
    WindowScrollThumbDrag(*w, 1, 0, -3, 0);
    EXPECT_EQ(A().horizontalOffset, 21);      // 29 - 8 (-600 / 68 truncates to -8)
    WindowScrollRelease(*w, 1, 0);
    WindowScrollDrag(*w, 1, 0, 1000, 14);     // right-drag: both axes, clamped
    EXPECT_EQ(A().horizontalOffset, 112);
    // Content 100 high with 48 showing gives the largest vertical offset of 52; the 1000-pixel
    // horizontal drag is clamped to 112.
    EXPECT_EQ(A().verticalOffset, 50);        // 14 * 100 / 28, below the largest offset 52
}

// Area 1's content fits, so neither the arrow nor the trough moves it, and the thumb fills the
// whole track.
TEST_F(ScrollFixture, ShortContentMakesArrowsDoNothing) {
    WindowScrollPartAct(*w, 2, 1, ScrollPartDownArrow);
    WindowScrollPartAct(*w, 2, 1, ScrollPartDownTrough);
    EXPECT_EQ(A(1).verticalOffset, 0);
    EXPECT_EQ(A(1).verticalThumbStart, 11);
    EXPECT_EQ(A(1).verticalThumbEnd, 60 - 21 + 10);
}

TEST_F(ScrollFixture, PressSendsContentOrPartEventsFirst) {
    // (15,25) is (5,5) within the view and content (4,4) past the border; value carries the scroll
    // area index, 0.
    WindowScrollPress(*w, 1, 15, 25);
    ASSERT_EQ(gScrollEventKinds.size(), 1u);
    EXPECT_EQ(gScrollEventKinds[0], WindowEventScrollMouseDown);
    EXPECT_EQ(gScrollEvents[0].x, 4);
    EXPECT_EQ(gScrollEvents[0].y, 4);
    EXPECT_EQ(gScrollEvents[0].value, 0);
    // (95,75) is on the right arrow: the part event is sent and the offset moves by one step of 2.
    WindowScrollPress(*w, 1, 95, 75);
    ASSERT_EQ(gScrollEventKinds.size(), 2u);
    EXPECT_EQ(gScrollEventKinds[1], WindowEventScrollPartPressed);
    EXPECT_EQ(gScrollEvents[1].value, ScrollPartRightArrow);
    EXPECT_EQ(A().horizontalOffset, 2);
}

TEST_F(ScrollFixture, SizeChangesMoveThumbsAndRedraw) {
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    // Unchanged sizes are expected to mark nothing for redraw.
    WindowUpdateScrollSizes(*w);
    EXPECT_EQ(DirtyCount(), 0);
    gSizes[0][0] = 400;
    gSizes[1][0] = 999;  // no horizontal bar there: not kept
    WindowUpdateScrollSizes(*w);
    EXPECT_EQ(A().contentWidth, 400);
    EXPECT_EQ(A().horizontalThumbEnd, 25);  // 87 * 68 / 400 + 11
    EXPECT_EQ(A(1).contentWidth, 0);
    EXPECT_GT(DirtyCount(), 0);
}

// Set to x 130, y 20, the part lies within the second view (screen x 120 to 200) and not the first
// (10 to 110), so only area 1's content paint is expected.
TEST_F(ScrollFixture, ContentPaintGetsItsOwnAreaEvenWhenOnlyTheSecondIsRedrawn) {
    WindowScrollTo(*w, 1, 0, 30, 7);
    DrawTarget part;
    ASSERT_TRUE(DrawTargetClip(gScreenDrawTarget, 130, 60, 20, 40, part));
    part.x = 130;
    part.y = 20;
    WindowDrawWidgets(*w, part);
    ASSERT_EQ(gContentPaints.size(), 1u);
    EXPECT_EQ(gContentPaints[0].scrollIndex, 1);
    gContentPaints.clear();
    WindowDrawWidgets(*w, gScreenDrawTarget);
    ASSERT_EQ(gContentPaints.size(), 2u);
    // Content (0, 0) at the view's inner corner shifted by the offsets; 88 x 48 shown.
    EXPECT_EQ(gContentPaints[0].x, 30);
    // The first content paint starts at the offsets (30, 7) and covers the visible 88 by 48.
    EXPECT_EQ(gContentPaints[0].y, 7);
    EXPECT_EQ(gContentPaints[0].width, 88);
    EXPECT_EQ(gContentPaints[0].height, 48);
}
