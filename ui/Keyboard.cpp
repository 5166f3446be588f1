// The keyboard step and the shortcut table. Not built yet: keys do nothing
// in the game and there are no default shortcuts.
#include "ui/Keyboard.h"

void ShortcutsSetDefault() {}
void InputUpdateKeyboard() {}
