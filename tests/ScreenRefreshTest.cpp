// Tests of the screen's dirty grid and refresh: marking, flushing, scrolling
// views, moving blocks, periodic and flash events, display mode fallback.
#include <gtest/gtest.h>
#include "engine/GameFlags.h"
#include "engine/Settings.h"
#include "tests/ScreenFixture.h"
#include "ui/ViewportWindow.h"
#include <vector>

namespace {
// Gives each view unit its own colour from its coordinates, so a pixel that was shifted or left
// stale shows as a mismatch; for example (2, 3) gives 2*7 + 3*13 + 1 = 54, and the result wraps to
// a byte.
uint8_t Pattern(int vx, int vy) { return (uint8_t)(vx * 7 + vy * 13 + 1); }

// Paints its view's picture (each view unit its own colour) and counts the pixels.
void ViewPatternPaint(Window& w, const DrawTarget* t, int) {
    // With no target or no viewport nothing is painted or counted.
    if (!t || !w.viewport) return;
    const Viewport& v = *w.viewport;
    // Rows of the target's bits are stepped by the stride rather than by the target's width.
    const int stride = DrawTargetStride(*t);
    for (int j = 0; j < t->height; j++) {
        for (int i = 0; i < t->width; i++) {
            const int sx = t->x + i, sy = t->y + j;
            // Pixels outside the viewport's screen rectangle are skipped, so only view pixels are
            // painted and counted in gTestPainted.
            if (sx < v.screenX || sx >= v.screenX + v.width || sy < v.screenY || sy >= v.screenY + v.height) continue;
            // A screen pixel maps to a view unit by taking away the viewport's screen origin and
            // adding its view offset.
            t->bits[j * stride + i] = Pattern(sx - v.screenX + v.viewX, sy - v.screenY + v.viewY);
            gTestPainted[w.windowClass]++;
        }
    }
}

class ScreenRefreshTest : public ::testing::Test {
protected:
    ScreenFixture screen{640, 480};
    // gTestEvents is global and outlives each test, so it is emptied before every test.
    void SetUp() override { gTestEvents.clear(); }

