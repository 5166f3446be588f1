// The game's toolbars, which the main windows open and fit to the screen: null
// entries leave them out (tools and tests that run without the game).
#pragma once
#include <cstdint>

struct MainWindowsHooks {
    void (*toolbarsOpen)(int32_t screenWidth, int32_t screenHeight);
    void (*toolbarsLayout)(int32_t barWidth, int32_t screenHeight);
};
extern MainWindowsHooks gMainWindowsHooks;
