// The drop-down menu: placement, capping, items under the pointer, drawing.
#include "ScreenFixture.h"
#include "ui/Dropdown.h"
#include "ui/MouseInput.h"
#include "ui/Widget.h"
#include <gtest/gtest.h>

namespace {
// Each test gets a 320 by 200 screen and a zeroed gDropdownMenu, so item counts, disabled bits and
// the highlight cannot carry over from an earlier test.
struct DropdownTest : ::testing::Test, ScreenFixture {
    DropdownTest() : ScreenFixture(320, 200) { gDropdownMenu = {}; }
};
// Returns the first open window of the drop-down class, or null once DropdownClose has removed it.
Window* Menu() { return WindowFindByClass(WindowClassDropdown, 0); }
}  // namespace

TEST_F(DropdownTest, PlacementBelowAboveOrBesideAndClampedAsATable) {
    struct Case {
        int count, ownerX, ownerY, ownerH, itemW;
        int x, y, width, height;
    };
    // The expected sizes follow width = item width + 4 and height = count × 10 + 12, so 3 items
    // give 42 and 32 give 332. An owner at y 40 with height 12 puts the menu at 52. At y 180 the
    // menu would reach 234, past 200, so it sits above at 180 − 42 = 138. A 212-high menu fits
    // neither way, so it goes to x 50 + 84 − 1 = 133, y 0. Owner x 300 is pulled back to 320 − 84
    // = 236, and −20 to 0.
    const Case cases[] = {
        {3, 50, 40, 12, 80, 50, 52, 84, 42},     // below the owner
        {3, 50, 180, 12, 80, 50, 138, 84, 42},   // no room below: above
        {20, 50, 40, 12, 80, 133, 0, 84, 212},   // neither: to its right at the top
        {3, 300, 40, 12, 80, 236, 52, 84, 42},   // kept on screen
        {3, -20, 40, 12, 80, 0, 52, 84, 42},
        {40, 10, 0, 0, 60, 73, 0, 64, 332},      // count cut to 32
    };
    // Each pass opens a new menu without closing the one before.
    for (const Case& k : cases) {
        DropdownOpen((uint16_t)k.count, 3, k.ownerX, k.ownerY, k.ownerH, k.itemW);
        Window* w = Menu();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->x, k.x) << k.count << " " << k.ownerX << " " << k.ownerY;
        EXPECT_EQ(w->y, k.y) << k.count << " " << k.ownerX << " " << k.ownerY;
        EXPECT_EQ(w->width, k.width);
        EXPECT_EQ(w->height, k.height);
        EXPECT_LE(gDropdownMenu.itemCount, DropdownItemsMax);
    }
    // Counting drop-down windows over every slot shows that reopening replaces the old window
    // rather than adding a second one.
    int menus = 0;
    for (Window* w = gWindows; w < gWindowNextSlot; w++) menus += w->windowClass == WindowClassDropdown;
    EXPECT_EQ(menus, 1);
}

TEST_F(DropdownTest, OpeningSetsStateFlagsAndClearsTheItems) {
    // Stale item and disabled values are planted first, so the checks below show that opening
    // resets them.
    gDropdownMenu.items[2] = 55;
    gDropdownMenu.disabled = 5;
    gInputFlags = 0x04;
    // DropdownStayOpen rides in the count argument and 0x80 in the colour argument. Together they
    // set input flag 0x02, clear 0x04 and make the window see-through.
    DropdownOpen(DropdownStayOpen | 4, 0x80 | 2, 10, 10, 10, 50);
    EXPECT_EQ(gInputState, InputStateDropdownShown);
    EXPECT_EQ(gInputFlags & 0x06, 0x02u);
    EXPECT_EQ(gDropdownMenu.itemCount, 4);
    EXPECT_EQ(gDropdownMenu.items[2], DropdownSeparator);
    EXPECT_EQ(gDropdownMenu.disabled, 0u);
    EXPECT_EQ(gDropdownMenu.highlighted, DropdownHighlightNone);
    Window* w = Menu();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->flags & WindowFlagStickToFront);
    EXPECT_TRUE(w->flags & WindowFlagSeeThrough);
    EXPECT_EQ(w->widgets[0].right, w->width - 1);
    // Without those bits, the same call clears both input flags and the see-through flag.
    DropdownOpen(4, 2, 10, 10, 10, 50);
    EXPECT_EQ(gInputFlags & 0x06, 0u);
    EXPECT_FALSE(Menu()->flags & WindowFlagSeeThrough);
    DropdownClose();
    EXPECT_EQ(Menu(), nullptr);
}

TEST_F(DropdownTest, SeparatorsAndDisabledItemsCannotBeChosen) {
    // There are four items of 10 px. Item 1 keeps the separator that opening writes and item 2 is
    // disabled below, so only items 0 and 3 can be returned.
    DropdownOpen(4, 2, 50, 30, 10, 80);  // menu at (50, 40), 84 x 52
    gDropdownMenu.items[0] = 100;
    gDropdownMenu.items[2] = 102;
    gDropdownMenu.items[3] = 103;
    gDropdownMenu.disabled = 1u << 2;
    struct Case {
        int x, y, item;
    };
    // Item 0 covers y 46 to 55 and item 3 covers 76 to 85. The points at y 45, y 86, x 49 and x
    // 134 fall outside the menu's hit area.
    const Case cases[] = {
        {60, 46, 0}, {60, 55, 0}, {60, 56, -1}, {60, 66, -1}, {60, 76, 3}, {60, 85, 3},
        {60, 86, -1}, {60, 45, -1}, {49, 46, -1}, {133, 46, 0}, {134, 46, -1},
    };
    for (const Case& k : cases) EXPECT_EQ(DropdownItemAt(k.x, k.y), k.item) << k.x << "," << k.y;
    DropdownHighlight(3);
    EXPECT_EQ(gDropdownMenu.highlighted, 3);
    // A negative index clears the highlight rather than storing −1.
    DropdownHighlight(-1);
    EXPECT_EQ(gDropdownMenu.highlighted, DropdownHighlightNone);
    DropdownClose();
    // With no menu open, every point reports no item.
    EXPECT_EQ(DropdownItemAt(60, 46), -1);
}

TEST_F(DropdownTest, DrawsItsBoxAndSeparatorLines) {
    // Filling each entry with 16 + 8 × colour + shade makes every drawn pixel name its source. The
    // expected 32 + shade values come from colour 2, the second argument of DropdownOpen.
    for (int c = 0; c < InterfaceColourCount; c++)
        for (int s = 0; s < 8; s++) gInterfaceColourTable[c][s] = (uint8_t)(16 + 8 * c + s);
    DropdownOpen(3, 2, 50, 30, 10, 80);  // at (50, 40)
    gDropdownMenu.items[0] = 100;
    gDropdownMenu.items[2] = 102;
    Window* w = Menu();
    WindowFlashSet(*w, 0);
    w->paint(*w, &gScreenDrawTarget, -1);
    EXPECT_EQ(At(50, 45), 16 + 16 + 7);   // the box's light left edge
    EXPECT_EQ(At(60, 45), 16 + 16 + 5);   // its face
    EXPECT_EQ(At(60, 60), 16 + 16 + 3);   // separator of item 1: y + 10 + 10
    // Directly below the dark shade-3 line of a separator lies a light shade-7 line.
    EXPECT_EQ(At(60, 61), 16 + 16 + 7);
    EXPECT_EQ(At(51, 60), 16 + 16 + 5);   // the lines start 2 px in
}
