// The window driver: the stand-in game of the harness with the mouse, the
// keyboard device and the key queue fed by the test, and helpers that click
// toolbar buttons, menu items and widgets and press keys.
#pragma once
#include <gtest/gtest.h>
#include "tests/Harness.h"
#include "engine/DataFiles.h"
#include "render/Screen.h"
#include "ui/Dropdown.h"
#include "ui/MainWindows.h"
#include "zpk/FileDialog.h"
#include "zpk/InputDevices.h"
#include "zpk/TextInputDialog.h"
#include <cstring>
#include <string>
#include <vector>

namespace driver {
inline MouseDeviceData sMouse;
inline uint8_t sKeys[256];  // by scan code, bit 7 down
}  // namespace driver

class GameDriver : public ::testing::Test {
protected:
    StandInGame game;

    void SetUp() override {
        InputStart();
        Frame(320, 200);  // set-up, the title screen
        EXPECT_TRUE(HarnessScenarioStart(StandInGame::StartScenario));
        Frame(320, 200);
    }
    // The mouse, the keyboard and the dialogs fed by the test; nothing run yet.
    void InputStart() {
        using namespace driver;
        sMouse = {};
        std::memset(sKeys, 0, sizeof sKeys);
        gInputDeviceHooks = {};
        gInputDeviceHooks.systemCreate = [] { return true; };
        gInputDeviceHooks.mouseCreate = [] { return true; };
        gInputDeviceHooks.mouseAcquire = [] { return true; };
        gInputDeviceHooks.keyboardCreate = [] { return true; };
        gInputDeviceHooks.keyboardAcquire = [] { return true; };
        gInputDeviceHooks.keyboardRead = [](uint8_t keys[256]) -> int32_t {
            std::memcpy(keys, sKeys, 256);
            return InputDeviceOk;
        };
        gInputDeviceHooks.mouseRead = [](MouseDeviceData* d) -> int32_t {
            *d = sMouse;
            sMouse.motionX = sMouse.motionY = 0;
            return InputDeviceOk;
        };
        gMainWindow = 1;
        InputDevicesStart();
        FileDialogScriptClear();
        TextEntryDialogScriptClear();
        KeyEventQueueClear();
    }
    void TearDown() override {
        InputDevicesStop();
        gInputDeviceHooks = {};
        gMainWindow = 0;
        FileDialogScriptClear();
        TextEntryDialogScriptClear();
        KeyEventQueueClear();
    }

    // A frame with the pointer at (x, y), the button messages there.
    static void Frame(int32_t x, int32_t y, std::initializer_list<uint32_t> clicks = {}) {
        driver::sMouse.buttons[1] = 0;
        MouseStatePoll();
        KeyboardStatePoll();
        StandInGame::FrameWithPointer(x, y, clicks);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(320, 200);
    }
    static void Click(int32_t x, int32_t y) {
        Frame(x, y, {MouseLeftDown});
        Frame(x, y, {MouseLeftUp});
    }
    static void ClickWidget(const Window& w, int widget) {
        const Widget& wd = w.widgets[widget];
        Click(w.x + (wd.left + wd.right) / 2, w.y + (wd.top + wd.bottom) / 2);
    }
    static void ClickToolbarButton(int button) {
        const Window* bar = WindowFindByClass(WindowClassTopToolbar, 0);
        ASSERT_NE(bar, nullptr);
        ClickWidget(*bar, button);
    }
    // Opens the file menu and clicks one of its items.
    static void FileMenuChoose(int item) {
        ClickToolbarButton(TopToolbarFile);
        const Window* menu = WindowFindByClass(WindowClassDropdown, 0);
        ASSERT_NE(menu, nullptr);
        for (int y = menu->y; y < menu->y + menu->height; ++y) {
            const int32_t x = menu->x + menu->width / 2;
            if (DropdownItemAt(x, y) == item) {
                Click(x, y + 1);
                return;
            }
        }
        FAIL() << "no item " << item;
    }
    // A key press (virtual-key code) with SHIFT and CTRL held as asked, in one frame.
    static void Key(uint32_t key, bool shift = false, bool ctrl = false) {
        using namespace driver;
        sKeys[ScanLeftShift] = shift ? 0x80 : 0;
        sKeys[ScanLeftControl] = ctrl ? 0x80 : 0;
        KeyEventPush(key);
        Frame(320, 200);
        sKeys[ScanLeftShift] = sKeys[ScanLeftControl] = 0;
    }
    static void Hold(uint8_t scan, bool down) { driver::sKeys[scan] = down ? 0x80 : 0; }
    static Window* MainView() { return WindowFindByClass(WindowClassMainView, 0); }
    // The screen's pixels as drawn now.
    static std::vector<uint8_t> ScreenPixels() {
        const DrawTarget& t = gScreenDrawTarget;
        std::vector<uint8_t> out;
        for (int y = 0; y < gScreenSize.height; ++y)
            out.insert(out.end(), t.bits + y * DrawTargetStride(t), t.bits + y * DrawTargetStride(t) + gScreenSize.width);
        return out;
    }
};
