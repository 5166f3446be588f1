// The drawing blocks of ride types kept as constant step tables, each
// entering its element tables into TrackPaintTable.
#pragma once
#include "trackdraw/TrackPaint.h"

// The stalls, kiosks and the bathroom: one base piece each.
void StallPaintTablesSet();
// The maze: the maze tile with its hedges.
void MazePaintTableSet();

// The stall ride types, in the order of their rows.
constexpr int StallRideTypeCount = 11;
inline constexpr uint8_t StallRideTypes[StallRideTypeCount] = {28, 29, 30, 31, 32, 34, 35, 36, 43, 45, 48};

// The chairlift: cable, pylons and stations with their bullwheel ends.
constexpr int ChairliftPieceCount = 52;
extern const TrackPaintElementTable ChairliftPaintTable;
void ChairliftPaintTableSet();
// The spiral slide: its tower on a 2 x 2 base and the guest sliding down.
constexpr int SpiralSlidePieceCount = 111;
extern const TrackPaintElementTable SpiralSlidePaintTable;
void SpiralSlidePaintTableSet();
