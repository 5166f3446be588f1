// Tools, the map selection they show and the mouse cursor.
#pragma once
#include <cstdint>
#include "ui/Cursor.h"

constexpr uint16_t MapSelectionFlagArea = 0x0001;
constexpr uint16_t MapSelectionFlagTiles = 0x0002;
constexpr uint16_t MapSelectionFlagArrow = 0x0004;
constexpr int MapSelectionTileMax = 256;

struct MapSelectionTile {
    int16_t x;  // -1 ends the list
    int16_t y;
};

struct MapSelection {
    uint16_t flags;
    int16_t x0, x1, y0, y1;  // area, inclusive tile origins
    uint16_t part;
    MapSelectionTile tiles[MapSelectionTileMax + 1];
    int16_t arrowX, arrowY, arrowZ;  // the selection arrow's tile origin and height
    uint8_t arrowDirection;          // low 2 bits the map direction, the rest pick the image
};

extern MapSelection gMapSelection;


// The active tool's owner (active while input flag bit 3 is set).
struct ActiveTool {
    uint8_t windowClass;
    uint16_t windowNumber;
    int16_t widget;  // negative: no widget
    uint8_t cursor;  // CursorId
};
extern ActiveTool gActiveTool;
