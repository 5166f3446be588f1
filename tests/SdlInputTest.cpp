// The devices on SDL's dummy video driver: keys by scan code, relative mouse
// mode while captured and the pointer put back when the capture ends.
#include <gtest/gtest.h>
#include "zpk/Display.h"
#include "zpk/InputQueues.h"
#include "zpk/InputDevices.h"
#include "zpk/Shell.h"
#include "zpk/System.h"
#include "zpk/host/sdl/WindowHost.h"
#include <cstdlib>
#include <cstring>

namespace {

// Each test starts on SDL's dummy video driver with a windowed display, the input devices started
// and the window given focus; TearDown undoes these steps in the reverse order.
class SdlInput : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument of 1 overwrites any video driver already set in the environment, and
        // QVN_HEADLESS is removed so that an inherited value cannot change the run.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("QVN_HEADLESS");
        // These globals outlive a test, so each one is reset here to keep a test from seeing the
        // flags, the quit or the queued events of the one before.
        gWindowStateFlags = {};
        ApplicationQuitReset();  // a posted quit stops the message pump
        KeyEventQueueClear();
        MouseEventQueueClear();
        // An ASSERT in SetUp ends the test at once when video cannot start, before any hook is
        // installed.
        ASSERT_TRUE(HostVideoStart());
        HostCursorsInstall();
        HostInputDevicesInstall();
        DisplayMetricsRead();
        ASSERT_EQ(DisplaySetMode(DisplayModeWindowed), 1);
        ASSERT_EQ(InputDevicesStart(), 1);
        // The keyboard state only counts as valid while the window has focus, as
        // KeyboardOutOfFocusIsInvalid shows, so focus is given up front.
        HostFocusInject(true);
    }
    void TearDown() override {
        InputDevicesStop();
        DisplayShutdown();
        HostVideoStop();
        // Both hook tables are emptied so that the next SetUp installs them from scratch.
        gInputDeviceHooks = {};
        gCursorHooks = {};
    }
};

// Each key name is paired with the scan code whose slot it must fill: for example, "Right Ctrl"
// must set keys[0x9D] to 0x80 while held and back to 0 once released. Both changes appear only
// after a MessagePump.
TEST_F(SdlInput, KeysReadByScanCode) {
    struct Case {
        const char* name;
        uint8_t scan;
    };
    const Case cases[] = {
        {"Left Ctrl", 0x1D}, {"Right Ctrl", 0x9D}, {"Left Shift", 0x2A}, {"Right Shift", 0x36},
        {"Up", 0xC8},        {"Left", 0xCB},       {"Right", 0xCD},      {"Down", 0xD0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostKeyInject(c.name, true, false);
        // A result of 1 means the pump ran on, which is the expected case because the fixture
        // cleared any quit.
        ASSERT_EQ(MessagePump(), 1);
        EXPECT_EQ(gKeyboardState.valid, 1u);
        EXPECT_EQ(gKeyboardState.keys[c.scan], 0x80);
        HostKeyInject(c.name, false, false);
        MessagePump();
        EXPECT_EQ(gKeyboardState.keys[c.scan], 0);
    }
}

// The press is still unpumped when focus goes. After the pump, the state is marked invalid and the
// key does not show as held.
TEST_F(SdlInput, KeyboardOutOfFocusIsInvalid) {
    HostKeyInject("Up", true, false);
    HostFocusInject(false);
    MessagePump();
    EXPECT_EQ(gKeyboardState.valid, 0u);
    EXPECT_EQ(gKeyboardState.keys[ScanUp], 0);
}

TEST_F(SdlInput, CaptureUsesRelativeMotionAndPutsThePointerBack) {
    // CursorSetPosition takes screen coordinates, so the window's origin is added to the client
    // point 120,80 that HostMouseInject uses below.
    CursorSetPosition(gWindowPosition.x + 120, gWindowPosition.y + 80);
    int32_t startX, startY;
    // The position is read back, not assumed, so that the check after the capture compares against
    // what the driver really holds.
    ASSERT_EQ(CursorGetPosition(&startX, &startY), 1);
    // Button 3 goes down before the capture, so the window queue gets an event while the device
    // state must still show the button as held once captured.
    HostMouseInject(120, 80, 3, true);
    ASSERT_NE(MouseEventRead(), nullptr);

    MouseCaptureBegin();
    EXPECT_TRUE(HostMouseRelative());
    EXPECT_EQ(gInputCapture.mouseAcquired, 1u);
    EXPECT_EQ(gMouseState.buttons[1], 0x80);  // the right button is still held

    ShellPoint before = gMousePosition;
    // Only the relative parts count: 6 + 1 = 7 across and -4 + 1 = -3 down. The absolute positions
    // reach neither the device state nor gMousePosition.
    HostMouseMotionInject(300, 10, 6, -4);
    HostMouseMotionInject(310, 12, 1, 1);
    MessagePump();
    EXPECT_EQ(gMouseState.valid, 1u);
    EXPECT_EQ(gMouseState.motionX, 7);
    EXPECT_EQ(gMouseState.motionY, -3);
    // The window saw none of it.
    EXPECT_EQ(gMousePosition.x, before.x);
    EXPECT_EQ(gMousePosition.y, before.y);

    // A release during the capture clears anyButton and queues nothing for the window.
    HostMouseInject(310, 12, 3, false);
    MessagePump();
    EXPECT_EQ(gMouseState.anyButton, 0);
    EXPECT_EQ(MouseEventRead(), nullptr);

    // Moving the pointer away first shows that MouseCaptureEnd puts it back at the saved start,
    // rather than leaving it where it was.
    CursorSetPosition(startX + 50, startY + 50);  // wherever the pointer went
    MouseCaptureEnd();
    EXPECT_FALSE(HostMouseRelative());
    int32_t x, y;
    ASSERT_EQ(CursorGetPosition(&x, &y), 1);
    EXPECT_EQ(x, startX);
    EXPECT_EQ(y, startY);
    MessagePump();
    EXPECT_EQ(gMouseState.valid, 0u);
    // Buttons reach the window again.
    HostMouseInject(5, 6, 1, true);
    const MouseEvent* e = MouseEventRead();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, (uint32_t)MouseLeftDown);
}

// A capture asked for without focus is remembered: regaining focus turns relative mode on with no
// second MouseCaptureBegin, and MouseCaptureEnd still turns it off.
TEST_F(SdlInput, NoCaptureWithoutFocus) {
    HostFocusInject(false);
    MouseCaptureBegin();
    EXPECT_FALSE(HostMouseRelative());
    EXPECT_EQ(gMouseState.valid, 0u);
    HostFocusInject(true);  // activation acquires at once
    EXPECT_TRUE(HostMouseRelative());
    MouseCaptureEnd();
    EXPECT_FALSE(HostMouseRelative());
}

}  // namespace
