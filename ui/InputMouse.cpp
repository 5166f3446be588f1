// The frame's mouse step: the pointer, the queued button events and the
// captured right-button drag, each recorded or played back as input words.
#include "ui/MouseInput.h"
#include "ui/MainWindows.h"
#include "ui/Tool.h"
#include "ui/Widget.h"
#include "ui/Window.h"
#include "engine/GameFlags.h"
#include "engine/InputRecord.h"
#include "render/Screen.h"
#include "zpk/InputQueues.h"
#include "zpk/InputDevices.h"
#include "zpk/Shell.h"
#include "zpk/System.h"

// Both hold PointerNone before the first position read and again after a captured drag ends.
int32_t gPointerX = PointerNone, gPointerY = PointerNone;

namespace {
constexpr uint8_t IntroStateWaitForClick = 9;
constexpr uint8_t IntroStateFirst = 1;
constexpr uint8_t IntroStateSkip = 0xFE;

// Keeps v within [0, size-1], e.g. with size 640, 700 becomes 639 and -5 becomes 0; a size of 0
// gives 0.
int32_t ClampTo(int32_t v, int32_t size) {
    if (v >= size) v = size - 1;
    return v < 0 ? 0 : v;
}

void ClampToScreen(MouseActionEvent& e) {
    e.x = ClampTo(e.x, gScreenSize.width);
    e.y = ClampTo(e.y, gScreenSize.height);
}

// While captured, the event carries motion deltas, not a position. In playback it is read from the
// recording; otherwise it comes from the device and is written out when recording. The motion is
// zeroed after each read so the next frame sees only new movement.
MouseActionEvent CapturedAction() {
    InputWordCapture c;
    if (gInputRecordMode == InputRecordPlayback) {
        c = InputWordsGetCapture(InputPlaybackNextWord);
    } else {
        c.deviceValid = gMouseState.valid ? 1 : 0;
        c.buttons = gMouseState.valid ? gMouseState.anyButton : 0;
        c.motionX = static_cast<int16_t>(gMouseState.motionX);
        c.motionY = static_cast<int16_t>(gMouseState.motionY);
        if (gInputRecordMode == InputRecordRecording) InputWordsPutCapture(InputRecordingPutWord, c);
    }
    gMouseState.motionX = gMouseState.motionY = 0;
    // When the capture ends, the capture is released, the flag cleared and the pointer forgotten,
    // and the last motion arrives as a right-button release.
    if (InputWordCaptureEnds(c)) {
        MouseCaptureEnd();
        gInputFlags &= ~InputFlagCaptured;
        gPointerX = gPointerY = PointerNone;
        return MouseActionEvent{MouseActionRightUp, c.motionX, c.motionY};
    }
    return MouseActionEvent{MouseActionMove, c.motionX, c.motionY};
}
// The wheel turns the scroll view under the pointer while nothing is held.
// It is no part of the input words: a recording or a playback drops it.
void WheelApply(int32_t x, int32_t y) {
    // The notch count is consumed on every call, even when it is then dropped.
    const int32_t notches = gMouseWheel;
    gMouseWheel = 0;
    if (notches == 0 || gInputRecordMode != InputRecordOff) return;
    // Only the idle states scroll; a held button, a drag or an open drop-down ignores the wheel.
    if (gInputState != InputStateNormal && gInputState != InputStateReset) return;
    Window* w = WindowFindAtPoint(x, y);
    if (!w) return;
    const int widget = WindowFindWidgetAtPoint(*w, x, y);
    if (widget >= 0 && w->widgets[widget].type == WidgetScrollView) WindowScrollWheel(*w, widget, notches);
}
}  // namespace

