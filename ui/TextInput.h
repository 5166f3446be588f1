// Text input: the one text-entry dialog a window may have open.
#pragma once

// Closes any open input (the owner gets TextInput with finished 0).
void TextInputEnd();
// Once a tick: hands a finished input to its owner window.
void TextInputPoll();
