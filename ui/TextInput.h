// Text input: the one text-entry dialog a window may have open.
#pragma once
#include <cstdint>

// Closes any open input (the owner gets TextInput with finished 0).
void TextInputEnd();
// Once a tick: hands a finished input to its owner window.
void TextInputPoll();
// Opens the text-entry dialog for the window's widget; the texts take their
// arguments from FormatArgs (title 0-7, prompt 8-15, current text 16-23).
struct Window;
void TextInputStart(Window& window, int widget, uint16_t title, uint16_t prompt, uint16_t current);
