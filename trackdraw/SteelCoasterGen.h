// The steel generator's entry for every ride type whose routines it writes
// from rows: the storage of one ride type's routines and the drawing style.
#pragma once
#include "trackdraw/TrackPaintRows.h"

// The few ways the family's members differ.
struct SteelStyle {
    bool hanging;          // the rail high on columns, the cars hanging below
    int8_t platformZ;      // station platforms at z + this, their edges 2 above
    bool floorUnderTrack;  // the station floor is the parent, the track hung under it
};

inline constexpr SteelStyle SteelStyleStanding{false, 5, false};
inline constexpr SteelStyle SteelStyleCorkscrew{false, 9, false};  // platforms higher
inline constexpr SteelStyle SteelStyleSuspended{true, 6, false};
inline constexpr SteelStyle SteelStyleInverted{true, 6, false};
inline constexpr SteelStyle SteelStyleStandUp{false, 9, false};
inline constexpr SteelStyle SteelStyleMini{false, 5, true};

// One ride type's generated routines. Each takes about 3800 steps, 1020
// tile routines and 1490 tile pointers; a full pool leaves the piece short and
// the rows check names it.
struct SteelPool {
    static constexpr int StepCapacity = 4608;
    static constexpr int RoutineCapacity = 1280;
    static constexpr int TilePointerCapacity = 1792;
    TrackPaintStep steps[StepCapacity];
    int stepCount;
    TrackPaintRoutine tileRoutines[RoutineCapacity];
    int tileRoutineCount;
    const TrackPaintRoutine* tilePointers[TilePointerCapacity];
    int tilePointerCount;
    TrackPaintDirectionTable directions[TrackPaintPieceCount];
    const TrackPaintDirectionTable* pieces[TrackPaintPieceCount];
    bool built;
};

// Writes the routines of rows into pool (once per pool).
void SteelRoutinesBuild(SteelPool& pool, const SteelStyle& style, const TrackPaintRowText* rows, int rowCount);
