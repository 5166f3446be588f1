// The main window's message handling: publishes flags, positions and input
// events for the game.
#include "zpk/Display.h"
#include "zpk/InputQueues.h"
#include "zpk/InputDevices.h"
#include "zpk/MessageBox.h"
#include "zpk/Shell.h"
#include "zpk/SoundDevice.h"
#include "zpk/host/sdl/WindowHost.h"
#include <cstdio>

// Handles only Alt+F4, by re-entering WindowProcedure as a close message, which raises
// closeRequested and returns 1; every other message falls through to 0.
intptr_t WindowDefaultProcedure(uint32_t message, uintptr_t wParam, intptr_t) {
    // Alt+F4 closes the window the usual way.
    if (message == MessageSysKeyDown && wParam == KeyF4) return WindowProcedure(MessageClose, 0, 0);
    return 0;
}

// Shared by all four button cases: it stores the click point, sets or clears the given down flag,
// holds mouse capture from press until release, and queues the matching mouse event.
static void ButtonMessage(intptr_t lParam, uint32_t* downFlag, uint32_t down, uint32_t kind) {
    gWindowStateFlags.mouseButtonSeen = 1;
    *downFlag = down;
    gClickPosition = {MessagePositionX(lParam), MessagePositionY(lParam)};
    HostMouseCapture(down != 0);
    MouseEventPush(kind);
}

// Only presses queue an event; a later MessageChar attaches its character through
// KeyEventSetCharacter, while a release only clears state and records gLastKeyUp.
static void KeyPressed(uint32_t key) {
    KeyStateSet(key);
    gLastKeyDown = key;
    KeyEventPush(key);
}

static void KeyReleased(uint32_t key) {
    KeyStateClear(key);
    gLastKeyUp = key;
}