    Window* ViewWindow(int x, int y, int w, int h) {
        // TestWindowOpen installs SolidPaint, so the paint is swapped afterwards so the window
        // draws its view's picture instead.
        Window* win = TestWindowOpen(0, WindowFlagStickToBack, x, y, w, h);
        win->paint = ViewPatternPaint;
        ViewportCreate(*win, (int16_t)x, (int16_t)y, (uint16_t)w, (uint16_t)h, {SpriteIndexNone, 1000, 1000, 0, 0});
        return win;
    }
    // Whether every pixel of the view shows its current picture.
    bool ViewShowsPicture(const Window& w) {
        // Every screen pixel of the viewport is checked against the pattern at the current view
        // offsets, so any pixel not moved or not repainted fails.
        const Viewport& v = *w.viewport;
        for (int sy = v.screenY; sy < v.screenY + v.height; sy++)
            for (int sx = v.screenX; sx < v.screenX + v.width; sx++)
                if (screen.At(sx, sy) != Pattern(sx - v.screenX + v.viewX, sy - v.screenY + v.viewY)) return false;
        return true;
    }
};

// Rectangles are half-open and clipped: (-10,-10,5,5) becomes (0,0,5,5) and marks only block
// (0,0); one lying past the right edge or with zero width marks nothing; (630,470,...) marks
// column 630/64 = 9, rows 470/8 = 58 and 479/8 = 59.
TEST_F(ScreenRefreshTest, InvalidateClipsToTheScreen) {
    ScreenInvalidateRect(-10, -10, 5, 5);
    EXPECT_TRUE(screen.Dirty(0, 0));
    EXPECT_EQ(screen.DirtyCount(), 1);
    // Clearing the grid directly starts the next marks from nothing.
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    ScreenInvalidateRect(700, 10, 800, 20);
    ScreenInvalidateRect(10, 10, 10, 20);
    EXPECT_EQ(screen.DirtyCount(), 0);
    ScreenInvalidateRect(630, 470, 9999, 9999);
    EXPECT_TRUE(screen.Dirty(9, 58) && screen.Dirty(9, 59));
    EXPECT_EQ(screen.DirtyCount(), 2);
}

// In these cases the widths that are multiples of 64 get 64-pixel blocks and the others 32;
// columns and rows round up, so 810 gives 26 columns and 605 gives 76 rows of 8.
TEST_F(ScreenRefreshTest, GridBlocksFollowTheBufferWidth) {
    const struct {
        int width, height, blockWidth, columns, rows;
    } cases[] = {
        {640, 480, 64, 10, 60},
        {800, 600, 32, 25, 75},
        {1024, 768, 64, 16, 96},
        {1280, 1024, 64, 20, 128},
        {810, 605, 32, 26, 76},  // partial blocks still have their column and row
        {1270, 1020, 32, 40, 128},
    };
    for (const auto& c : cases) {
        DirtyGridLayout(c.width, c.height);
        EXPECT_EQ(gDirtyGridBlockWidth, c.blockWidth) << c.width;
        EXPECT_EQ(gDirtyGridColumns, c.columns) << c.width;
        EXPECT_EQ(gDirtyGridRows, c.rows) << c.width;
    }
}

// The last strip of a buffer whose width is no multiple of the block width is redrawn too.
TEST_F(ScreenRefreshTest, OddWidthLastStripIsDrawn) {
    // The second fixture points the screen globals at its own buffer; 810 wide gives 26 columns of
    // 32, the last covering only x 800 to 809.
    ScreenFixture odd(810, 60);
    TestWindowOpen(0, WindowFlagStickToBack, 0, 0, 810, 60, 7);
    ScreenFlushDirty();
    for (int x : {0, 799, 800, 809}) {
        EXPECT_EQ(odd.At(x, 0), 7) << x;
        EXPECT_EQ(odd.At(x, 59), 7) << x;
    }
    EXPECT_EQ(odd.DirtyCount(), 0);
    // The pixels are wiped and only the partial strip is marked, so the final check passes only if
    // that strip alone is redrawn.
    std::memset(odd.pixels.data(), 0, odd.pixels.size());
    ScreenInvalidateRect(805, 50, 810, 60);
    ScreenFlushDirty();
    EXPECT_EQ(odd.At(809, 55), 7);
}

// Exactly the marked blocks are drawn, rows past the 64th of a column too.
TEST_F(ScreenRefreshTest, FlushDrawsExactlyTheMarkedBlocks) {
    // 1024 by 768 gives 16 columns of 64 and 96 rows of 8.
    ScreenFixture big(1024, 768);
    TestWindowOpen(0, WindowFlagStickToBack, 0, 0, 1024, 768, 5);
    ScreenFlushDirty();
    // The count from the first full draw is dropped so only the marked blocks are counted.
    gTestPainted[0] = 0;
    // The full-screen solid window paints each block's whole 64 by 8 pixels.
    constexpr int Block = 64 * 8;
    const struct {
        int left, top, right, bottom, blocks;
    } marks[] = {
        {0, 0, 1, 1, 1},
        {64, 500, 130, 530, 2 * 5},  // rows 62-66: across the two words of row bits
        {960, 760, 1024, 768, 1},    // the last block
        {70, 510, 80, 515, 0},       // inside blocks marked already
    };
    // The marks add up to 1 + 10 + 1 + 0 = 12 blocks: (64,500,130,530) reaches columns 1 and 2 and
    // rows 62 to 66, and the last mark lies inside blocks already marked.
    int blocks = 0;
    for (const auto& m : marks) {
        ScreenInvalidateRect(m.left, m.top, m.right, m.bottom);
        blocks += m.blocks;
    }
    EXPECT_EQ(big.DirtyCount(), blocks);
    ScreenFlushDirty();
    EXPECT_EQ(gTestPainted[0], blocks * Block);
    EXPECT_EQ(big.DirtyCount(), 0);
    // A mark cleared from the grid behind the flush's back is not drawn.
    ScreenInvalidateRect(200, 300, 201, 301);
    // The flush reads the grid itself, so a mark wiped before it draws nothing and the painted
    // count stays at 12 blocks.
    std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
    ScreenFlushDirty();
    EXPECT_EQ(gTestPainted[0], blocks * Block);
}

// A mark sets exactly the blocks the rectangle touches, whatever its shape,
// and the flush then draws each of them once.
TEST_F(ScreenRefreshTest, InvalidateMarksExactlyTheBlocksTouched) {
    ScreenFixture big(1280, 1024);  // 20 columns of 64, 128 rows of 8
    TestWindowOpen(0, WindowFlagStickToBack, 0, 0, 1280, 1024, 5);
    ScreenFlushDirty();
    const struct {
        const char* name;
        int left, top, right, bottom;
    } cases[] = {
        {"one block", 3, 3, 4, 4},
        {"a sprite in one column", 10, 17, 40, 45},
        {"a sprite across two columns", 50, 17, 80, 45},
        {"six rows", 60, 8, 70, 56},
        {"seven rows", 60, 8, 70, 57},
        {"three columns", 60, 100, 140, 110},
        {"across the two words of row bits", 600, 500, 650, 540},
        {"the last rows and column", 1250, 990, 1280, 1024},
        {"the last row alone", 1270, 1020, 1275, 1022},
        {"a tile column", 300, 0, 364, 1024},
        {"past the screen", 1200, 1000, 2000, 2000},
    };
    for (const auto& c : cases) {
        std::memset(gDirtyGrid, 0, sizeof gDirtyGrid);
        ScreenInvalidateRect(c.left, c.top, c.right, c.bottom);
        // Only right and bottom need clamping, since no case starts left of or above the screen.
        const int right = std::min(c.right, 1280), bottom = std::min(c.bottom, 1024);
        int blocks = 0;
        for (int row = 0; row < 128; row++) {
            for (int column = 0; column < 20; column++) {
                // A block counts as touched when its half-open span overlaps the rectangle on both
                // axes; "six rows" 8..56 covers rows 1 to 6, while bottom 57 reaches row 7.
                const bool touched =
                    column * 64 < right && column * 64 + 64 > c.left && row * 8 < bottom && row * 8 + 8 > c.top;
                EXPECT_EQ(big.Dirty(column, row), touched) << c.name << " " << column << "," << row;
                blocks += touched;
            }
        }
        gTestPainted[0] = 0;
        ScreenFlushDirty();
        EXPECT_EQ(gTestPainted[0], blocks * 64 * 8) << c.name;
        EXPECT_EQ(big.DirtyCount(), 0) << c.name;
    }
}

// Drawing may mark more: a block further down the column being flushed is
// drawn in the same flush, one above it in the next.
TEST_F(ScreenRefreshTest, MarksMadeWhileDrawingFollowTheColumnOrder) {
    ScreenFixture big(1024, 768);
    // Static, so the capture-free lambda can reach it and still convert to the paint function
    // pointer.
    static bool marking;
    Window* w = TestWindowOpen(0, WindowFlagStickToBack, 0, 0, 1024, 768, 5);
    w->paint = [](Window& win, const DrawTarget* t, int) {
        SolidPaint(win, t, 0);
        if (!t || !marking) return;
        // The flag is cleared before marking, so the later paint of row 80 adds no further marks.
        marking = false;
        ScreenInvalidateRect(130, 640, 131, 641);  // column 2, row 80
        ScreenInvalidateRect(130, 40, 131, 41);    // column 2, row 5
    };
    ScreenFlushDirty();
    gTestPainted[0] = 0;
    marking = true;
    ScreenInvalidateRect(130, 80, 131, 81);  // column 2, row 10
    ScreenFlushDirty();
    // Row 10 and the row 80 marked below it are drawn in this flush; row 5, above it, is left
    // marked.
    EXPECT_EQ(gTestPainted[0], 2 * 64 * 8);
    EXPECT_EQ(big.DirtyCount(), 1);
    EXPECT_TRUE(big.Dirty(2, 5));
    ScreenFlushDirty();
    EXPECT_EQ(gTestPainted[0], 3 * 64 * 8);
    EXPECT_EQ(big.DirtyCount(), 0);
}

TEST_F(ScreenRefreshTest, FlushPaintsOnlyWhatShowsAndPresentsIt) {
    Window* back = TestWindowOpen(0, WindowFlagStickToBack, 0, 0, 640, 480, 1);
    TestWindowOpen(11, 0, 100, 100, 50, 50, 2);
    TestWindowOpen(12, WindowFlagStickToFront | WindowFlagSeeThrough, 120, 120, 100, 20, 3);
    // The block map is wiped so the checks below see only what this flush sets.
    std::memset(gDirtyBlockMap, 0, sizeof gDirtyBlockMap);
    ScreenInvalidateAll();
    ScreenFlushDirty();
    EXPECT_EQ(screen.DirtyCount(), 0);
    (void)back;
    // The back window skips the area under the opaque window, but still paints under the
    // see-through one.
    EXPECT_EQ(gTestPainted[0], 640 * 480 - 50 * 50);  // the part under the opaque window is skipped
    EXPECT_EQ(gTestPainted[11], 50 * 50);
    EXPECT_EQ(screen.At(99, 99), 1);
    EXPECT_EQ(screen.At(100, 100), 2);
    EXPECT_EQ(screen.At(125, 125), 3);  // the see-through window paints over both
    EXPECT_EQ(screen.At(210, 125), 3);
    // y 141 is past the see-through window's bottom edge (120 + 20), so the back colour shows.
    EXPECT_EQ(screen.At(210, 141), 1);
    // The flush is expected to leave entries set for both the first block and the last one, row 59
    // of column 9.
    EXPECT_NE(gDirtyBlockMap[0], 0);
    EXPECT_NE(gDirtyBlockMap[59 * DirtyBlockColumns + 9], 0);
}

// Each update is expected to move an eighth of the remaining distance, rounded up: 100/8 gives 13,
// 87/8 gives 11, 76/8 gives 10, 66/8 gives 9 and 57/8 gives 8.
TEST_F(ScreenRefreshTest, GlideMovesAnEighthOfWhatRemains) {
    Window* w = ViewWindow(0, 0, 640, 480);
    ScreenDrawRect(0, 0, 640, 480);
    const int16_t start = w->viewport->viewX;
    ViewportSetScrollTarget(*w, (int16_t)(start + 100), w->viewport->viewY);
    EXPECT_TRUE(w->flags & WindowFlagScrollingToTarget);
    std::vector<int> steps;
    int16_t last = start;
    // The loop is capped at 60 updates, so a glide that never ends fails instead of hanging.
    for (int i = 0; i < 60 && (w->flags & WindowFlagScrollingToTarget); i++) {
        ViewportUpdate(*w);
        if (w->viewport->viewX != last) steps.push_back(w->viewport->viewX - last);
        last = w->viewport->viewX;
    }
    ASSERT_GE(steps.size(), 5u);
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 5), (std::vector<int>{13, 11, 10, 9, 8}));
    EXPECT_EQ(w->viewport->viewX, start + 100);
    EXPECT_FALSE(w->flags & WindowFlagScrollingToTarget);
    EXPECT_TRUE(ViewShowsPicture(*w));
}

