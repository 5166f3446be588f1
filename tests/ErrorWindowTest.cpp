// Tests of the error window: where it opens, replacement by a new error,
// closing itself, and a refused open.
#include <gtest/gtest.h>
#include "tests/ScreenFixture.h"
#include "ui/ErrorWindow.h"

namespace {
// Each test gets a 640 by 480 screen through ScreenFixture.
class ErrorWindowTest : public ::testing::Test {
protected:
    ScreenFixture screen{640, 480};
    const Window* Error() { return WindowFindByClass(WindowClassError | WindowClassAnyNumber, 0); }
    int ErrorCount() {
        int n = 0;
        // Walks every used slot from gWindows up to gWindowNextSlot and counts the error windows.
        for (Window* w = gWindows; w < gWindowNextSlot; w++) n += w->windowClass == WindowClassError;
        return n;
    }
};

TEST_F(ErrorWindowTest, OpensCentredInFrontWithItsTexts) {
    // One window sticks to the back and one sticks to the front, to check that the error window
    // still ends up last.
    TestWindowOpen(0, WindowFlagStickToBack, 0, 0, 640, 480);
    TestWindowOpen(1, WindowFlagStickToFront, 0, 0, 640, 30);
    ErrorWindowOpen(1215, 2073);
    const Window* w = Error();
    ASSERT_NE(w, nullptr);
    // The last used slot is the frontmost, even with a stick-to-front window already open.
    EXPECT_EQ(w, gWindowNextSlot - 1);
    // Centred on the screen: x is (640 - 240) / 2 = 200 and y is (480 - 42) / 2 = 219.
    EXPECT_EQ(w->x, (640 - 240) / 2);
    EXPECT_EQ(w->y, (480 - 42) / 2);
    EXPECT_EQ(w->width, 240);
    EXPECT_EQ(w->height, 42);
    // The flash bits are masked off so that only the fixed flags are compared.
    EXPECT_EQ(w->flags & ~WindowFlagFlashMask, WindowFlagStickToFront | WindowFlagSeeThrough);
    EXPECT_EQ(w->classVariables[ErrorWindowVarTitle], 1215);
    EXPECT_EQ(w->classVariables[ErrorWindowVarText], 2073);
    ASSERT_NE(w->widgets, nullptr);
    EXPECT_EQ(w->widgets[0].type, WidgetImageButton);
    EXPECT_EQ(w->widgets[0].colour, 0x96);
    EXPECT_EQ(w->widgets[0].right, 239);
    EXPECT_EQ(w->widgets[0].bottom, 41);
    EXPECT_EQ(w->widgets[1].type, WidgetListEnd);
    // A window opened later stays behind it.
    TestWindowOpen(11, 0, 10, 40, 50, 50);
    EXPECT_EQ(gWindowNextSlot[-1].windowClass, WindowClassError);
}

TEST_F(ErrorWindowTest, ANewErrorReplacesTheOld) {
    ErrorWindowOpen(1215, 2073);
    // The second open replaces the first window, leaving one error window holding the new title
    // and text.
    ErrorWindowOpen(1866, 0xFFFF);
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_EQ(Error()->classVariables[ErrorWindowVarTitle], 1866);
    EXPECT_EQ(Error()->classVariables[ErrorWindowVarText], 0xFFFF);
}

TEST_F(ErrorWindowTest, ClosesItselfAtTheSeventhPeriodicEvent) {
    ErrorWindowOpen(1215, 2073);
    // Six periodic events leave the window open and the seventh closes it, which empties every
    // slot.
    for (int i = 0; i < 6; i++) WindowsPeriodic();
    ASSERT_NE(Error(), nullptr);
    WindowsPeriodic();
    EXPECT_EQ(Error(), nullptr);
    EXPECT_EQ(gWindowNextSlot, gWindows);
}

TEST_F(ErrorWindowTest, ARefusedOpenLeavesTheWindowsAlone) {
    // Every slot holds a window that cannot auto-close, so no room can be made. The open is
    // refused and the count stays at WindowCount.
    for (int i = 0; i < WindowCount; i++) TestWindowOpen((uint8_t)(13 + i), WindowFlagNoAutoClose, 10, 40, 50, 50);
    ErrorWindowOpen(1215, 2073);
    EXPECT_EQ(Error(), nullptr);
    EXPECT_EQ(gWindowNextSlot - gWindows, WindowCount);
}
}  // namespace
