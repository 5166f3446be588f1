// The cursor table: pictures and hot spots, loading, and showing a cursor
// only when it changes.
#include <gtest/gtest.h>
#include "render/Graphics.h"
#include "ui/Cursor.h"
#include "zpk/CursorResources.h"
#include <cstring>
#include <vector>

namespace {

// Ids handed to the load hook, in call order, so a test can check which resources were loaded and
// in what sequence.
std::vector<uint32_t> sLoaded;
std::vector<CursorHandle> sSet;

void InstallCountingHooks() {
    sLoaded.clear();
    sSet.clear();
    gCursorHooks = {};
    // Each handle is 1000 plus its resource id, so a handle maps back to its resource; for
    // example, id 116 gives 1116.
    gCursorHooks.load = [](uint32_t id) -> CursorHandle {
        sLoaded.push_back(id);
        return 1000 + id;
    };
    gCursorHooks.set = [](CursorHandle c) { sSet.push_back(c); };
}

TEST(Cursor, EveryCursorHasAPictureWithItsHotSpot) {
    struct Hot {
        uint8_t x, y;
    };
    // Hot spots are listed in table order, by position in gCursorResourceIds, not by resource id.
    const Hot hot[CursorCount] = {{0, 0},  {16, 0}, {16, 16}, {9, 3},  {16, 17}, {7, 7},  {15, 31}, {6, 31},
                                  {6, 31}, {6, 31}, {6, 31},  {14, 16}, {6, 31}, {6, 31}, {6, 31},  {6, 31},
                                  {6, 31}, {6, 31}, {6, 31},  {6, 31}, {6, 31},  {6, 31}};
    for (int i = 0; i < CursorCount; i++) {
        SCOPED_TRACE(i);
        const CursorResource* r = CursorResourceFind(gCursorResourceIds[i]);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->hotX, hot[i].x);
        EXPECT_EQ(r->hotY, hot[i].y);
        bool drawn = false;
        for (int y = 0; y < CursorResourceSize; y++) {
            ASSERT_EQ(std::strlen(r->rows[y]), (size_t)CursorResourceSize);
            for (int x = 0; x < CursorResourceSize; x++) {
                char c = r->rows[y][x];
                ASSERT_TRUE(c == 'X' || c == 'o' || c == '.');
                drawn |= c == 'X';
            }
        }
        // At least one 'X' is required, so no cursor picture is blank.
        EXPECT_TRUE(drawn);
    }
    EXPECT_EQ(CursorResourceFind(117), nullptr);
}

TEST(Cursor, PlanesFollowThePicture) {
    const CursorResource* arrow = CursorResourceFind(116);
    ASSERT_NE(arrow, nullptr);
    uint8_t colour[128], shape[128];
    CursorResourcePlanes(*arrow, colour, shape);
    // Row 2 starts "XoX.": black, white, black, clear.
    EXPECT_EQ(colour[8] & 0xF0, 0xA0);
    EXPECT_EQ(shape[8] & 0xF0, 0xE0);
    // The last byte is the bottom-right corner, which is clear in both planes.
    EXPECT_EQ(colour[127], 0);
    EXPECT_EQ(shape[127], 0);
}

TEST(Cursor, LoadTakesTheTableInOrderAndShowsTheArrow) {
    InstallCountingHooks();
    CursorsLoad();
    ASSERT_EQ(sLoaded.size(), (size_t)CursorCount);
    for (int i = 0; i < CursorCount; i++) EXPECT_EQ(sLoaded[i], gCursorResourceIds[i]);
    ASSERT_EQ(sSet.size(), 1u);
    // Loading shows the arrow once, as resource 116.
    EXPECT_EQ(sSet[0], (CursorHandle)(1000 + 116));
    EXPECT_EQ(gCursorCurrentId, CursorArrow);
    gCursorHooks = {};
}

TEST(Cursor, SetOnlyWhenTheIdChanges) {
    InstallCountingHooks();
    CursorsLoad();
    // Forget the load's own set call so only CursorShow's calls are counted.
    sSet.clear();
    CursorShow(CursorArrow);
    EXPECT_TRUE(sSet.empty());
    CursorShow(CursorHandPoint);
    CursorShow(CursorHandPoint);
    CursorShow(CursorBusy);
    CursorShow(CursorCount);  // no such cursor
    CursorShow(0xFF);
    CursorShow(CursorArrow);
    // The repeated HandPoint and both out-of-range ids add nothing; the last arrow counts because
    // Busy was current.
    const std::vector<CursorHandle> expected = {1000 + 112, 1000 + 120, 1000 + 116};
    EXPECT_EQ(sSet, expected);
    EXPECT_EQ(gCursorCurrent, (CursorHandle)(1000 + 116));
    gCursorHooks = {};
}

}  // namespace
