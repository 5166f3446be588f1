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

struct Window;
struct Widget;
// The view menu under a button, its rows checked by the main view's flags.
void ViewMenuOpen(Window& window, const Widget& button);
// The view menu's choice (-1 none): toggles the item's view flag of the main view.
void ViewMenuSelect(int item);
// Ends any right-drag, resets to the title screen and ends the frame.
[[noreturn]] void GameAbortToTitle();
// Whether the active tool is the top toolbar's tool of this button.
bool TopToolbarToolIsActive(int16_t widget);
// Whether the active tool is the top toolbar's water or scenery tool.
bool WaterToolIsActive();
bool SceneryToolIsActive();

// The pending save-prompt mode and the screenshot countdown.
extern uint16_t gSavePromptMode;
extern uint8_t gScreenshotCountdown;

// Top toolbar buttons.
enum TopToolbarWidget : int16_t {
    TopToolbarPause = 0,
    TopToolbarFile = 1,
    TopToolbarSound = 2,
    TopToolbarZoomOut = 3,
    TopToolbarZoomIn = 4,
    TopToolbarRotate = 5,
    TopToolbarView = 6,
    TopToolbarMap = 7,
    TopToolbarLand = 8,
    TopToolbarWater = 9,
    TopToolbarScenery = 10,
    TopToolbarPath = 11,
    TopToolbarNewRide = 12,
    TopToolbarFinances = 13,
    TopToolbarResearch = 14,
    TopToolbarRides = 15,
    TopToolbarPark = 16,
    TopToolbarGuests = 17,
    TopToolbarStaff = 18,
    TopToolbarMessages = 19,
    TopToolbarButtonCount = 20,
};

// The windows the toolbars reach that this folder owns.
void OptionsWindowOpen();
void AboutWindowOpen();
void ScenarioSelectWindowOpen();
