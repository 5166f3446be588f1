// The polled devices and the mouse capture over a made-up input library.
#include <gtest/gtest.h>
#include "zpk/InputDevices.h"
#include "zpk/PlatformStateReset.h"
#include "zpk/Shell.h"
#include "zpk/System.h"
#include <cstring>

namespace {

// A device library whose answers the tests set.
struct Fake {
    // Each field is an answer the hooks give or a count of calls to them: `system` decides whether
    // the device library starts, `foreground` decides whether acquires succeed and whether reads
    // report lost input, and the counters let tests check how often acquire, unacquire and cursor
    // moves happened.
    bool system = true, foreground = true;
    int mouseAcquires = 0, mouseUnacquires = 0, keyboardAcquires = 0;
    uint8_t keys[256] = {};
    MouseDeviceData mouse = {};
    int32_t cursorX = 0, cursorY = 0;
    int cursorMoves = 0;
};
// The hook lambdas capture nothing, so they reach the test's answers only through this global.
Fake sFake;

// Resets the fake and clears every hook before setting them, so no hook or answer left by an
// earlier test reaches the next one; hooks not set here stay empty.
void InstallFake() {
    sFake = Fake{};
    InputDeviceHooks& h = gInputDeviceHooks;
    h = {};
    h.systemCreate = [] { return sFake.system; };
    h.mouseCreate = [] { return true; };
    h.keyboardCreate = [] { return true; };
    h.mouseAcquire = [] {
        sFake.mouseAcquires++;
        return sFake.foreground;
    };
    h.mouseUnacquire = [] { sFake.mouseUnacquires++; };
    h.keyboardAcquire = [] {
        sFake.keyboardAcquires++;
        return sFake.foreground;
    };
    h.keyboardRead = [](uint8_t keys[256]) -> int32_t {
        if (!sFake.foreground) return InputDeviceInputLost;
        std::memcpy(keys, sFake.keys, 256);
        return InputDeviceOk;
    };
    // Motion is zeroed after each read, so every read reports only the motion since the previous
    // one, as a real relative mouse would.
    h.mouseRead = [](MouseDeviceData* d) -> int32_t {
        if (!sFake.foreground) return InputDeviceInputLost;
        *d = sFake.mouse;
        sFake.mouse.motionX = sFake.mouse.motionY = 0;
        return InputDeviceOk;
    };
    gCursorHooks = {};
    gCursorHooks.getPosition = [](int32_t* x, int32_t* y) {
        *x = sFake.cursorX;
        *y = sFake.cursorY;
        return true;
    };
    gCursorHooks.setPosition = [](int32_t x, int32_t y) {
        sFake.cursorX = x;
        sFake.cursorY = y;
        sFake.cursorMoves++;
    };
    // A nonzero main window lets the keyboard be acquired at start; KeyboardWaitsForTheMainWindow
    // clears it to show the acquire waits for one.
    gMainWindow = 1;
}

class InputDevices : public ::testing::Test {
protected:
    void SetUp() override { InstallFake(); }
    // Stop runs while the fake's hooks are still installed, and only then are the hooks and window
    // cleared.
    void TearDown() override {
        InputDevicesStop();
        gInputDeviceHooks = {};
        gCursorHooks = {};
        gMainWindow = 0;
    }
};

// With every hook empty, start returns 0 and the later polls and capture calls leave both states
// invalid and zeroed rather than failing.
TEST_F(InputDevices, WithoutTheLibraryTheStatesStayInvalidAndZero) {
    gInputDeviceHooks = {};
    EXPECT_EQ(InputDevicesStart(), 0);
    InputDevicesPoll();
    MouseCaptureBegin();
    InputDevicesPoll();
    EXPECT_EQ(gKeyboardState.valid, 0u);
    EXPECT_EQ(gMouseState.valid, 0u);
    EXPECT_EQ(gMouseState.motionX, 0);
    EXPECT_EQ(gInputCapture.mouseAcquired, 0u);
    MouseCaptureEnd();
}

TEST_F(InputDevices, KeyboardIsAcquiredAtStartAndPolled) {
    ASSERT_EQ(InputDevicesStart(), 1);
    EXPECT_EQ(gInputCapture.keyboardAcquired, 1u);
    EXPECT_EQ(gInputSystemInfo.keyboardCreated, 1u);
    EXPECT_EQ(gInputSystemInfo.mouseCreated, 1u);
    // Nothing wants the mouse yet.
    EXPECT_EQ(sFake.mouseAcquires, 0);
    EXPECT_EQ(gInputCapture.mouseAcquired, 0u);
    sFake.keys[ScanLeftControl] = 0x80;
    sFake.keys[ScanUp] = 0x80;
    InputDevicesPoll();
    EXPECT_EQ(gKeyboardState.valid, 1u);
    EXPECT_EQ(gKeyboardState.keys[ScanLeftControl], 0x80);
    EXPECT_EQ(gKeyboardState.keys[ScanUp], 0x80);
    EXPECT_EQ(gKeyboardState.keys[ScanDown], 0);
}

// What one run polled is gone after the platform's reset: a key left held
// would scroll the next game's view every tick.
TEST_F(InputDevices, PlatformResetLetsGoOfHeldKeys) {
    ASSERT_EQ(InputDevicesStart(), 1);
    sFake.keys[ScanUp] = 0x80;
    InputDevicesPoll();
    ASSERT_EQ(gKeyboardState.keys[ScanUp], 0x80);
    PlatformStateReset();
    EXPECT_EQ(gKeyboardState.valid, 0u);
    EXPECT_EQ(gKeyboardState.keys[ScanUp], 0);
}

// A lost read empties the keys and makes one acquire attempt per poll; once back in front, the
// poll that acquires does not read, so the state turns valid a poll later.
TEST_F(InputDevices, LostKeyboardIsInvalidUntilItIsAcquiredAgain) {
    ASSERT_EQ(InputDevicesStart(), 1);
    sFake.keys[ScanLeftShift] = 0x80;
    InputDevicesPoll();
    sFake.foreground = false;
    int before = sFake.keyboardAcquires;
    InputDevicesPoll();
    EXPECT_EQ(gKeyboardState.valid, 0u);
    EXPECT_EQ(gKeyboardState.keys[ScanLeftShift], 0);  // no key stays stuck down
    EXPECT_EQ(sFake.keyboardAcquires, before + 1);
    // Back in front: the poll that acquires does not read yet; the next does.
    sFake.foreground = true;
    InputDevicesPoll();
    EXPECT_EQ(gKeyboardState.valid, 0u);
    InputDevicesPoll();
    EXPECT_EQ(gKeyboardState.valid, 1u);
}

TEST_F(InputDevices, KeyboardWaitsForTheMainWindow) {
    gMainWindow = 0;
    ASSERT_EQ(InputDevicesStart(), 1);
    EXPECT_EQ(gInputCapture.keyboardAcquired, 0u);
    InputDevicesPoll();
    EXPECT_EQ(gKeyboardState.valid, 0u);
    gMainWindow = 1;
    InputDevicesPoll();  // acquires
    InputDevicesPoll();
    EXPECT_EQ(gKeyboardState.valid, 1u);
}

TEST_F(InputDevices, MouseNotHeldPollsAsZero) {
    ASSERT_EQ(InputDevicesStart(), 1);
    // Motion 7 and 9 with button 0 held: no capture means the mouse is never acquired, so none of
    // it reaches the state.
    sFake.mouse = {7, 9, {0x80, 0, 0, 0}};
    InputDevicesPoll();
    EXPECT_EQ(gMouseState.valid, 0u);
    EXPECT_EQ(gMouseState.motionX, 0);
    EXPECT_EQ(gMouseState.motionY, 0);
    EXPECT_EQ(gMouseState.anyButton, 0);
}

TEST_F(InputDevices, CaptureHoldsTheMouseAndPutsTheCursorBack) {
    ASSERT_EQ(InputDevicesStart(), 1);
    sFake.cursorX = 300;
    sFake.cursorY = 200;
    // The first poll inside the begin call reads this 40 and -3 and throws the motion away, but
    // keeps the held button, so anyButton is 0x80.
    sFake.mouse = {40, -3, {0, 0x80, 0, 0}};  // motion from before the capture
    MouseCaptureBegin();
    EXPECT_EQ(gInputCapture.captured, 1u);
    EXPECT_EQ(gInputCapture.wanted, 1u);
    EXPECT_EQ(gInputCapture.mouseAcquired, 1u);
    // The first poll is taken and its motion thrown away.
    EXPECT_EQ(gMouseState.motionX, 0);
    EXPECT_EQ(gMouseState.motionY, 0);
    EXPECT_EQ(gMouseState.valid, 1u);
    EXPECT_EQ(gMouseState.anyButton, 0x80);

    // A second begin saves nothing new.
    sFake.cursorX = 10;
    // The capture is already on, so the cursor's new x of 10 is not saved and savedX stays 300.
    MouseCaptureBegin();
    EXPECT_EQ(gInputCapture.savedX, 300);

    sFake.mouse = {5, -2, {0, 0x80, 0, 0}};
    InputDevicesPoll();
    EXPECT_EQ(gMouseState.motionX, 5);
    EXPECT_EQ(gMouseState.motionY, -2);
    EXPECT_EQ(gMouseState.buttons[1], 0x80);
    // The fake zeroed its motion at the previous read, so this poll reports 0.
    InputDevicesPoll();
    EXPECT_EQ(gMouseState.motionX, 0);  // motion since the previous poll only

    MouseCaptureEnd();
    EXPECT_EQ(gInputCapture.captured, 0u);
    EXPECT_EQ(gInputCapture.wanted, 0u);
    EXPECT_EQ(gInputCapture.mouseAcquired, 0u);
    EXPECT_EQ(sFake.mouseUnacquires, 1);
    EXPECT_EQ(sFake.cursorX, 300);
    EXPECT_EQ(sFake.cursorY, 200);
    InputDevicesPoll();
    EXPECT_EQ(gMouseState.valid, 0u);
}

TEST_F(InputDevices, CaptureEndWithoutBeginDoesNothing) {
    ASSERT_EQ(InputDevicesStart(), 1);
    MouseCaptureEnd();
    EXPECT_EQ(sFake.cursorMoves, 0);
    EXPECT_EQ(sFake.mouseUnacquires, 0);
}

// A poll that loses the device while capture is still wanted drops mouseAcquired; the reacquire
// call acquires again because capture is wanted.
TEST_F(InputDevices, MouseLostDuringCaptureIsAcquiredAgainOnActivation) {
    ASSERT_EQ(InputDevicesStart(), 1);
    MouseCaptureBegin();
    sFake.foreground = false;
    InputDevicesPoll();
    EXPECT_EQ(gMouseState.valid, 0u);
    EXPECT_EQ(gInputCapture.mouseAcquired, 0u);
    sFake.foreground = true;
    InputDevicesReacquire();
    EXPECT_EQ(gInputCapture.mouseAcquired, 1u);
    InputDevicesPoll();
    EXPECT_EQ(gMouseState.valid, 1u);
}

// Recentring moves the cursor only while captured and only with no mouse device. The centre is
// window position plus half the client size: 100 + 640 / 2 = 420 and 50 + 480 / 2 = 290. Motion is
// then cleared.
TEST_F(InputDevices, RecentreOnlyWithoutAMouseDevice) {
    gInputDeviceHooks.mouseCreate = [] { return false; };
    ASSERT_EQ(InputDevicesStart(), 1);
    gWindowPosition = {100, 50};
    gClientWidth = 640;
    gClientHeight = 480;
    gMouseMotion = {4, 4};
    MouseCaptureRecentre();  // not captured
    EXPECT_EQ(sFake.cursorMoves, 0);
    MouseCaptureBegin();
    MouseCaptureRecentre();
    EXPECT_EQ(sFake.cursorX, 420);
    EXPECT_EQ(sFake.cursorY, 290);
    EXPECT_EQ(gMouseMotion.x, 0);
    EXPECT_EQ(gMouseMotion.y, 0);
}

}  // namespace
