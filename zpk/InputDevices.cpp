// The polled devices and the mouse capture, over the installed input library.
#include "zpk/InputDevices.h"
#include "zpk/Shell.h"
#include "zpk/System.h"
#include <cstring>

KeyboardState gKeyboardState;
MouseState gMouseState;
InputCapture gInputCapture;
InputSystemInfo gInputSystemInfo;
InputDeviceHooks gInputDeviceHooks;

// Which library objects were created; they gate every later hook call, apart from the acquired
// flags in gInputCapture.
static bool sSystem;
static bool sMouseDevice;
static bool sKeyboardDevice;

static void MouseButtonsClear() {
    std::memset(gMouseState.buttons, 0, sizeof gMouseState.buttons);
    gMouseState.anyButton = 0;
}

// The mouse motion values are left as they are; only validity and the buttons are cleared.
void InputDevicesStateReset() {
    std::memset(&gKeyboardState, 0, sizeof gKeyboardState);
    gInputCapture = {};
    gMouseState.valid = 0;
    MouseButtonsClear();
}

// Resetting first makes wanted 0, so the mouse acquire below returns at once and the mouse is held
// only from MouseCaptureBegin. A missing or failing system create gives 0 with no device at all.
int32_t InputDevicesStart() {
    InputDevicesStateReset();
    gInputSystemInfo = {};
    sSystem = sMouseDevice = sKeyboardDevice = false;
    const InputDeviceHooks& h = gInputDeviceHooks;
    if (h.systemInfoRead) h.systemInfoRead(&gInputSystemInfo);
    // Only the successful creates below may set these, whatever the info reader wrote.
    gInputSystemInfo.mouseCreated = gInputSystemInfo.keyboardCreated = 0;
    if (!h.systemCreate || !h.systemCreate()) return 0;
    sSystem = true;
    if (h.mouseCreate && h.mouseCreate()) {
        sMouseDevice = true;
        gInputSystemInfo.mouseCreated = 1;
        MouseDeviceAcquire();  // holds nothing yet: nothing wants it
    }
    if (h.keyboardCreate && h.keyboardCreate()) {
        sKeyboardDevice = true;
        KeyboardDeviceAcquire();
        gInputSystemInfo.keyboardCreated = 1;
    }
    return 1;
}

// Each device is unacquired before it is released, and both before the system itself. Clearing
// captured and wanted keeps a later start or reacquire from taking the mouse.
void InputDevicesStop() {
    const InputDeviceHooks& h = gInputDeviceHooks;
    if (sMouseDevice) {
        if (gInputCapture.mouseAcquired && h.mouseUnacquire) h.mouseUnacquire();
        gInputCapture.mouseAcquired = 0;
        if (h.mouseRelease) h.mouseRelease();
        sMouseDevice = false;
    }
    if (sKeyboardDevice) {
        if (gInputCapture.keyboardAcquired && h.keyboardUnacquire) h.keyboardUnacquire();
        gInputCapture.keyboardAcquired = 0;
        if (h.keyboardRelease) h.keyboardRelease();
        sKeyboardDevice = false;
    }
    if (sSystem && h.systemRelease) h.systemRelease();
    sSystem = false;
    gInputCapture.captured = gInputCapture.wanted = 0;
}

// Four conditions must hold: capture wanted, device created, main window present, hook installed.
// A refused acquire leaves mouseAcquired as it was.
void MouseDeviceAcquire() {
    if (!gInputCapture.wanted || !sMouseDevice || !gMainWindow || !gInputDeviceHooks.mouseAcquire) return;
    if (gInputDeviceHooks.mouseAcquire()) gInputCapture.mouseAcquired = 1;
}

// Unlike the mouse, the keyboard is held whenever it can be, capture or not.
void KeyboardDeviceAcquire() {
    if (!sKeyboardDevice || !gMainWindow || !gInputDeviceHooks.keyboardAcquire) return;
    if (gInputDeviceHooks.keyboardAcquire()) gInputCapture.keyboardAcquired = 1;
}

void InputDevicesReacquire() {
    MouseDeviceAcquire();
    KeyboardDeviceAcquire();
}

