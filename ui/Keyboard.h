// The keyboard step, the shortcuts, and quitting the game.
#pragma once

void ShortcutsSetDefault();
void InputUpdateKeyboard();
// Stops all sound and asks the platform to end the main loop after this frame.
void GameQuit();
