// The walk of a hedge maze's guests, quarter by quarter, half a tile a step,
// and whether it leads from the maze's entrance to its exit.
#pragma once
#include <cstdint>
#include "engine/RideRecord.h"

struct MapElement;
struct TrackPosition;

constexpr uint8_t MazeWayNone = 0xFF;
constexpr uint8_t MazeWayOut = 4;  // the step out onto the exit

// One maze walked at one height. Hedges listed in open count as cut already:
// those the gates will open when the ride opens.
struct MazeWalk {
    struct Opening {
        int32_t x, y;  // the maze tile's corner
        uint16_t walls;
    };
    static constexpr int OpeningMost = 2 * RideStationCount;  // an entrance and an exit a station
    uint8_t ride;
    uint8_t base;
    uint16_t exitTile;  // x | y << 8
    uint8_t openCount;
    Opening open[OpeningMost];
};

// Where a step in map direction dir from the point leads: onto the next
// quarter (dir), out through the exit (MazeWayOut), or nowhere (MazeWayNone).
uint8_t MazeWayFrom(const MazeWalk& walk, int32_t x, int32_t y, uint8_t dir);
// The point a guest entering from (x, y) walks to: three quarters of a tile
// in direction d, onto the centre of the nearer quarter on that side.
void MazeEntryPoint(int32_t x, int32_t y, uint8_t d, int32_t* entryX, int32_t* entryY);
// The ride's entrance or exit element on the tile, or null.
MapElement* MazeGateFind(uint16_t tile, uint8_t ride);
// Whether every station's exit can be reached from its entrance by that
// walk, with the hedges its gates open cut. When not, nearest is the maze
// tile where the walk came nearest to the exit.
bool MazeExitReachable(uint8_t ride, TrackPosition* nearest);
