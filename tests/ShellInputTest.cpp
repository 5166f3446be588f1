// Window messages from SDL events: virtual keys, key bits, queues, mouse.
#include <gtest/gtest.h>
#include "zpk/InputQueues.h"
#include "zpk/Shell.h"
#include "zpk/host/sdl/WindowHost.h"
#include <cstring>

namespace {

// Clears the key bitmap, both queues, the window flags and the last-key globals. It then sends a
// restored size of 640 by 480, which sets the client area the mouse test clamps to.
void InputReset() {
    std::memset(gKeyStateBitmap, 0, sizeof gKeyStateBitmap);
    KeyEventQueueClear();
    MouseEventQueueClear();
    gWindowStateFlags = {};
    gLastKeyDown = gLastKeyUp = gLastCharacter = 0;
    WindowProcedure(MessageSize, SizeRestored, MessagePosition(640, 480));
}

struct KeyCase {
    const char* name;
    uint32_t virtualKey;
};

// For each key, a press sets its state bit, gLastKeyDown and one queued event, and a release
// clears the bit and sets gLastKeyUp. Left Shift and Right Ctrl map to the same codes as their
// other sides, 0x10 and 0x11.
TEST(ShellInput, SdlKeysBecomeVirtualKeys) {
    const KeyCase cases[] = {
        {"A", 0x41},         {"Z", 0x5A},        {"5", 0x35},        {"F1", 0x70},
        {"F12", 0x7B},       {"Left", 0x25},     {"Up", 0x26},       {"Right", 0x27},
        {"Down", 0x28},      {"Return", 0x0D},   {"Escape", 0x1B},   {"Space", 0x20},
        {"Backspace", 0x08}, {"Tab", 0x09},      {"Left Shift", 0x10}, {"Right Ctrl", 0x11},
        {"Keypad 7", 0x67},  {"Keypad +", 0x6B}, {"PageUp", 0x21},   {"Delete", 0x2E},
        {"Home", 0x24},      {";", 0xBA},        {"[", 0xDB},        {"=", 0xBB},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        InputReset();
        HostKeyInject(c.name, true, false);
        EXPECT_EQ(KeyStateTest(c.virtualKey), 1);
        EXPECT_EQ(gLastKeyDown, c.virtualKey);
        const KeyEvent* e = KeyEventRead();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->key, c.virtualKey);
        HostKeyInject(c.name, false, false);
        EXPECT_EQ(KeyStateTest(c.virtualKey), 0);
        EXPECT_EQ(gLastKeyUp, c.virtualKey);
    }
}

TEST(ShellInput, AltKeys) {
    InputReset();
    // Alt with an ordinary key is swallowed.
    HostKeyInject("X", true, true);
    EXPECT_EQ(KeyStateTest(0x58), 0);
    EXPECT_EQ(KeyEventRead(), nullptr);
    // F10 alone behaves as an ordinary key.
    HostKeyInject("F10", true, false);
    EXPECT_EQ(KeyStateTest(0x79), 1);
    ASSERT_NE(KeyEventRead(), nullptr);
    HostKeyInject("F10", false, false);
    EXPECT_EQ(KeyStateTest(0x79), 0);
    // Alt+F4 asks to close; the window stays.
    EXPECT_EQ(gWindowStateFlags.closeRequested, 0u);
    // Alt+F4 only sets closeRequested: F4 is never recorded as held.
    HostKeyInject("F4", true, true);
    EXPECT_EQ(gWindowStateFlags.closeRequested, 1u);
    EXPECT_EQ(KeyStateTest(0x73), 0);
}

// A release with Alt held still clears the bit, so a key pressed before Alt cannot stay down.
TEST(ShellInput, KeyReleasedWhileAltHeldIsUp) {
    InputReset();
    HostKeyInject("A", true, false);
    EXPECT_EQ(KeyStateTest(0x41), 1);
    HostKeyInject("A", false, true);
    EXPECT_EQ(KeyStateTest(0x41), 0);
}

// Return carries 13 as its character with no text event. The UTF-8 text that follows is decoded to
// 0xE9 and joins the latest key event, the E, not the Return.
TEST(ShellInput, CharactersJoinTheLastKeyEvent) {
    InputReset();
    HostKeyInject("Return", true, false);
    HostKeyInject("E", true, false);
    HostTextInject("\xC3\xA9");  // e acute
    const KeyEvent* e = KeyEventRead();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->key, 0x0Du);
    EXPECT_EQ(e->character, 13u);
    e = KeyEventRead();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->key, 0x45u);
    EXPECT_EQ(e->character, 0xE9u);
    EXPECT_EQ(gLastCharacter, 0xE9u);
    // A character after its event was read still lands in that entry.
    HostTextInject("x");
    // The pointer from KeyEventRead still addresses the queue's entry, so a later character shows
    // through it.
    EXPECT_EQ(e->character, (uint32_t)'x');
    EXPECT_EQ(KeyEventRead(), nullptr);
}

// Of 64 pushes, only the first 63 can be read back, in push order; the 64th never appears.
TEST(ShellInput, KeyQueueHoldsSixtyThree) {
    InputReset();
    for (uint32_t i = 0; i < 64; i++) KeyEventPush(0x100 + i);
    for (uint32_t i = 0; i < 63; i++) {
        const KeyEvent* e = KeyEventRead();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->key, 0x100 + i);
    }
    EXPECT_EQ(KeyEventRead(), nullptr);
}

// Points are clamped to the 640 by 480 client area, so (700, -5) becomes (639, 0). Left down is
// kind 1, left up kind 3, and button 3 down is kind 2, which leaves the right button marked down
// and the left released.
TEST(ShellInput, MouseButtonsLandInsideTheClientArea) {
    InputReset();
    HostMouseInject(100, 50, 1, true);
    HostMouseInject(700, -5, 1, false);
    HostMouseInject(10, 20, 3, true);
    EXPECT_EQ(gWindowStateFlags.mouseButtonSeen, 1u);
    EXPECT_EQ(gRightButtonDown, 1u);
    EXPECT_EQ(gLeftButtonDown, 0u);
    const MouseEvent expected[] = {{100, 50, 1}, {639, 0, 3}, {10, 20, 2}};
    for (const MouseEvent& x : expected) {
        const MouseEvent* e = MouseEventRead();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->x, x.x);
        EXPECT_EQ(e->y, x.y);
        EXPECT_EQ(e->kind, x.kind);
    }
    EXPECT_EQ(MouseEventRead(), nullptr);
}

}  // namespace
