// The keyboard step: the delayed screenshot, scrolling the main view by the
// screen edge and the arrow keys, and matching key presses against the 31
// shortcuts, each of which mostly clicks a toolbar button for the player.
#include "ui/Keyboard.h"
#include "engine/GameFlags.h"
#include "engine/InputRecord.h"
#include "engine/Settings.h"
#include "render/FormatArgs.h"
#include "render/Overlays.h"
#include "engine/StringIds.h"
#include "ui/Dropdown.h"
#include "ui/ErrorWindow.h"
#include "ui/MouseInput.h"
#include "ui/MainWindows.h"
#include "ui/Screenshot.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "zpk/InputQueues.h"
#include "zpk/InputDevices.h"
#include "zpk/Shell.h"
#include <cstring>

// ModifiersSample rebuilds this each frame before any queued key is handled, so ShortcutAssign and
// ShortcutMatch both see this frame's SHIFT and CTRL.
uint8_t gKeyboardModifiers;
uint8_t gShortcutBeingChanged;

namespace {
// In this intro state a key press moves to IntroStateFirst and is still matched as a shortcut. Any
// other non-zero intro state is set to IntroStateSkip and the key goes no further.
constexpr uint8_t IntroStateWaitingForKey = 9;
constexpr uint8_t IntroStateFirst = 1;
constexpr uint8_t IntroStateSkip = 0xFE;
// Shifted left by the viewport zoom, so zoom 2 moves 32 view pixels per frame on each axis.
constexpr int ScrollStep = 8;  // view pixels at zoom 0

// Indexed by ShortcutAction, each entry pairs a key code with modifier bits. ShortcutsSetDefaults
// copies the table whole into the settings.
const ShortcutKey DefaultShortcuts[ShortcutCount] = {
    {KeyBackspace, 0},      {KeyBackspace, ShortcutModifierShift}, {KeyEscape, 0},     {KeyPause, 0},
    {KeyPageUp, 0},         {KeyPageDown, 0},                      {KeyReturn, 0},     {'Z', 0},
    {'1', 0},               {'2', 0},                              {'3', 0},           {'4', 0},
    {'5', 0},               {'6', 0},                              {'7', 0},           {'8', 0},
    {'9', 0},               {'0', 0},                              {KeyF1, 0},         {KeyF1 + 1, 0},
    {KeyF1 + 2, 0},         {KeyF4, 0},                            {KeyF1 + 4, 0},     {'F', 0},
    {'D', 0},               {'R', 0},                              {'P', 0},           {'G', 0},
    {'S', 0},               {'M', 0},                              {KeyTab, 0},
};

// What each entry does: a top toolbar button, a view menu item, or its own routine.
enum ActionKind : uint8_t { ActionOwn, ActionToolbar, ActionViewMenu };
struct ActionRow {
    uint8_t kind;
    uint8_t arg;
};
// Parallel to DefaultShortcuts: entry i tells ShortcutRun how to dispatch action i. View menu
// arguments are item positions passed to ViewMenuSelect, and they skip positions 2 and 7. Rows 0,
// 1, 2 and 7 are ActionOwn and go to the second switch.
const ActionRow Actions[ShortcutCount] = {
    {ActionOwn, 0},   {ActionOwn, 0},   {ActionOwn, 0},   {ActionToolbar, TopToolbarPause},
    {ActionToolbar, TopToolbarZoomOut}, {ActionToolbar, TopToolbarZoomIn}, {ActionToolbar, TopToolbarRotate},
    {ActionOwn, 0},   {ActionViewMenu, 0}, {ActionViewMenu, 1}, {ActionViewMenu, 3}, {ActionViewMenu, 4},
    {ActionViewMenu, 5}, {ActionViewMenu, 6}, {ActionViewMenu, 8}, {ActionViewMenu, 9}, {ActionViewMenu, 10},
    {ActionViewMenu, 11}, {ActionToolbar, TopToolbarLand}, {ActionToolbar, TopToolbarWater},
    {ActionToolbar, TopToolbarScenery}, {ActionToolbar, TopToolbarPath}, {ActionToolbar, TopToolbarNewRide},
    {ActionToolbar, TopToolbarFinances}, {ActionToolbar, TopToolbarResearch}, {ActionToolbar, TopToolbarRides},
    {ActionToolbar, TopToolbarPark}, {ActionToolbar, TopToolbarGuests}, {ActionToolbar, TopToolbarStaff},
    {ActionToolbar, TopToolbarMessages}, {ActionToolbar, TopToolbarMap},
};

// The windows whose widget turns the object being placed, in the order tried.
struct RotateButton {
    uint8_t windowClass;
    int16_t widget;
};
// Tried in this order, and only the first window whose widget is usable receives the click.
const RotateButton RotateButtons[] = {
    {WindowClassScenery, 17},
    {WindowClassConstruction, 32},
    {WindowClassTrackDesignList, 4},
};

// Simulates a click by sending a mouse-up for the widget, with every other event argument zeroed.
void WidgetClick(Window& w, int16_t widget) {
    WindowEventArgs a{};
    a.widget = widget;
    WindowEventSend(w, WindowEventMouseUp, a);
}

// Does nothing when no top toolbar is open. Otherwise the bar is invalidated so it is redrawn
// after the click.
void ToolbarClick(int16_t widget) {
    Window* bar = WindowFindByClass(WindowClassTopToolbar, 0);
    if (!bar) return;
    WindowInvalidate(bar);
    WidgetClick(*bar, widget);
}

// Walks the list up to the index first, so an index beyond the WidgetListEnd terminator is
// rejected before being read. The disabled mask holds 32 bits, so widgets 32 and above are never
// treated as disabled.
bool WidgetUsable(const Window& w, int16_t widget) {
    if (!w.widgets) return false;
    for (int i = 0; i <= widget; ++i)
        if (w.widgets[i].type == WidgetListEnd) return false;
    if (w.widgets[widget].type == WidgetEmpty) return false;
    return widget >= 32 || !(w.disabledWidgets & (1u << widget));
}

void RotateObject() {
    for (const RotateButton& b : RotateButtons) {
        Window* w = WindowFindByClass(b.windowClass | WindowClassAnyNumber, 0);
        if (!w || !WidgetUsable(*w, b.widget)) continue;
        // In the construction window the same widget is skipped while its tooltip is the maze
        // arrow, and the next window in the list is tried.
        if (b.windowClass == WindowClassConstruction && w->widgets[b.widget].tooltip == TipMazeArrow) continue;
        WidgetClick(*w, b.widget);
        return;
    }
}

// Topmost first; the stuck windows stay.
void CloseFloatingWindows(bool all) {
    DropdownClose();
    // Walks down from the last used slot. With all false only the topmost non-stuck window closes.
    // With all true, if closing left gWindowNextSlot below w, w restarts from the new top so the
    // next decrement stays within the live slots.
    for (Window* w = gWindowNextSlot; w-- != gWindows;) {
        if (w->flags & WindowFlagsStick) continue;
        WindowClose(*w);
        if (!all) return;
        if (w > gWindowNextSlot) w = gWindowNextSlot;
    }
}

void CancelConstruction() {
    // An open error window takes priority: the key closes it and leaves any active tool running.
    // The tool is cancelled only when no error window is open.
    if (Window* error = WindowFindByClass(WindowClassError, 0)) {
        WindowClose(*error);
        return;
    }
    if (gInputFlags & InputFlagToolActive) ToolCancel();
}

void ScreenshotTakeNow() {
    // Overlays are drawn before saving and removed afterwards, so the saved image includes them.
    ScreenDrawOverlays();
    uint16_t n = 0;
    const bool saved = ScreenshotSave(&n);
    if (saved) {
        const uint16_t name = StringScreenshotFileName;
        // On success the file name string id and the number n, written by ScreenshotSave, become
        // the message's format arguments.
        FormatArgsAt().U16(name).U16(n);
        ErrorWindowOpen(StringScreenshotSaved, StringIdNone);
    } else {
        ErrorWindowOpen(StringScreenshotFailed, StringIdNone);
    }
    ScreenRemoveOverlays();
}

void MainViewScroll(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    Window* w = WindowFindByClass(WindowClassMainView, 0);
    if (!w || (w->flags & WindowFlagNoScrolling) || !w->viewport || GameTitleMode()) return;
    // The step doubles with each zoom level: 8, 16, then 32.
    const int step = ScrollStep << w->viewport->zoom;
    // Moves only the view target, not the current position, and raises InputFlagViewScrolled.
    w->viewTargetX = static_cast<int16_t>(w->viewTargetX + dx * step);
    w->viewTargetY = static_cast<int16_t>(w->viewTargetY + dy * step);
    gInputFlags |= InputFlagViewScrolled;
}

void EdgeScroll() {
    // Only a full-screen mode scrolls at the edge; a window, or no mode chosen yet, does not.
    const bool fullScreen = gGameSettings.displayMode != 0 && gGameSettings.displayMode != DisplayModeNotChosen;
    // Edge scrolling is off during input recording or playback, or when edge scrolling is disabled
    // in the settings.
    if (gInputRecordMode != InputRecordOff || !gGameSettings.edgeScroll || !fullScreen) return;
    const int32_t x = gMousePosition.x, y = gMousePosition.y;
    int dx = 0, dy = 0;
    // The right-edge test runs after the left one, so on a one-pixel-wide client, where x is both
    // 0 and width-1, dx ends up 1.
    if (x == 0) dx = -1;
    if (x == gClientWidth - 1) dx = 1;
    if (y == 0) dy = -1;
    if (y == gClientHeight - 1) dy = 1;
    MainViewScroll(dx, dy);
}

// A key counts as held when the high bit of its state byte is set.
bool ScanHeld(uint8_t scan) { return (gKeyboardState.keys[scan] & 0x80) != 0; }

void ModifiersSample() {
    gKeyboardModifiers = 0;
    // With no valid keyboard state the modifiers stay 0.
    if (!gKeyboardState.valid) return;
    if (ScanHeld(ScanLeftShift) || ScanHeld(ScanRightShift)) gKeyboardModifiers |= ShortcutModifierShift;
    if (ScanHeld(ScanLeftControl) || ScanHeld(ScanRightControl)) gKeyboardModifiers |= ShortcutModifierCtrl;
}

void ArrowScroll() {
    if (gInputRecordMode != InputRecordOff || !gKeyboardState.valid) return;
    // Opposite keys cancel, so holding both left and right gives dx 0.
    const int dx = (ScanHeld(ScanRight) ? 1 : 0) - (ScanHeld(ScanLeft) ? 1 : 0);
    const int dy = (ScanHeld(ScanDown) ? 1 : 0) - (ScanHeld(ScanUp) ? 1 : 0);
    MainViewScroll(dx, dy);
}

void ShortcutAssign(uint32_t key) {
    // The key sits in the low byte and the modifiers in the high byte. For example, 'Z' (0x5A)
    // with SHIFT gives 0x15A.
    const uint16_t word = static_cast<uint16_t>(key | gKeyboardModifiers << 8);
    for (int i = 0; i < ShortcutCount; ++i) {
        ShortcutKey& s = gGameSettings.shortcuts[i];
        // Any row already bound to the same key and modifiers is cleared, so one combination never
        // triggers two actions. If gShortcutBeingChanged is out of range the combination is only
        // removed, not assigned.
        if ((s.key | s.modifier << 8) == word) s = ShortcutKey{ShortcutKeyNone, ShortcutKeyNone};
    }
    if (gShortcutBeingChanged < ShortcutCount)
        gGameSettings.shortcuts[gShortcutBeingChanged] =
            ShortcutKey{static_cast<uint8_t>(key), gKeyboardModifiers};
    // Closes the change window, redraws the shortcut list and saves the settings.
    WindowCloseByClass(WindowClassChangeShortcut, 0);
    WindowInvalidateByClass(WindowClassKeyboardShortcuts, 0);
    SettingsSave();
}

void ShortcutMatch(uint32_t key) {
    const uint16_t word = static_cast<uint16_t>(key | gKeyboardModifiers << 8);
    for (int i = 0; i < ShortcutCount; ++i) {
        const ShortcutKey& s = gGameSettings.shortcuts[i];
        if ((s.key | s.modifier << 8) != word) continue;
        // Only the first matching row runs.
        ShortcutRun(i);
        return;
    }
}

void KeyPressHandle(uint32_t key) {
    // Codes 0xFF and above and a bare Shift or Ctrl are ignored, so pressing a modifier alone
    // neither assigns nor runs anything.
    if (key >= 0xFF || key == KeyShift || key == KeyControl) return;
    // While the change window is open, the press becomes the new binding and is not run as a
    // shortcut.
    if (WindowFindByClass(WindowClassChangeShortcut, 0)) {
        ShortcutAssign(key);
        return;
    }
    // Any key during playback stops the playback and is otherwise dropped.
    if (gInputRecordMode == InputRecordPlayback) {
        InputPlaybackStop();
        return;
    }
    if (gIntroState != 0) {
        if (gIntroState != IntroStateWaitingForKey) {
            gIntroState = IntroStateSkip;
            return;
        }
        gIntroState = IntroStateFirst;
    } else if (GameTitleMode()) {
        // On the title screen, with no intro running, shortcuts are ignored.
        return;
    }
    ShortcutMatch(key);
}
}  // namespace

