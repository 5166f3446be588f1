// Message boxes: shown by the window system while video is up, else written
// to standard error.
#pragma once
#include <cstddef>
#include <cstdint>

enum MessageBoxFlags : uint32_t {
    MessageBoxOk = 0x00,
    MessageBoxOkCancel = 0x01,
    MessageBoxYesNo = 0x04,
    MessageBoxIconError = 0x10,
    MessageBoxIconQuestion = 0x20,
    MessageBoxIconWarning = 0x30,
    MessageBoxIconInformation = 0x40,
};

// None: no window could show the box.
enum MessageBoxResult : int {
    MessageBoxResultNone = 0,
    MessageBoxResultOk = 1,
    MessageBoxResultCancel = 2,
    MessageBoxResultYes = 6,
    MessageBoxResultNo = 7
};

// Returns the button chosen, or None when the box could not be shown.
using MessageBoxHook = int (*)(const char* title, const char* text, uint32_t flags);
// Set by the window system while it can show boxes; null otherwise.
extern MessageBoxHook gMessageBoxHook;

// Returns the button chosen. Without a display the text goes to standard
// error and a question is answered with its refusing button (Cancel or No).
int MessageBoxShow(const char* title, const char* text, uint32_t flags);
// The title and the text as lines on standard error, as a box that cannot
// be shown leaves them (plain writes: the fault handler calls it too).
void MessageBoxWrite(const char* title, const char* text);
// The button chosen in a window, or None (nothing written) when no window
// could show the box: the caller may ask some other way.
int MessageBoxTryShow(const char* title, const char* text, uint32_t flags);
// The text with every line longer than columns broken, at its last blank
// within them or else hard, so that a box sized to its longest line fits the
// screen; at most capacity bytes with the zero.
void MessageTextWrap(const char* text, char* out, size_t capacity, size_t columns);
