// Tools and the mouse cursor.
#pragma once
#include <cstdint>
#include "render/MapSelection.h"
#include "ui/Cursor.h"

// The one active tool (active while InputFlagToolActive is set).
struct ActiveTool {
    uint8_t windowClass;
    uint16_t windowNumber;
    int16_t widget;  // negative: no widget
    uint8_t cursor;  // CursorId shown over views
};
extern ActiveTool gActiveTool;

struct Window;
// True when the tool is now on; false when this was the same tool's button
// pressed again, which turns it off.
bool ToolSet(const Window& window, int16_t widget, uint8_t cursor);
void ToolCancel();
// Each frame: the owner gets ToolUpdate, or the tool ends when it has gone.
void ToolUpdate();
// Each frame: picks the cursor for what is under the pointer.
void CursorUpdate(int32_t x, int32_t y);