TEST_F(ScreenRefreshTest, ScrollMovesPixelsAndPaintsOnlyTheNewStrips) {
    const struct {
        int dx, dy;
        bool repainted;
    } cases[] = {{5, 0, false}, {-7, 3, false}, {0, -9, false}, {12, 12, false}, {300, 0, true}, {0, -200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // Each case starts from a fresh window set and a freshly drawn view.
        WindowManagerReset();
        Window* w = ViewWindow(10, 20, 300, 200);
        ScreenDrawRect(0, 0, 640, 480);
        ASSERT_TRUE(ViewShowsPicture(*w));
        gTestPainted[0] = 0;
        ViewportMoveTo(*w, (int16_t)(w->viewport->viewX + c.dx), (int16_t)(w->viewport->viewY + c.dy));
        EXPECT_TRUE(ViewShowsPicture(*w));
        // The exposed strips are the view less the kept overlap; for (12, 12) that is 60000 -
        // 288*188 = 5856 pixels.
        const int strips = 300 * 200 - (300 - std::abs(c.dx)) * (200 - std::abs(c.dy));
        EXPECT_EQ(gTestPainted[0], c.repainted ? 300 * 200 : strips);
    }
}

TEST_F(ScreenRefreshTest, ScrollUnderWindowsInFront) {
    Window* w = ViewWindow(0, 0, 320, 240);
    TestWindowOpen(11, 0, 100, 100, 40, 40, 2);
    TestWindowOpen(12, WindowFlagStickToFront | WindowFlagSeeThrough, 200, 50, 60, 30, 3);
    ScreenDrawRect(0, 0, 640, 480);
    w = WindowFindByClass(0, 0);
    ViewportMoveTo(*w, (int16_t)(w->viewport->viewX + 6), (int16_t)(w->viewport->viewY - 4));
    EXPECT_EQ(screen.At(110, 110), 2);  // the opaque window is left alone
    EXPECT_EQ(screen.At(139, 139), 2);
    EXPECT_EQ(screen.At(210, 60), 3);   // the see-through window was repainted over the new view
    const Viewport& v = *w->viewport;
    // Outside both front windows, every view pixel must show the pattern at the new offsets; the
    // view sits at screen (0,0), so the screen position plus the offset gives the view unit.
    for (int sy = 0; sy < 240; sy++)
        for (int sx = 0; sx < 320; sx++) {
            const bool opaque = sx >= 100 && sx < 140 && sy >= 100 && sy < 140;
            const bool seeThrough = sx >= 200 && sx < 260 && sy >= 50 && sy < 80;
            if (opaque || seeThrough) continue;
            ASSERT_EQ(screen.At(sx, sy), Pattern(sx + v.viewX, sy + v.viewY)) << sx << "," << sy;
        }
}

TEST_F(ScreenRefreshTest, MoveBlockKeepsOverlappingRowsIntact) {
    // Each pixel holds x + 3y, so the expectations show where a moved pixel came from: (10,14)
    // gets the value of (13,10) and (106,59) that of (109,55), a shift of 3 left and 4 down that
    // leaves x 107 to 109 of the old block untouched.
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) screen.pixels[y * 640 + x] = (uint8_t)(x + 3 * y);
    ScreenMoveBlock(10, 10, 100, 50, 4, -3);
    EXPECT_EQ(screen.At(10, 14), (uint8_t)(13 + 3 * 10));
    EXPECT_EQ(screen.At(106, 59), (uint8_t)(109 + 3 * 55));
    EXPECT_EQ(screen.At(109, 59), (uint8_t)(109 + 3 * 59));  // the uncovered strip keeps its pixels
    ScreenMoveBlock(600, 450, 100, 100, -1, 0);  // clipped to the buffer
    EXPECT_EQ(screen.At(600, 450), (uint8_t)(600 + 3 * 451));
}

