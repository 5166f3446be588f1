// Text input: the one text-entry dialog a window may have open, polled each
// tick, and the filter that keeps codes out of typed names.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t TextInputBufferSize = 256;
constexpr uint8_t TextInputNoOwner = 0xFF;

struct TextInputState {
    uint8_t ownerClass;  // TextInputNoOwner: none open
    uint16_t ownerNumber;
    uint16_t widget;
    char title[TextInputBufferSize];
    char prompt[TextInputBufferSize];
    char text[TextInputBufferSize];
    uint32_t done;    // 1 once OK or Cancel was pressed
    uint32_t result;  // TextInputOk or TextInputCancel
};
extern TextInputState gTextInput;

// Closes any open input (the owner gets TextInput with finished 0).
void TextInputEnd();
// Once a tick: hands a finished input to its owner window.
void TextInputPoll();
// Opens the text-entry dialog for the window's widget; the texts take their
// arguments from FormatArgs (title 0-7, prompt 8-15, current text 16-23).
struct Window;
void TextInputStart(Window& window, int widget, uint16_t title, uint16_t prompt, uint16_t current);
// Removes, in place, every byte a name may not hold: control, format and
// colour codes and the symbols the fonts reserve.
void TextInputFilter(char* text);
// The main view's window, or null (kept with the short lookups; callers find
// the main view by class).
Window* WindowFindMain();
