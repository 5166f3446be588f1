// The program shell: entry, main loop, frame timer and the main window's
// message handling, with the state the window procedure publishes for the game.
#pragma once
#include <cstdint>

struct WindowStateFlags {
    uint32_t mouseButtonSeen;
    uint32_t active;
    uint32_t minimised;
    uint32_t sizeChanged;
    uint32_t moved;
    uint32_t displayChanged;
    uint32_t closeRequested;
    uint32_t systemShuttingDown;
};

extern WindowStateFlags gWindowStateFlags;
extern const char* gCommandLine;  // the text after the program name

constexpr const char* ProductName = "Quorvane";
constexpr int PathLength = 260;

struct ShellPoint {
    int32_t x, y;
};

extern char gWindowCaption[PathLength];
extern int32_t gClientWidth, gClientHeight;  // client area of the main window
extern ShellPoint gWindowPosition;
extern ShellPoint gMousePosition;  // last client position of the mouse
extern ShellPoint gMouseMotion;    // difference of the last move to the one before
extern int32_t gMouseWheel;        // wheel notches not yet taken by the game; away from the player > 0
extern ShellPoint gClickPosition;  // client position of the last button message
extern uint32_t gLeftButtonDown, gRightButtonDown;
extern uint32_t gLastKeyDown, gLastKeyUp, gLastCharacter;
extern char gDroppedFile[PathLength];
extern uint32_t gDroppedFileFlag;
extern int32_t gDesktopWidth, gDesktopHeight, gDesktopBits;
extern uint32_t gDesktopPaletteDevice;
extern ShellPoint gTrackingMin, gTrackingMax;  // window size limits
extern uint32_t gMainWindow;                   // 1 while the main window exists

struct FrameTimer {
    uint32_t now;
    uint32_t frameTime;
    uint32_t startTime;
    uint32_t elapsed;
    uint32_t rate;
    uint32_t framesPerSecond;
    uint32_t previous;     // private: the previous update's clock
    uint32_t accumulator;  // private: ms towards the next second
    int32_t counter;       // private: frames in the current second
};
extern FrameTimer gFrameTimer;

// The frame routine the loop calls once per pass: the game's frame, or the
// updater's step.
using FrameFunction = void (*)();

// Ends the loop after this many frames when not 0 (bounded runs).
extern uint32_t gShellFrameLimit;
// 1 after a failure that must give a non-zero exit code (a failed blit).
extern uint32_t gShellFailed;

// Milliseconds from an arbitrary start; wraps like the system's clock.
uint32_t TimeGetMs();
// Posts the quit message: the main loop ends after the current pass.
void ApplicationQuit();
// 1 once the quit message was posted (and not yet taken).
bool ApplicationQuitPosted();
void ApplicationQuitReset();

// 1 in the game: the shell builds the sound device list and starts MIDI at
// start, stops both at the end and follows the window's activation. The
// updater runs without sound.
extern uint32_t gShellWithSound;

// The whole program: returns the exit code (0, or 1 after a fatal error).
int WinMain(const char* commandLine, FrameFunction frame);
void ApplicationMain(FrameFunction frame);
// 1, or 0 once the quit message was taken.
int MessagePump();
void FrameTimerStart();
void FrameTimerUpdate();
void FrameTimerReset();

// The text after the program name: the arguments joined by single blanks.
// Writes at most size - 1 characters.
void CommandLineJoin(int argc, char** argv, char* out, int size);

// Messages of the main window.
enum WindowMessage : uint32_t {
    MessageCreate = 1,
    MessageMove,
    MessageSize,
    MessageActivate,
    MessagePaint,
    MessageClose,
    MessageEraseBackground,
    MessageEndSession,
    MessageActivateApp,
    MessageSetCursor,
    MessageGetMinMaxInfo,
    MessageDisplayChange,
    MessageKeyDown,
    MessageKeyUp,
    MessageChar,
    MessageSysKeyDown,
    MessageSysKeyUp,
    MessageTimer,
    MessageMouseMove,
    MessageLeftButtonDown,
    MessageLeftButtonUp,
    MessageRightButtonDown,
    MessageRightButtonUp,
    MessageDropFiles,
    MessageQueryNewPalette,
    MessagePaletteChanged,
    MessageMouseWheel,  // wParam: the notches turned, as a signed value
};

enum SizeKind : uint32_t { SizeRestored = 0, SizeMinimised = 1, SizeMaximised = 2 };

// Packs two signed 16-bit words as the message's position argument.
inline intptr_t MessagePosition(int32_t x, int32_t y) {
    return (intptr_t)(uint32_t)(((uint32_t)(uint16_t)x) | ((uint32_t)(uint16_t)y << 16));
}
inline int32_t MessagePositionX(intptr_t p) { return (int16_t)(uint16_t)((uint32_t)p & 0xFFFF); }
inline int32_t MessagePositionY(intptr_t p) { return (int16_t)(uint16_t)((uint32_t)p >> 16); }

// wParam carries a key, a flag or a pointer (the dropped file's path, the
// paint rectangle, the min/max record).
intptr_t WindowProcedure(uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t WindowDefaultProcedure(uint32_t message, uintptr_t wParam, intptr_t lParam);
// Lets the window accept dropped files; clears the dropped-file flag.
// Nothing calls it, nor the caption setter below.
int DropFilesEnable(int accept);
void WindowMoveToScreenOrigin();
void WindowCaptionSet(const char* text);
void ShutdownNoticeShow();