// valid is cleared before the read, so it is 1 only after a read that answered InputDeviceOk.
// InputDeviceFailed zeroes the keys without trying to acquire again.
void KeyboardStatePoll() {
    gKeyboardState.valid = 0;
    if (!sKeyboardDevice || !gInputDeviceHooks.keyboardRead) {
        std::memset(gKeyboardState.keys, 0, sizeof gKeyboardState.keys);
        return;
    }
    int32_t r = gInputCapture.keyboardAcquired ? gInputDeviceHooks.keyboardRead(gKeyboardState.keys)
                                               : InputDeviceNotAcquired;
    if (r == InputDeviceOk) {
        gKeyboardState.valid = 1;
        return;
    }
    // No stale keys stay down while the device does not answer.
    std::memset(gKeyboardState.keys, 0, sizeof gKeyboardState.keys);
    if (r == InputDeviceInputLost || r == InputDeviceNotAcquired) {
        // The state is read again only at the next poll.
        if (r == InputDeviceInputLost) gInputCapture.keyboardAcquired = 0;
        KeyboardDeviceAcquire();
    }
}

// Motion is zeroed on every poll, so it only ever reports this read; on a failed read the buttons
// keep their earlier values.
void MouseStatePoll() {
    gMouseState.valid = 0;
    gMouseState.motionX = gMouseState.motionY = 0;
    if (!sMouseDevice || !gInputDeviceHooks.mouseRead) return;
    // A mouse not held reads nothing, as the device would not answer.
    MouseDeviceData d = {};
    int32_t r = gInputCapture.mouseAcquired ? gInputDeviceHooks.mouseRead(&d) : InputDeviceNotAcquired;
    if (r == InputDeviceOk) {
        gMouseState.motionX = d.motionX;
        gMouseState.motionY = d.motionY;
        std::memcpy(gMouseState.buttons, d.buttons, sizeof d.buttons);
        // Buttons {0x00, 0x80, 0x00, 0x00} give anyButton 0x80, so bit 7 tells whether any button
        // is down.
        gMouseState.anyButton = (uint8_t)(d.buttons[0] | d.buttons[1] | d.buttons[2] | d.buttons[3]);
        gMouseState.valid = 1;
    } else if (r == InputDeviceInputLost || r == InputDeviceNotAcquired) {
        if (r == InputDeviceInputLost) gInputCapture.mouseAcquired = 0;
        MouseDeviceAcquire();
    }
}

void InputDevicesPoll() {
    KeyboardStatePoll();
    MouseStatePoll();
}

// wanted must be set before the acquire, which refuses without it. After the first poll the motion
// is zeroed, so whatever the device reports up to the start of the capture is discarded.
void MouseCaptureBegin() {
    if (gInputCapture.captured) return;
    gInputCapture.captured = 1;
    int32_t x = 0, y = 0;
    CursorGetPosition(&x, &y);
    gInputCapture.savedX = x;
    gInputCapture.savedY = y;
    gInputCapture.wanted = 1;
    MouseDeviceAcquire();
    MouseButtonsClear();
    MouseStatePoll();
    gMouseState.motionX = gMouseState.motionY = 0;
}

// Clearing wanted keeps InputDevicesReacquire from taking the mouse back after the capture has
// ended.
void MouseCaptureEnd() {
    if (!gInputCapture.captured) return;
    gInputCapture.captured = 0;
    if (gInputCapture.mouseAcquired && gInputDeviceHooks.mouseUnacquire) gInputDeviceHooks.mouseUnacquire();
    gInputCapture.mouseAcquired = 0;
    gInputCapture.wanted = 0;
    CursorSetPosition(gInputCapture.savedX, gInputCapture.savedY);
}

// Only with a capture and no mouse device: the cursor goes to the middle of the client area, so a
// window at (100, 50) with a 640 × 480 client puts it at (420, 290).
void MouseCaptureRecentre() {
    if (!gInputCapture.captured || sMouseDevice) return;
    CursorSetPosition(gWindowPosition.x + gClientWidth / 2, gWindowPosition.y + gClientHeight / 2);
    gMouseMotion = {};
}
