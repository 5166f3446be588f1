// What the park views mark on the land for the player.
#include "render/MapSelection.h"
#include "render/Viewport.h"

MapSelection gMapSelection;
uint16_t gStaffPatrolHighlight = 0xFFFF;

void MapSelectionInvalidateArea() {
    if (!(gMapSelection.flags & MapSelectionFlagArea)) return;
    // Steps 32 at a time with both ends included, so x0 = 64 and x1 = 128 redraws the columns at
    // 64, 96 and 128.
    for (int32_t x = gMapSelection.x0; x <= gMapSelection.x1; x += 32)
        for (int32_t y = gMapSelection.y0; y <= gMapSelection.y1; y += 32) MapInvalidateTileColumn(x, y);
}

void MapSelectionInvalidateTiles() {
    if (!(gMapSelection.flags & MapSelectionFlagTiles)) return;
    // Stops at the first x of -1, or after the array's extra slot at index MapSelectionTileMax
    // when no end mark is met.
    for (int i = 0; i <= MapSelectionTileMax && gMapSelection.tiles[i].x != -1; ++i)
        MapInvalidateTileColumn(gMapSelection.tiles[i].x, gMapSelection.tiles[i].y);
}
