// Mazes: building and placing maze tiles, their hedge masks, and the blinking
// cursor of the maze construction tool.
#pragma once
#include <cstdint>
#include "engine/MapElement.h"

struct MazeBuildParams {
    int16_t x;
    int16_t y;
    int16_t z;
    uint8_t ride;
    uint8_t mode;  // 0 build, 1 move, 2 fill in
    uint8_t direction;
};
int32_t MazeBuildCommand(uint16_t flags, MazeBuildParams* params);

struct MazePlaceTileParams {
    int16_t x;
    int16_t y;
    int16_t z;
    uint8_t ride;
    uint8_t walls[2];
};
int32_t MazePlaceTileCommand(uint16_t flags, MazePlaceTileParams* params);

enum MazeBuildMode : uint8_t {
    MazeModeBuild = 0,
    MazeModeMove = 1,
    MazeModeFillIn = 2,
};
constexpr uint8_t MazeSideNone = 4;
constexpr uint16_t MazeQuarterBits = 0x8888;

// The maze element of the ride on the tile holding (x, y) at that base, or null.
MapElement* MazeTileFind(int32_t x, int32_t y, uint8_t base, uint8_t ride);
inline uint16_t MazeWallsGet(const MapElement& e) { return static_cast<uint16_t>(e.data[1] | e.data[2] << 8); }
inline void MazeWallsSet(MapElement& e, uint16_t walls) {
    e.data[1] = static_cast<uint8_t>(walls);
    e.data[2] = static_cast<uint8_t>(walls >> 8);
}
// The quarter bit (3, 7, 11 or 15) of the point's place within its tile.
uint8_t MazeQuarterOf(int32_t x, int32_t y);
// The hedge bit of quarter q (3, 7, 11, 15) toward side d (0-3).
uint8_t MazeWallBit(uint8_t quarter, uint8_t side);
// The hedges a ride entrance or exit facing direction d opens on the maze tile
// before it (the two quarters along its side, their walls toward it and
// between them), and the two of them removing it closes again.
uint16_t MazeGateOpenWalls(uint8_t d);
uint16_t MazeGateClosedWalls(uint8_t d);

// The maze cursor, kept by the construction window while it builds a maze.
struct MazeCursor {
    uint8_t state;  // construction state: 6 build, 7 move, 8 fill in
    int16_t x, y, z;
    bool blinkShown;
    int8_t blinkCountdown;
};
extern MazeCursor gMazeCursor;
// Per tick from the construction window: the cursor arrow blinks.
void MazeCursorBlink();
void MazeCursorHide();
