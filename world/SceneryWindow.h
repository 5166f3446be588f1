// The Scenery & Gardens window (tabs of buildable items, rotation, colours)
// and the top toolbar's scenery tool that places the chosen item.
#pragma once
#include <cstdint>

constexpr int SceneryTabCount = 12;
constexpr uint16_t SceneryItemNone = 0xFFFF;

// The window's choices: they survive closing it and are reset by SceneryWindowReset.
struct SceneryWindowState {
    uint8_t tab;
    uint16_t chosen[SceneryTabCount];
    uint8_t rotation;  // 0-3
    uint8_t primaryColour;
    uint8_t secondaryColour;
};
extern SceneryWindowState gSceneryWindow;

// Tab 0, rotation 2, the default colours, and each tab's first item chosen.
void SceneryWindowReset();
// As at start: nothing chosen, no tab laid out, no preview placed.
void SceneryWindowStateReset();
// Copies each tab's available items and lays out the tabs that have any.
void SceneryTabsRebuild();
// The items of a tab on offer now (SceneryItemNone ends), and their count.
const uint16_t* SceneryTabItems(int tab, int* count);
// Whether research (or a new park) made the item available.
bool SceneryItemAvailable(uint16_t item);
// A news item's tab: chooses it when the window is open and the tab is shown.
void SceneryWindowSelectTab(uint8_t tab);
// Opens the window with the scenery tool (or brings it to the front) on the tab.
void SceneryWindowOpenOnTab(uint8_t tab);
// Opens the window, or brings an open one to the front, on the chosen item.
void SceneryWindowOpen();
// The scenery tool's events the top toolbar receives for its button.
struct WindowEventArgs;
void SceneryToolEvent(uint8_t event, const WindowEventArgs& args);