intptr_t WindowProcedure(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
    case MessageCreate:
        return 0;
    case MessageMove:
        gWindowPosition = {MessagePositionX(lParam), MessagePositionY(lParam)};
        gWindowStateFlags.moved = 1;
        return 0;
    case MessageSize:
        gClientWidth = MessagePositionX(lParam);
        // The height is the high 16 bits of lParam, read as unsigned so it never goes negative;
        // for example, 0x01E00280 gives a height of 0x01E0, which is 480.
        gClientHeight = (int32_t)(uint16_t)((uint32_t)lParam >> 16);
        gWindowStateFlags.sizeChanged = 1;
        // Any size message other than SizeMinimised clears the flag, so restoring or maximising
        // marks the window as not minimised.
        gWindowStateFlags.minimised = wParam == SizeMinimised;
        return 0;
    case MessageActivate:
        return 1;
    case MessagePaint:
        if (wParam) DisplayInvalidate((const DisplayRect*)wParam);
        return 1;
    case MessageClose:
        // Only a request: the game decides whether to quit.
        gWindowStateFlags.closeRequested = 1;
        return 1;
    case MessageEraseBackground:
        return 1;
    case MessageEndSession:
        gWindowStateFlags.systemShuttingDown = 1;
        ShutdownNoticeShow();
        return 0;
    case MessageActivateApp:
        // On activation, input devices are reacquired, sound buffers are restored when the shell
        // has sound, and the whole display is marked for redraw; deactivation only mutes, unless
        // gSoundStickyFocus is set.
        gWindowStateFlags.active = (uint32_t)wParam;
        if (gShellWithSound) SoundFocusChanged(wParam != 0);
        if (wParam) InputDevicesReacquire();
        if (wParam && gShellWithSound) SoundBuffersRestore();
        if (wParam) DisplayInvalidateRect(0, 0, gDisplaySize.width, gDisplaySize.height);
        return 0;
    case MessageSetCursor:
        return 1;
    case MessageGetMinMaxInfo: {
        // wParam points to two consecutive points, the minimum first and then the maximum tracking
        // size.
        ShellPoint* limits = (ShellPoint*)wParam;
        limits[0] = gTrackingMin;
        limits[1] = gTrackingMax;
        return 0;
    }
    case MessageDisplayChange:
        gDesktopWidth = MessagePositionX(lParam);
        gDesktopHeight = MessagePositionY(lParam);
        gDesktopBits = (int32_t)wParam;
        // A palette device is assumed exactly when the desktop runs at 8 bits per pixel.
        gDesktopPaletteDevice = gDesktopBits == 8;
        gWindowStateFlags.displayChanged = 1;
        return 0;
    case MessageKeyDown:
        KeyPressed((uint32_t)wParam);
        return 0;
    case MessageKeyUp:
        KeyReleased((uint32_t)wParam);
        return 0;
    case MessageChar:
        gLastCharacter = (uint32_t)wParam;
        KeyEventSetCharacter((uint32_t)wParam);
        return 0;
    case MessageSysKeyDown:
        if (wParam == 0) return 0;
        if (wParam == KeyF4) return WindowDefaultProcedure(message, wParam, lParam);
        // With Alt held, F10 counts as an ordinary press; other keys are dropped here, but their
        // release still clears key state below.
        if (wParam == KeyF10) KeyPressed(KeyF10);
        return 0;  // any other key with Alt is swallowed
    case MessageSysKeyUp:
        if (wParam == 0) return 0;
        if (wParam == KeyF10) {
            KeyReleased(KeyF10);
            return 0;
        }
        // A key released while Alt is held is up all the same.
        KeyStateClear((uint32_t)wParam);
        return WindowDefaultProcedure(message, wParam, lParam);
    case MessageTimer:
        return 0;
    case MessageMouseMove: {
        ShellPoint p = {MessagePositionX(lParam), MessagePositionY(lParam)};
        // Motion is the change since the previous move message, so the first move is measured from
        // whatever gMousePosition held before.
        gMouseMotion = {p.x - gMousePosition.x, p.y - gMousePosition.y};
        gMousePosition = p;
        return 0;
    }
    case MessageMouseWheel: {
        // The sum is taken in 64 bits so it cannot overflow, then clamped to ±1000; for example,
        // 950 plus 120 gives 1070, stored as 1000.
        const int64_t sum = (int64_t)gMouseWheel + (int32_t)(intptr_t)wParam;
        gMouseWheel = (int32_t)(sum > 1000 ? 1000 : sum < -1000 ? -1000 : sum);
        return 0;
    }
    case MessageLeftButtonDown:
        ButtonMessage(lParam, &gLeftButtonDown, 1, MouseLeftDown);
        return 0;
    case MessageLeftButtonUp:
        ButtonMessage(lParam, &gLeftButtonDown, 0, MouseLeftUp);
        return 0;
    case MessageRightButtonDown:
        ButtonMessage(lParam, &gRightButtonDown, 1, MouseRightDown);
        return 0;
    case MessageRightButtonUp:
        ButtonMessage(lParam, &gRightButtonDown, 0, MouseRightUp);
        return 0;
    case MessageDropFiles:
        gDroppedFileFlag = 1;
        // The name is truncated to the buffer, and a null wParam stores an empty name.
        std::snprintf(gDroppedFile, sizeof gDroppedFile, "%s", wParam ? (const char*)wParam : "");
        return 0;
    case MessageQueryNewPalette:
        if (gDisplayBackend.paletteRealize) gDisplayBackend.paletteRealize();
        DisplayInvalidate(nullptr);
        return 1;
    case MessagePaletteChanged:
        // A nonzero wParam counts as this window's own change; otherwise it is handled as a
        // palette query, realising the palette if the backend has one and redrawing everything.
        if (wParam) return 1;  // caused by this window
        return WindowProcedure(MessageQueryNewPalette, 0, 0);
    default:
        return WindowDefaultProcedure(message, wParam, lParam);
    }
}

// Always reports success, and clears any dropped file still pending.
int DropFilesEnable(int accept) {
    HostDropFilesEnable(accept != 0);
    gDroppedFileFlag = 0;
    return 1;
}

void WindowMoveToScreenOrigin() { HostWindowMoveToOrigin(); }

void WindowCaptionSet(const char* text) {
    // The stored caption is truncated to the buffer, and a null text becomes empty.
    std::snprintf(gWindowCaption, sizeof gWindowCaption, "%s", text ? text : "");
    HostWindowCaptionSet(gWindowCaption);
}

// Shown when the session is ending, after systemShuttingDown is set.
void ShutdownNoticeShow() { MessageBoxShow("Shut Down", "Shut Down occurring...", MessageBoxOk); }
