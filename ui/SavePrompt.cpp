// Loading a game, starting a new one or quitting (game command 5), with the
// prompt that offers to save the running park first, and saving under a name
// the player picks.
#include "ui/MainWindows.h"
#include "ui/GameSound.h"
#include "engine/FrameExit.h"
#include "engine/GameCommand.h"
#include "engine/GameFlags.h"
#include "engine/InputRecord.h"
#include "engine/SavedGame.h"
#include "engine/EngineHooks.h"
#include "ui/ScreenRefresh.h"
#include "render/Text.h"
#include "render/TextFormat.h"
#include "ui/ErrorWindow.h"
#include "ui/MouseInput.h"
#include "ui/Keyboard.h"
#include "ui/MainWindowsParts.h"
#include "ui/Tool.h"
#include "ui/Window.h"
#include "zpk/InputDevices.h"
#include "render/Screen.h"
#include <cstdio>
#include <cstring>
#include "engine/DataFiles.h"
#include "ui/SaveFileAsk.h"

// Mode of the open or pending prompt, 0 to 2; set at StepAsk and read when the player answers.
uint16_t gSavePromptMode;

namespace {
constexpr int16_t PromptWidth = 310, PromptHeight = 80;
constexpr uint8_t PromptColour = 22 | WidgetColourTranslucent;
// A save this recent is recent enough to leave without asking (about 2.5 minutes).
constexpr uint16_t RecentSaveTicks = 3840;

enum : uint8_t { StepAsk = 0, StepClose = 1, StepCarryOut = 2 };
enum : uint16_t { ModeLoad = 0, ModeNewGame = 1, ModeQuit = 2 };

enum : int {
    PromptBackground = 0,
    PromptCaption = 1,
    PromptCloseBox = 2,
    PromptSave = 3,
    PromptDontSave = 4,
    PromptCancel = 5,
};
// Not const, because PromptPaint's prepare step rewrites the caption text; the single table serves
// the one prompt that PromptOpen allows.
Widget sWidgets[] = {
    {WidgetFrame, PromptColour, 0, 309, 0, 79, WidgetContentNone, WidgetTooltipNone},
    {WidgetCaption, PromptColour, 1, 308, 1, 14, 966, 828},
    {WidgetCloseBox, PromptColour, 297, 307, 2, 13, 823, 827},
    {WidgetTextButton, PromptColour, 2, 79, 58, 69, 960, WidgetTooltipNone},
    {WidgetTextButton, PromptColour, 91, 218, 58, 69, 961, WidgetTooltipNone},
    {WidgetTextButton, PromptColour, 230, 307, 58, 69, 962, WidgetTooltipNone},
    {WidgetListEnd, 0, 0, 0, 0, 0, 0, 0},
};

// Runs the load-or-quit game command with the apply flag; without that flag GameLoadOrQuitCommand
// does nothing.
void Request(uint8_t step, uint16_t mode = 0) {
    GameLoadOrQuitParams p{step, static_cast<uint8_t>(mode)};
    GameCommandExecute(GameCommandGameLoadOrQuit, GameCommandFlagApply, &p);
}

int32_t PromptEvent(Window& w, uint8_t event, WindowEventArgs& a) {
    // Closing by any route undoes what PromptOpen set: the pause flag is cleared, the sound
    // resumed and the top toolbar redrawn.
    if (event == WindowEventClose) {
        gPauseFlags &= ~PauseFlagSavePrompt;
        SoundResume();
        WindowInvalidateByClass(WindowClassTopToolbar, 0, 0);
        return 0;
    }
    if (event != WindowEventMouseUp) return 0;
    (void)w;
    switch (a.widget) {
    case PromptCloseBox:
    case PromptCancel: Request(StepClose); break;
    case PromptSave:
        // A cancelled or failed save keeps the park running: the screen is redrawn and the prompt
        // closed instead of carrying out.
        if (SaveGameWithDialog()) {
            Request(StepCarryOut, gSavePromptMode);
        } else {
            ScreenInvalidateAll();
            Request(StepClose);
        }
        break;
    case PromptDontSave: Request(StepCarryOut, gSavePromptMode); break;
    default: break;
    }
    return 0;
}

void PromptPaint(Window& w, const DrawTarget* t, int) {
    if (!t) {
        // The caption becomes 966 plus the mode, so 966, 967 or 968; a mode out of range falls
        // back to 966.
        sWidgets[PromptCaption].content = 966u + (gSavePromptMode <= ModeQuit ? gSavePromptMode : 0);
        return;
    }
    WindowDrawWidgets(w, *t);
    TextDrawWrappedCentred(*t, 963, TextArgsOf(nullptr, 0), 0, w.x + 155, w.y + 31, 308);
}

void PromptOpen() {
    if (WindowFindByClass(WindowClassSavePrompt, 0)) return;
    // Centred, with the top kept at least 30 down: a 640x480 screen gives x = (640-310)/2 = 165
    // and y = (480-80)/2 = 200, while a screen 100 high gives y = 10, raised to 30.
    const int32_t x = (gScreenSize.width - PromptWidth) / 2;
    int32_t y = (gScreenSize.height - PromptHeight) / 2;
    if (y < 30) y = 30;
    // The class goes in the low byte and the see-through flag in the high byte.
    Window* w = WindowCreate(static_cast<int16_t>(x), static_cast<int16_t>(y), PromptWidth, PromptHeight,
                             WindowClassSavePrompt | (WindowFlagSeeThrough << 8), PromptEvent, PromptPaint);
    if (!w) return;
    w->widgets = sWidgets;
    w->enabledWidgets = (1u << PromptCloseBox) | (1u << PromptSave) | (1u << PromptDontSave) | (1u << PromptCancel);
    gPauseFlags |= PauseFlagSavePrompt;
    SoundPause();
    WindowInvalidateByClass(WindowClassTopToolbar, 0, 0);
}

void LoadChosenGame() {
    WindowCloseByClass(WindowClassSavePrompt, 0);
    ToolCancel();
    if (LoadGameAskFileName()) {
        // Only saved games: the extension is forced. It is the name's last
        // dot on: a chosen "two.dots.SV4" is that file, never "two.SV4".
        char* slash = std::strrchr(gLoadSaveFileName, '/');
        char* backslash = std::strrchr(gLoadSaveFileName, '\\');
        // The name starts after whichever of the last slash and the last backslash comes later, or
        // at the path's start when there is neither.
        char* name = slash && (!backslash || slash > backslash) ? slash + 1 : backslash ? backslash + 1 : gLoadSaveFileName;
        char* dot = std::strrchr(name, '.');
        if (!dot) dot = name + std::strlen(name);
        // ".SV4" and its terminator take 5 bytes from the dot; a name without room for them skips
        // the load and shows the error.
        if (dot + 5 <= gLoadSaveFileName + SaveNameSize) {
            std::memcpy(dot, ".SV4", 5);
            std::memcpy(gSaveGamePath, gLoadSaveFileName, SaveNameSize);
            GameLoad();  // returns only on failure
        }
        // Reached on any failure: GameLoad came back, or the name had no room.
        ErrorWindowOpen(StringIdGameLoadFailed, 0xFFFF);
    }
    ScreenInvalidateAll();
}

void CarryOut(uint16_t mode) {
    switch (mode) {
    case ModeLoad: LoadChosenGame(); break;
    case ModeNewGame:
        WindowCloseByClass(WindowClassSavePrompt, 0);
        // GameAbortToTitle does not return, so the new-game case never reaches GameQuit.
        GameAbortToTitle();
    case ModeQuit: GameQuit(); break;
    default: break;
    }
}
}  // namespace