// Three 400 ms frames add up to 1200 ms: the flash countdown of 3 is expected to run out, one
// periodic event is expected, and the timer is expected back at 0.
TEST_F(ScreenRefreshTest, FramePeriodicAndFlash) {
    gFrameDeltaMs = 400;
    Window* w = TestWindowOpen(11, 0, 10, 40, 50, 50);
    EXPECT_EQ(WindowFlashCountdown(*w), 3);
    gTestEvents.clear();
    for (int i = 0; i < 3; i++) ScreenDrawFrame();
    EXPECT_EQ(WindowFlashCountdown(*WindowFindByClass(11, 0)), 0);
    int periodics = 0;
    for (auto& e : gTestEvents) periodics += e.second == WindowEventPeriodic;
    EXPECT_EQ(periodics, 1);  // 1200 ms
    EXPECT_EQ(gPeriodicTimerMs, 0);
    EXPECT_EQ(gScreenFrameCounter, 3u);
    // The window spans x 10..59 and y 40..89, which is column 0 and rows 5 to 11, giving 7 blocks.
    EXPECT_EQ(screen.DirtyCount(), 7);  // redrawn when the flash ended
}

namespace {
std::vector<uint32_t> sModesTried;
// Each set bit refuses that mode, so FakeModeSet returns 0 for it and 1 otherwise, and every mode
// asked for is recorded.
uint32_t sRefused;  // bit m: mode m fails
int FakeModeSet(uint32_t mode) {
    sModesTried.push_back(mode);
    return (sRefused >> mode) & 1 ? 0 : 1;
}
}  // namespace

