// The pieces of the main windows shared between their files: the view's and
// the title's opening and layout, and the windows the toolbar buttons open.
#pragma once
#include <cstdint>

struct Window;

Window* MainViewOpen(int32_t screenWidth, int32_t screenHeight);
void TitleWindowsOpen(int32_t screenWidth, int32_t screenHeight);
void TitleWindowsLayout(int32_t screenWidth, int32_t screenHeight);

// The file menu's save: asks for a name, forces ".SV4" and saves; false when
// the dialog was cancelled or the save failed (the failure is shown).
bool SaveGameWithDialog();