int32_t GameLoadOrQuitCommand(uint16_t flags, GameLoadOrQuitParams* params) {
    if (!(flags & GameCommandFlagApply)) return 0;
    switch (params->step) {
    case StepAsk: {
        // Modes above quit are treated as quit, here and at StepCarryOut.
        gSavePromptMode = params->mode <= ModeQuit ? params->mode : (uint8_t)ModeQuit;
        PromptOpen();
        // No prompt is needed on the title screen or within 3840 ticks of the last save; stopping
        // a recording or a playback also carries the mode out at once.
        bool now = GameTitleMode() || gTicksSinceSave < RecentSaveTicks;
        if (gInputRecordMode == InputRecordPlayback) {
            InputPlaybackStop();
            now = true;
        } else if (gInputRecordMode == InputRecordRecording) {
            InputRecordingStopAndSave();
            now = true;
        }
        if (now) CarryOut(gSavePromptMode);
        break;
    }
    case StepClose: WindowCloseByClass(WindowClassSavePrompt, 0); break;
    case StepCarryOut: CarryOut(params->mode <= ModeQuit ? params->mode : (uint8_t)ModeQuit); break;
    default: break;
    }
    return 0;
}

void QuitPromptOpen() { Request(StepAsk, ModeQuit); }

void GameAbortToTitle() {
    // Only a right-drag holds the mouse captured, so it is released before the state resets.
    if (gInputState == InputStateViewportDragging) {
        MouseCaptureEnd();
        gInputFlags &= ~InputFlagCaptured;
    }
    gInputState = InputStateReset;
    EngineGameReset();
    GameFrameEnd();
}

bool SaveGameWithDialog() {
    ToolCancel();
    if (!SaveGameAskFileName()) return false;
    // The extension is always ".SV4", from the first dot of the name on.
    char* name = std::strrchr(gLoadSaveFileName, '/');
    char* backslash = std::strrchr(gLoadSaveFileName, '\\');
    if (!name || (backslash && backslash > name)) name = backslash;
    name = name ? name + 1 : gLoadSaveFileName;
    char* dot = std::strchr(name, '.');
    if (!dot) dot = name + std::strlen(name);
    // A name whose ".SV4" and terminator would run past the buffer is refused with the save error.
    if (dot + 5 > gLoadSaveFileName + SaveNameSize) {
        ErrorWindowOpen(StringIdGameSaveFailed, 0xFFFF);
        return false;
    }
    std::memcpy(dot, ".SV4", 5);
    if (!GameSave()) {
        // Only a folder a save worked in is offered again: after a failure
        // the next dialog opens in Saved Games, with the name typed.
        char path[SaveNameSize];
        // name now ends in ".SV4"; if folder plus name would be truncated, only the folder is
        // stored.
        const int n = std::snprintf(path, sizeof path, "%s%s", gSavedGamesPath, name);
        std::snprintf(gSaveGamePath, sizeof gSaveGamePath, "%s",
                      n >= 0 && n < static_cast<int>(sizeof path) ? path : gSavedGamesPath);
        ErrorWindowOpen(StringIdGameSaveFailed, 0xFFFF);
        return false;
    }
    // On success the full chosen path becomes the next save dialog's starting point.
    std::memcpy(gSaveGamePath, gLoadSaveFileName, SaveNameSize);
    return true;
}