// Each case gives the setting asked for, the modes refused, the modes expected to be tried in
// order, the setting left in gGameSettings and the result; for example setting 3 with mode 5
// refused tries 5 and then 4 and ends on setting 2.
TEST_F(ScreenRefreshTest, DisplayModeFallsBack) {
    const struct {
        uint8_t setting;
        uint32_t refused;
        bool ok;
        uint8_t ends;
        std::vector<uint32_t> tried;
    } cases[] = {
        {3, 0, true, 3, {5}},
        {3, 1u << 5, true, 2, {5, 4}},
        {3, (1u << 5) | (1u << 4) | (1u << 3), true, 0, {5, 4, 3, 1}},
        {0, 1u << 1, true, 1, {1, 3}},
        {0, (1u << 1) | (1u << 3), false, 1, {1, 3}},
    };
    gDisplayModeSetter = FakeModeSet;
    for (const auto& c : cases) {
        sModesTried.clear();
        sRefused = c.refused;
        // The counter starts at 50 so its reset to 0 can be seen.
        gScreenFrameCounter = 50;
        EXPECT_EQ(DisplayModeApply(c.setting), c.ok);
        EXPECT_EQ(gGameSettings.displayMode, c.ends);
        EXPECT_EQ(sModesTried, c.tried);
        EXPECT_EQ(gScreenFrameCounter, 0u);
    }
    // The real setter is put back so later tests do not use the fake.
    gDisplayModeSetter = DisplaySetMode;
}
}  // namespace
