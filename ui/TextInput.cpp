// Text input through the one text-entry dialog. Not built yet: no dialog
// opens, so no window ever receives a text.
#include "ui/TextInput.h"

void TextInputEnd() {}
void TextInputPoll() {}
void TextInputStart(Window&, int, uint16_t, uint16_t, uint16_t) {}
