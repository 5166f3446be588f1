// The keyboard step, the shortcut table's defaults and actions, the Keyboard
// Shortcuts and Change Keyboard Shortcut windows, and quitting the game.
#pragma once
#include <cstdint>

// The shortcut actions, numbered as the table's entries.
enum ShortcutAction : uint8_t {
    ShortcutCloseTopWindow = 0,
    ShortcutCloseAllWindows = 1,
    ShortcutCancelConstruction = 2,
    ShortcutPause = 3,
    ShortcutZoomOut = 4,
    ShortcutZoomIn = 5,
    ShortcutRotateView = 6,
    ShortcutRotateObject = 7,
    ShortcutUnderground = 8,
    ShortcutHeightMarksPaths = 17,
    ShortcutAdjustLand = 18,
    ShortcutShowMap = 30,
};
constexpr uint8_t ShortcutModifierShift = 1;
constexpr uint8_t ShortcutModifierCtrl = 2;

// SHIFT (1) and CTRL (2) as sampled this frame.
extern uint8_t gKeyboardModifiers;
// The row the Change Keyboard Shortcut window is assigning.
extern uint8_t gShortcutBeingChanged;

void ShortcutsSetDefaults();
// Each frame: the delayed screenshot, edge and arrow-key scrolling, the
// modifiers, and every queued key press.
void InputUpdateKeyboard();
// Runs shortcut i's action.
void ShortcutRun(int action);
void ShortcutsWindowOpen();
// Stops all sound and asks the platform to end the main loop after this frame.
void GameQuit();
