// What the park views mark on the land for the player: the tool's map
// selection and arrow, and the staff patrol area shown.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

constexpr uint16_t MapSelectionFlagArea = 0x0001;
constexpr uint16_t MapSelectionFlagTiles = 0x0002;
constexpr uint16_t MapSelectionFlagArrow = 0x0004;
constexpr uint16_t MapSelectionFlagLand = 0x0008;  // read by the land painter
constexpr uint16_t MapSelectionFlagGate = 0x0010;  // the gate element drawn on the area's first tile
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
    // A ride entrance or exit not yet built, drawn where the entrance tool
    // would put it, so its open side shows before the click.
    MapElement gate;
};

extern MapSelection gMapSelection;

// Redraws the tiles under the marked area, or under the marked tiles.
void MapSelectionInvalidateArea();
void MapSelectionInvalidateTiles();

// The staff member whose patrol area the views show (its sprite), 0x8000 plus
// a staff type for that type's area, 0xFFFF none.
extern uint16_t gStaffPatrolHighlight;
