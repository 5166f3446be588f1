// The dirty-block map: marking rectangles, merging blocks into runs, and
// copying only the blocks that changed.
#include <gtest/gtest.h>
#include "zpk/Display.h"
#include "zpk/Shell.h"
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace {

using Blocks = std::set<std::pair<int, int>>;  // (column, row)

// Reads the global dirty map row by row, at index row * DirtyBlockColumns + column, and returns
// every nonzero entry as a (column, row) pair, so tests can compare against sets regardless of
// marking order.
Blocks MarkedBlocks() {
    Blocks b;
    for (int r = 0; r < DirtyBlockRows; r++)
        for (int c = 0; c < DirtyBlockColumns; c++)
            if (gDirtyBlockMap[r * DirtyBlockColumns + c]) b.insert({c, r});
    return b;
}

struct InvalidateCase {
    const char* what;
    int clientWidth, clientHeight;
    DisplayRect rect;
    Blocks blocks;
};

// The expectations imply 64 x 8 pixel blocks with right and bottom inclusive. For example, {0, 0,
// 64, 8} reaches column 1 and row 1, while a zero-width rectangle marks nothing. In the clipped
// case, 600..640 gives columns 9 and 10, and 470..480 gives rows 58 to 60.
TEST(DisplayBlocks, InvalidateRect) {
    const InvalidateCase cases[] = {
        {"both end blocks included", 640, 480, {0, 0, 64, 8}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"corners in any order", 640, 480, {64, 8, 0, 0}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"empty after clipping", 640, 480, {10, 10, 10, 50}, {}},
        {"above and left", 640, 480, {-100, -100, -1, -1}, {}},
        {"right of the client", 640, 480, {700, 0, 800, 8}, {}},
        {"cut to the client", 640, 480, {600, 470, 900, 900}, {{9, 58}, {10, 58}, {9, 59}, {10, 59}, {9, 60}, {10, 60}}},
        {"edge of the largest buffer", 1280, 1024, {1270, 1020, 1300, 1100}, {{19, 127}}},
    };
    for (const InvalidateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The map and count are globals, so each case starts from a cleared map.
        DisplayDirtyClear();
        gClientWidth = c.clientWidth;
        gClientHeight = c.clientHeight;
        DisplayInvalidateRect(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        EXPECT_EQ(MarkedBlocks(), c.blocks);
        // The count is compared with the number of distinct blocks only here, where no block is
        // marked twice.
        EXPECT_EQ(gDirtyBlockCount, c.blocks.size());
    }
}

// The count adds one per marking rather than per distinct block: two identical marks give a count
// of 2 over a single block.
TEST(DisplayBlocks, BlockMarkedTwiceCountsTwice) {
    DisplayDirtyClear();
    gClientWidth = 640;
    gClientHeight = 480;
    DisplayInvalidateRect(0, 0, 10, 4);
    DisplayInvalidateRect(0, 0, 10, 4);
    EXPECT_EQ(gDirtyBlockCount, 2u);
    EXPECT_EQ(MarkedBlocks().size(), 1u);
}

std::vector<std::vector<int>> gRuns;
// Records each run as left, top, right, bottom in the order the walk hands them on.
int RunCollect(const DisplayRect& r, void*) {
    gRuns.push_back({r.left, r.top, r.right, r.bottom});
    return 1;
}

struct RunCase {
    const char* what;
    int width, height;
    Blocks blocks;
    std::vector<std::vector<int>> runs;
};

// Runs go down each column, top to bottom. Column 0, rows 0 to 2, becomes {0, 0, 64, 24}; row 4
// stands alone. Blocks starting at or past the width are dropped, and edges are cut, so rows 2 and
// 3 of column 1 at height 20 become {64, 16, 100, 20}.
TEST(DisplayBlocks, RunMerging) {
    const RunCase cases[] = {
        {"columns: runs go down", 640, 480, {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {1, 1}},
         {{0, 0, 64, 24}, {0, 32, 64, 40}, {64, 8, 128, 16}}},
        {"columns: only within the client", 100, 480, {{0, 0}, {2, 0}}, {{0, 0, 64, 8}}},
        {"columns: cut to the client", 100, 20, {{1, 2}, {1, 3}}, {{64, 16, 100, 20}}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayDirtyClear();
        // Sets the map directly instead of invalidating, so the walk is tested on exactly these
        // blocks.
        for (auto [col, row] : c.blocks) gDirtyBlockMap[row * DirtyBlockColumns + col] = 1;
        gRuns.clear();
        DisplayRunsWalkColumns(c.width, c.height, RunCollect, nullptr);
        EXPECT_EQ(gRuns, c.runs);
    }
    // Leaves the map empty for the tests that follow.
    DisplayDirtyClear();
}

TEST(DisplayBlocks, UpdateRegions) {
    DisplayShutdown();  // with a display up, the marks would be presented at once
    gClientWidth = 640;
    gClientHeight = 480;
    DisplayRect r = {0, 0, 10, 10};
    DisplayRect region[17];
    // Each region entry covers x = i * 64 to i * 64 + 1 at y = 100, which is block column i, row
    // 12.
    for (int i = 0; i < 17; i++) region[i] = {i * 64, 100, i * 64 + 1, 101};

    DisplayDirtyClear();
    DisplayInvalidate(&r, region, 0);  // an empty region marks nothing
    EXPECT_EQ(gDirtyBlockCount, 0u);
    EXPECT_EQ(gDisplayWholeScreenChanged, 0u);

    DisplayInvalidate(&r, region, 3);
    // Only the region entries are marked; the rectangle r at the origin adds no block of row 0.
    EXPECT_EQ(MarkedBlocks(), (Blocks{{0, 12}, {1, 12}, {2, 12}}));

    DisplayDirtyClear();
    DisplayInvalidate(&r, region, 17);  // too complex to list: all of it
    EXPECT_EQ(gDisplayWholeScreenChanged, 1u);

    DisplayDirtyClear();
    // A null rectangle stands for the whole screen.
    DisplayInvalidate(nullptr);
    EXPECT_EQ(gDisplayWholeScreenChanged, 1u);
    DisplayDirtyClear();
}

// A 150 x 30 rectangle at (10, 3) of two 200 x 40 pictures, some pixels of
// the source changed: exactly the blocks holding them are handed on (cut to
// the rectangle) and the target then equals the source there, untouched
// outside it.
struct CopyChangedCase {
    const char* what;
    std::vector<std::pair<int, int>> changed;  // (x, y)
    std::vector<DisplayRect> handedOn;
};

TEST(DisplayBlocks, CopyChangedHandsOnTheBlocksThatDiffer) {
    const CopyChangedCase cases[] = {
        {"nothing changed", {}, {}},
        {"the rectangle's first pixel", {{10, 3}}, {{10, 3, 64, 8}}},
        {"a band's last row only", {{70, 7}}, {{64, 3, 128, 8}}},
        {"two blocks of a band at different rows", {{20, 12}, {140, 9}}, {{10, 8, 64, 16}, {128, 8, 160, 16}}},
        {"the rectangle's last pixel", {{159, 32}}, {{128, 32, 160, 33}}},
        {"a pixel beside the rectangle", {{160, 20}, {5, 20}}, {}},
    };
    // The rectangle spans x 10..160 and y 3..33. Blocks are aligned to the picture's 64 x 8 grid,
    // not to the rectangle, so pixel (70, 7) yields {64, 3, 128, 8}.
    constexpr int W = 200, H = 40, X = 10, Y = 3, RW = 150, RH = 30;
    for (const CopyChangedCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> from(W * H), to(W * H);
        // Both pictures get the same varying pattern, so only the XOR below makes pixels differ.
        for (int i = 0; i < W * H; i++) from[i] = to[i] = (uint8_t)(i * 7);
        for (auto [x, y] : c.changed) from[y * W + x] ^= 0x55;
        // Kept to check that pixels outside the rectangle are left alone.
        const std::vector<uint8_t> before = to;
        std::vector<DisplayRect> handedOn;
        DisplayBlocksCopyChanged(
            to.data() + Y * W + X, W, from.data() + Y * W + X, W, X, Y, RW, RH,
            [](const DisplayRect& b, void* list) { ((std::vector<DisplayRect>*)list)->push_back(b); }, &handedOn);
        ASSERT_EQ(handedOn.size(), c.handedOn.size());
        // Blocks are expected band by band and left to right within a band.
        for (size_t i = 0; i < handedOn.size(); i++) {
            EXPECT_EQ(handedOn[i].left, c.handedOn[i].left);
            EXPECT_EQ(handedOn[i].top, c.handedOn[i].top);
            EXPECT_EQ(handedOn[i].right, c.handedOn[i].right);
            EXPECT_EQ(handedOn[i].bottom, c.handedOn[i].bottom);
        }
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                const bool inside = x >= X && x < X + RW && y >= Y && y < Y + RH;
                // Inside the rectangle the target must match the source even where no block was
                // handed on.
                ASSERT_EQ(to[y * W + x], inside ? from[y * W + x] : before[y * W + x]) << x << ", " << y;
            }
    }
}

}  // namespace
