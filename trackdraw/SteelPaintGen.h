// The steel coaster family's routine generator: routines written from a ride
// type's rows and the steel shape templates into a pool of its own, styled
// by the few ways the family's members differ.
#pragma once
#include "trackdraw/TrackPaintRows.h"

struct SteelPaintStyle {
    int8_t platformZ;       // station platforms at z + this, their edges 2 above
    bool floorUnderTrack;   // the station floor is the parent, the track its child
};

// One ride type's generated routines. The steel coaster takes about 3800
// steps, 1020 tile routines and 1490 tile pointers; a full pool leaves the
// piece short and the rows check names it.
struct SteelPaintPool {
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

// Writes the routines of every row into the pool (once per pool).
void SteelPaintGenerate(SteelPaintPool& pool, const SteelPaintStyle& style, const TrackPaintRowText* rows,
                        int rowCount);
