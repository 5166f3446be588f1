// The Land window (tool size, terrain and edge styles) and the land tool of
// the top toolbar's land button, which raises, lowers and smooths the land.
#pragma once
#include <cstdint>

struct Window;
struct WindowEventArgs;
struct AreaTool;

// The side of the square of tiles the land and water tools act on, 0-5;
// 0 smooths instead of raising or lowering whole tiles.
extern uint16_t gLandToolSize;
constexpr uint16_t LandToolSizeMax = 5;
// The styles chosen in the Land window; 0xFF none.
extern uint8_t gLandWindowTerrain;
extern uint8_t gLandWindowEdge;
constexpr uint8_t LandStyleNone = 0xFF;

// Opens the Land window once; a second open does nothing.
void LandWindowOpen();

// The land tool's row of the rules the land and water tools differ by.
extern const AreaTool LandAreaTool;

// Whether the active tool is the land tool.
bool LandToolIsActive();
// A click on the land button: turns the tool off when it is on, else takes
// the main view's underwater and grid-line holds, starts the tool at size 1
// and opens the Land window.
void LandToolButtonPress(const Window& toolbar);
// The tool events the toolbar receives for the land button (ToolUpdate,
// ToolDown, ToolDrag, ToolUp, ToolAbort).
void LandToolEvent(uint8_t event, const WindowEventArgs& args);
