// The main windows, toolbars, menus and the save prompt.
#pragma once
#include <cstdint>

void MainWindowsOpen();

struct GameLoadOrQuitParams {
    uint8_t step;  // 0 open the save prompt, 1 close it, 2 carry out
    uint8_t mode;  // 0 load game, 1 new game, 2 quit
};
int32_t GameLoadOrQuitCommand(uint16_t flags, GameLoadOrQuitParams* params);
// Fits the main view and toolbars to the screen size.
void MainWindowsLayout(int32_t width, int32_t height);
// Asks the player whether to save before quitting (the save prompt).
void QuitPromptOpen();

// The main window's view as loads and saves see it: view position and size
// in view coordinates, zoom and the view rotation.
struct MainViewPlace {
    int32_t viewX;
    int32_t viewY;
    int32_t viewWidth;
    int32_t viewHeight;
    uint8_t zoom;
    uint8_t rotation;
};
// False when there is no main window.
bool MainViewPlaceGet(MainViewPlace* place);
// Moves the main view there: follows no sprite, marks the window changed and
// updates the viewport.
void MainViewPlaceSet(const MainViewPlace& place);
