// Message boxes: shown by the windowed back end when it installs its hook,
// else written to standard error.
#pragma once

enum MessageBoxIcon { MessageBoxIconError, MessageBoxIconInformation, MessageBoxIconWarning };
using MessageBoxHook = void (*)(const char* title, const char* text, MessageBoxIcon icon);
extern MessageBoxHook gMessageBoxHook;

void MessageBoxShow(const char* title, const char* text, MessageBoxIcon icon);
