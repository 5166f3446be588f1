// SDL events become the main window's messages.
#include "zpk/host/sdl/WindowHost.h"
#include "zpk/host/sdl/SdlHost.h"
#include "zpk/host/sdl/Dialogs.h"
#include "zpk/InputQueues.h"
#include "zpk/Shell.h"
#include "zpk/TextCharacters.h"
#include <SDL.h>
#include <algorithm>

// Mouse positions land inside the client area, so the game never looks
// outside its screen buffer.
static intptr_t MousePosition(int x, int y) {
    // The upper bound is kept at 0 or more because std::clamp needs hi >= lo, which a 0x0 client
    // area would otherwise break. With a 640x480 client, x = 700 becomes 639 and x = -5 becomes 0.
    x = std::clamp(x, 0, std::max(gClientWidth - 1, 0));
    y = std::clamp(y, 0, std::max(gClientHeight - 1, 0));
    return MessagePosition(x, y);
}

static void KeyTranslate(const SDL_KeyboardEvent& e) {
    // Tracking comes before the table lookup, so the polled keyboard sees every key, including
    // those that never become window messages.
    HostDeviceKeyTrack(e.keysym.scancode, e.type == SDL_KEYDOWN);
    uint32_t key = KeyTableLookup(e.keysym.sym, e.keysym.scancode);
    // A key the table has no virtual-key code for sends no message at all.
    if (!key) return;
    bool down = e.type == SDL_KEYDOWN;
    // Keys with Alt held, Alt itself and F10 come as system keys.
    bool system = (e.keysym.mod & KMOD_ALT) || key == KeyAlt || key == KeyF10;
    uint32_t message = system ? (down ? MessageSysKeyDown : MessageSysKeyUp) : (down ? MessageKeyDown : MessageKeyUp);
    WindowProcedure(message, key, 0);
    // Only plain presses go on to give characters. Releases and system keys stop here, and
    // printable text comes separately through SDL_TEXTINPUT.
    if (!down || system) return;
    // These keys give characters of their own.
    switch (key) {
    case KeyReturn: case KeyBackspace: case KeyEscape: case KeyTab:
        // Return is sent as character 13. The other three keys are sent with their virtual-key
        // code as the character value.
        WindowProcedure(MessageChar, key == KeyReturn ? 13 : key, 0);
        break;
    default:
        break;
    }
}

// Each character the game's fonts have, as the game's character byte.
static void TextTranslate(const char* text) {
    // The bytes are read as unsigned so multi-byte sequences decode. Code points with no game
    // character (CharacterFromUnicode gives 0) are dropped.
    const unsigned char* s = (const unsigned char*)text;
    uint32_t c;
    while (Utf8Next(s, &c))
        if (const uint8_t character = CharacterFromUnicode(c)) WindowProcedure(MessageChar, character, 0);
}

static void WindowEventTranslate(const SDL_WindowEvent& e) {
    int w, h;
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        WindowProcedure(MessageClose, 0, 0);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // The display is marked exposed before the size is read, so the next present shows the
        // whole picture at the new size.
        HostDisplayExposed();
        HostClientSize(&w, &h);
        // SIZE_CHANGED and RESTORED both report SizeRestored. The lParam carries the client size
        // as read after the change.
        WindowProcedure(MessageSize, e.event == SDL_WINDOWEVENT_MAXIMIZED ? SizeMaximised : SizeRestored,
                        MessagePosition(w, h));
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // A minimised window reports a 0x0 size.
        WindowProcedure(MessageSize, SizeMinimised, MessagePosition(0, 0));
        break;
    case SDL_WINDOWEVENT_MOVED:
        // data1 and data2 hold the window's new position.
        WindowProcedure(MessageMove, 0, MessagePosition(e.data1, e.data2));
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        WindowProcedure(MessageActivateApp, 1, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The input devices are told first, so they drop held state before the window hears it is
        // inactive.
        HostDeviceFocusLost();
        WindowProcedure(MessageActivateApp, 0, 0);
        break;
    case SDL_WINDOWEVENT_EXPOSED: {
        HostDisplayExposed();
        HostClientSize(&w, &h);
        DisplayRect r = {0, 0, w, h};
        // The rectangle lives on this stack frame, so the pointer is good only for the length of
        // the WindowProcedure call.
        WindowProcedure(MessagePaint, (uintptr_t)&r, 0);
        break;
    }
    default:
        break;
    }
}

