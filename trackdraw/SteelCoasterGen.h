// The steel generator's entry for every ride type whose routines it writes
// from rows: the storage of one ride type's routines and the drawing style.
#pragma once
#include "trackdraw/TrackPaintRows.h"

enum SteelStyle : uint8_t {
    SteelStyleStanding = 0,
    SteelStyleCorkscrew,  // platforms higher, loops without columns
    SteelStyleSuspended,  // the rail high on columns, the cars hanging below
    SteelStyleInverted,
};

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
void SteelRoutinesBuild(SteelPool& pool, SteelStyle style, const TrackPaintRowText* rows, int rowCount);
