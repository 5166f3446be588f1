// The ui folder's run-time state put back, through each owner's reset.
#include "ui/UiStateReset.h"
#include "ui/Dropdown.h"
#include "ui/GameSound.h"
#include "ui/Keyboard.h"
#include "ui/MainWindows.h"
#include "ui/MouseInput.h"
#include "ui/Tool.h"
#include "ui/Window.h"

void UiStateReset() {
    WindowManagerStateReset();
    SoundStateReset();
    // The mouse step's press, drag and scroll, the open drop-down and the
    // tool: nothing pressed, open or chosen.
    gPressedWindowNumber = 0;
    gPressedWidgetIndex = 0;
    gHoldRepeatCounter = 0;
    gDragTarget = {};
    gDragTimerMs = 0;
    gScrollPressedPart = 0;
    gScrollPressedArea = 0;
    gDropdownMenu = {};
    gActiveTool = {};
    gKeyboardModifiers = 0;
    gShortcutBeingChanged = 0;
    gSavePromptMode = 0;
    gScreenshotCountdown = 0;
}