static void EventTranslate(SDL_Event& e) {
    switch (e.type) {
    // Both the application quit event and a window close become the same MessageClose.
    case SDL_QUIT:
        WindowProcedure(MessageClose, 0, 0);
        break;
    case SDL_WINDOWEVENT:
        WindowEventTranslate(e.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        KeyTranslate(e.key);
        break;
    case SDL_TEXTINPUT:
        TextTranslate(e.text.text);
        break;
    case SDL_MOUSEMOTION:
        // Relative motion reaches the device even when window messages are withheld below.
        HostDeviceMotionTrack(e.motion.xrel, e.motion.yrel);
        // A mouse held by its device sends the window nothing.
        if (HostMouseExclusive()) break;
        WindowProcedure(MessageMouseMove, 0, MousePosition(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Button state reaches the device before the exclusive check. Only left and right buttons
        // become window messages; other buttons reach the device alone.
        HostDeviceButtonTrack(e.button.button, down);
        if (HostMouseExclusive()) break;
        if (e.button.button == SDL_BUTTON_LEFT)
            WindowProcedure(down ? MessageLeftButtonDown : MessageLeftButtonUp, 0,
                            MousePosition(e.button.x, e.button.y));
        else if (e.button.button == SDL_BUTTON_RIGHT)
            WindowProcedure(down ? MessageRightButtonDown : MessageRightButtonUp, 0,
                            MousePosition(e.button.x, e.button.y));
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (HostMouseExclusive()) break;
        int notches = e.wheel.y;
        // Flipped wheels are negated so a notch always means the same direction. A zero y, as from
        // horizontal-only scrolling, sends nothing.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches) WindowProcedure(MessageMouseWheel, (uintptr_t)(intptr_t)notches, 0);
        break;
    }
    case SDL_DROPFILE:
        if (e.drop.file) {
            // SDL's copy of the name is freed as soon as WindowProcedure returns, so a receiver
            // that keeps the name must copy it.
            WindowProcedure(MessageDropFiles, (uintptr_t)e.drop.file, 0);
            SDL_free(e.drop.file);
        }
        break;
    case SDL_DISPLAYEVENT: {
        int32_t w, h, bits;
        // The desktop is read again: its depth goes in wParam and its size in lParam.
        HostDesktopRead(&w, &h, &bits);
        WindowProcedure(MessageDisplayChange, (uintptr_t)bits, MessagePosition(w, h));
        break;
    }
    default:
        break;
    }
}

void HostEventsPump() {
    // Without video there is no SDL event queue to read.
    if (!HostVideoUp()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!HostModelessDialogEvent(e)) EventTranslate(e);
}

void HostPointerMoved(int x, int y) {
    // This follows the same rule as real motion: no window messages while the mouse is held
    // exclusively.
    if (HostMouseExclusive()) return;
    WindowProcedure(MessageMouseMove, 0, MousePosition(x, y));
}

void HostKeyInject(const char* keyName, bool down, bool altHeld) {
    // The event is zeroed so fields not set below (timestamp, window id, repeat) are 0.
    SDL_Event e = {};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // A name SDL does not know yields its unknown scancode and keycode.
    e.key.keysym.scancode = SDL_GetScancodeFromName(keyName);
    e.key.keysym.sym = SDL_GetKeyFromName(keyName);
    // Left Alt alone is enough for KeyTranslate's KMOD_ALT test to send the key as a system key.
    e.key.keysym.mod = altHeld ? KMOD_LALT : KMOD_NONE;
    EventTranslate(e);
}

void HostTextInject(const char* utf8) {
    SDL_Event e = {};
    e.type = SDL_TEXTINPUT;
    // SDL_strlcpy truncates to the event's fixed buffer and always terminates it.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    EventTranslate(e);
}

void HostMouseInject(int x, int y, int button, bool down) {
    SDL_Event e = {};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // Button numbers follow SDL's own, where SDL_BUTTON_LEFT is 1 and SDL_BUTTON_RIGHT is 3.
    e.button.button = (Uint8)button;
    e.button.x = x;
    e.button.y = y;
    EventTranslate(e);
}

void HostMouseMotionInject(int x, int y, int dx, int dy) {
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    // The relative values feed the device tracking, and the absolute ones become the window
    // message.
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    EventTranslate(e);
}

void HostFocusInject(bool gained) {
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    // A lost focus also goes through HostDeviceFocusLost, as a real one does.
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    EventTranslate(e);
}