void ShortcutsSetDefaults() {
    // Overwrites every binding, including any the player has cleared or changed.
    std::memcpy(gGameSettings.shortcuts, DefaultShortcuts, sizeof DefaultShortcuts);
}

void ShortcutRun(int action) {
    // Out-of-range actions are ignored.
    if (action < 0 || action >= ShortcutCount) return;
    const ActionRow& row = Actions[action];
    switch (row.kind) {
    case ActionToolbar: ToolbarClick(row.arg); return;
    case ActionViewMenu: ViewMenuSelect(row.arg); return;
    default: break;
    }
    // Only ActionOwn rows reach this switch.
    switch (action) {
    case ShortcutCloseTopWindow: CloseFloatingWindows(false); break;
    case ShortcutCloseAllWindows: CloseFloatingWindows(true); break;
    case ShortcutCancelConstruction: CancelConstruction(); break;
    case ShortcutRotateObject: RotateObject(); break;
    default: break;
    }
}

void InputUpdateKeyboard() {
    // Decremented once per frame, and the shot is taken on the frame it reaches zero. For example,
    // a countdown of 3 shoots on the third call.
    if (gScreenshotCountdown != 0 && --gScreenshotCountdown == 0) ScreenshotTakeNow();
    EdgeScroll();
    ModifiersSample();
    ArrowScroll();
    while (const KeyEvent* e = KeyEventRead()) KeyPressHandle(e->key);
}
