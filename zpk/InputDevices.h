// The polled keyboard and mouse devices: the keyboard by scan code, the
// mouse's relative motion and buttons, and the mouse capture for dragging.
#pragma once
#include <cstdint>

// Scan codes the game reads (bit 7 of the byte is set while the key is down).
enum ScanCode : uint8_t {
    ScanLeftControl = 0x1D,
    ScanLeftShift = 0x2A,
    ScanRightShift = 0x36,
    ScanRightControl = 0x9D,
    ScanUp = 0xC8,
    ScanLeft = 0xCB,
    ScanRight = 0xCD,
    ScanDown = 0xD0,
};

struct KeyboardState {
    uint8_t keys[256];  // by scan code; bit 7 = down
    uint32_t valid;     // 1 after a successful poll
};

struct MouseState {
    int32_t motionX, motionY;  // device units since the previous poll
    uint8_t buttons[4];        // left, right, middle, fourth; bit 7 = down
    uint8_t anyButton;         // the OR of the four
    uint32_t valid;
};

struct InputCapture {
    uint32_t captured;
    uint32_t wanted;  // the mouse device is to be held
    uint32_t keyboardAcquired;
    uint32_t mouseAcquired;
    int32_t savedX, savedY;  // screen position of the cursor at capture
};

// Read at start; nobody else uses it.
struct InputSystemInfo {
    int32_t mouseThreshold1, mouseThreshold2, mouseAcceleration;
    uint32_t buttonsSwapped;
    uint32_t keyboardType, keyboardSubtype, functionKeys;
    uint32_t mouseCreated, keyboardCreated;  // created with their data formats
};

extern KeyboardState gKeyboardState;
extern MouseState gMouseState;
extern InputCapture gInputCapture;
extern InputSystemInfo gInputSystemInfo;

// What one device read reports.
enum InputDeviceResult : int32_t {
    InputDeviceOk = 0,
    InputDeviceInputLost = 1,    // the window left the foreground
    InputDeviceNotAcquired = 2,
    InputDeviceFailed = 3,
};

struct MouseDeviceData {
    int32_t motionX, motionY;
    uint8_t buttons[4];
};

// The input library behind the devices, installed by the windowed back end.
// Without it there are no devices: the polled states stay invalid and zero.
struct InputDeviceHooks {
    bool (*systemCreate)();
    void (*systemRelease)();
    void (*systemInfoRead)(InputSystemInfo* info);
    bool (*mouseCreate)();
    bool (*keyboardCreate)();
    void (*mouseRelease)();
    void (*keyboardRelease)();
    bool (*mouseAcquire)();  // exclusive, while the window is in front
    void (*mouseUnacquire)();
    bool (*keyboardAcquire)();  // shared, while the window is in front
    void (*keyboardUnacquire)();
    int32_t (*keyboardRead)(uint8_t keys[256]);   // InputDeviceResult
    int32_t (*mouseRead)(MouseDeviceData* data);  // InputDeviceResult; zeroes the motion
};
extern InputDeviceHooks gInputDeviceHooks;

// 1, or 0 when the input library is missing (then neither device exists).
int32_t InputDevicesStart();
// Puts the polled keyboard and mouse state and the capture back as a fresh
// program has them: nothing held, nothing read yet.
void InputDevicesStateReset();
void InputDevicesStop();
// Keyboard then mouse; at the end of every message pump.
void InputDevicesPoll();
// On activation of the program.
void InputDevicesReacquire();
void KeyboardStatePoll();
void MouseStatePoll();
void MouseDeviceAcquire();
void KeyboardDeviceAcquire();

// The game starts and ends scrolling or dragging with the mouse.
void MouseCaptureBegin();
void MouseCaptureEnd();
void MouseCaptureRecentre();
