// Tools, the map selection they show and the mouse cursor.
#pragma once
#include <cstdint>
#include "ui/Cursor.h"

constexpr uint16_t MapSelectionFlagArea = 0x0001;
constexpr uint16_t MapSelectionFlagTiles = 0x0002;
constexpr uint16_t MapSelectionFlagArrow = 0x0004;
constexpr uint16_t MapSelectionFlagLand = 0x0008;  // read by the land painter
constexpr int MapSelectionTileMax = 256;

struct MapSelectionTile {
    int16_t x;  // -1 ends the list
    int16_t y;
};

struct MapSelection {
    uint16_t flags;
    int16_t x0, x1, y0, y1;  // area, inclusive tile origins
    uint16_t part;           // 0-3 a corner, 4 the whole tile, more as the tool defines
    MapSelectionTile tiles[MapSelectionTileMax + 1];
    int16_t arrowX, arrowY, arrowZ;
    uint8_t arrowDirection;  // low 2 bits the map direction, the rest pick the image
};

extern MapSelection gMapSelection;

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