// Each frame's position goes through the input words like the buttons do, so a playback reproduces
// where the pointer was.
void InputReadMousePosition() {
    int32_t x = gMousePosition.x, y = gMousePosition.y;
    if (gInputRecordMode == InputRecordPlayback) {
        const InputWordPosition p = InputWordsGetPosition(InputPlaybackNextWord);
        x = p.x;
        y = p.y;
        // Playback also moves the real cursor to the recorded point, offset by the window
        // position, so the screen shows it.
        CursorSetPosition(gWindowPosition.x + x, gWindowPosition.y + y);
    } else if (gInputRecordMode == InputRecordRecording) {
        InputWordsPutPosition(InputRecordingPutWord,
                              InputWordPosition{static_cast<int16_t>(x), static_cast<int16_t>(y)});
    }
    gPointerX = x;
    gPointerY = y;
}

MouseActionEvent InputGetMouseAction() {
    if (gInputFlags & InputFlagCaptured) return CapturedAction();
    for (;;) {
        const MouseEvent* live = MouseEventRead();
        InputWordEvent w = {InputWordNone, 0, 0};
        if (gInputRecordMode == InputRecordPlayback) {
            // A live event in playback stops the playback and is used directly; it is not written
            // anywhere.
            if (live) {
                // A real click takes the mouse back from the tutorial.
                InputPlaybackStop();
                w = {InputWordActionFromMouseKind(live->kind), static_cast<int16_t>(live->x),
                     static_cast<int16_t>(live->y)};
            } else {
                w = InputWordsGetEvent(InputPlaybackNextWord);
            }
        } else if (live) {
            w = {InputWordActionFromMouseKind(live->kind), static_cast<int16_t>(live->x),
                 static_cast<int16_t>(live->y)};
            if (w.action == InputWordNone) continue;  // not a button event
            if (gInputRecordMode == InputRecordRecording) InputWordsPutEvent(InputRecordingPutWord, w);
        } else if (gInputRecordMode == InputRecordRecording) {
            InputWordsPutEvent(InputRecordingPutWord, w);
        }
        MouseActionEvent e;
        // With no button event the result is a move to the last pointer; before any position was
        // read it comes back as PointerNone, unclamped, so the caller stops.
        if (w.action == InputWordNone) {
            e = {MouseActionMove, gPointerX, gPointerY};
            if (gPointerX == PointerNone) return e;
        } else {
            // The word actions are numbered as MouseAction.
            e = {static_cast<uint8_t>(w.action), w.x, w.y};
        }
        ClampToScreen(e);
        return e;
    }
}

void InputUpdateMouse() {
    // A quit request is turned into the quit prompt here, once, and the flag cleared.
    if (gGameRunFlags & GameRunFlagQuitRequested) {
        gGameRunFlags &= ~GameRunFlagQuitRequested;
        QuitPromptOpen();
    }
    // Nothing else runs while drawing is disabled.
    if (!gDrawingEnabled) return;
    WindowsUpdateFrame();
    InputReadMousePosition();
    // Button events are dispatched one after another; the first move, which means the queue is
    // empty, ends the frame's step.
    for (;;) {
        MouseActionEvent e = InputGetMouseAction();
        if (e.action == MouseActionMove) {
            // A captured move carries deltas, passed on as x and y for the drag states.
            if (gInputFlags & InputFlagCaptured) {
                InputStateDispatch(e.action, e.x, e.y);
                return;
            }
            if (e.x == PointerNone) return;
            gPointerX = e.x;  // the tools see the pointer kept on the screen
            gPointerY = e.y;
            InputStateDispatch(MouseActionMove, e.x, e.y);
            WheelApply(e.x, e.y);
            CursorUpdate(e.x, e.y);
            ToolUpdate();
            return;
        }
        // A left press during the intro: if it is not waiting for a click, it skips the intro and
        // the press is used up; if it is waiting, the intro goes to its first state and the press
        // is dispatched as well.
        if (e.action == MouseActionLeftDown && gIntroState != 0) {
            if (gIntroState != IntroStateWaitForClick) {
                gIntroState = IntroStateSkip;
                continue;
            }
            gIntroState = IntroStateFirst;
        }
        InputStateDispatch(e.action, e.x, e.y);
    }
}
