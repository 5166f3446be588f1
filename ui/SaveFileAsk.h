// The file dialogs of the window system over the game: saved games and designs.
#pragma once
#include <cstdint>

// A file dialog over the game: the screen made ready behind it, the sound
// paused while it is up, and the tooltip timers started afresh once it is
// gone. kind and the rest as FileDialogRun; nonzero when a file was chosen.
int32_t GameFileDialogRun(uint32_t kind, const char* title, char* path, uint32_t capacity, const char* pattern,
                          const char* description);

// The chosen path goes to gLoadSaveFileName; false when cancelled.
bool LoadGameAskFileName();
bool SaveGameAskFileName();
