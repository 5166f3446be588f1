// The one generator of track routines from a ride type's rows: the storage of
// its routines and the style it is drawn in. A ride type adds its rows and a
// style; the generator writes every tile routine and every mirror.
#pragma once
#include "trackdraw/TrackPaintRows.h"

// How a style's tiles are written.
enum TrackGenFrame : uint8_t {
    TrackGenFrameWooden = 0,  // a wide deck of ties on whole-tile wooden supports
    TrackGenFrameTimber,      // rails on timber over the middle of the tile (trestles or columns)
    TrackGenFrameSteel,       // rails on metal columns
    TrackGenFrameTower,       // a tower on a fenced 3 x 3 base
    TrackGenFrameCount,
};

// The few ways the families differ; every field not named in a style is 0.
struct TrackGenStyle {
    uint8_t frame = 0;         // TrackGenFrame
    bool hanging = false;          // the rail high on columns, the cars below
    int8_t platformZ = 0;      // station platforms at z + this, their edges 2 above
    bool floorUnderTrack = false;  // the station floor the parent, the track hung under it
    // Timber: wooden support types as listed (the mine train's are 6 up, the
    // templates' 0 up), station columns of metal or trestles.
    uint8_t woodenTypeShift = 0;
    bool stationTrestles = false;
    bool oneColourTrack = false;   // track images in the track's one remap colour
    bool levelLeavesSegments = false;  // level track blocks only under the rail, the rest at z
    bool levelAsParent = false;    // level track a plain parent over the middle of the tile
    int8_t trackHeight = 0;        // the box height of straight steel track (3 when 0)
    // Hanging: the rail's height over the element and its columns' tops.
    int8_t hangingTrackZ = 0;
    int8_t hangingColumnTop = 0;
    bool trough = false;           // each track tile a trough and its front wall (the rows' second half)
    bool plainPlatforms = false;   // the one set of platforms without light or end images
    bool narrowCurves = false;     // steel: the 7-tile curve's images and columns follow the track tile by tile
    // Timber: the directions, in order, that a one-tile piece's images
    // (four or more) are listed for; 0, 1, 2, 3 when not given.
    uint8_t slopeOrder[4] = {0, 1, 2, 3};
};

// One ride type's routines, written into the arrays of its store.
struct TrackGenPool {
    TrackPaintStep* steps;
    int stepCapacity, stepCount;
    TrackPaintRoutine* tileRoutines;
    int routineCapacity, routineCount;
    const TrackPaintRoutine** tilePointers;
    int pointerCapacity, pointerCount;
    TrackPaintDirectionTable directions[TrackPaintPieceCount];
    const TrackPaintDirectionTable* pieces[TrackPaintPieceCount];
    bool built;
    bool full;  // a piece came out short: the store is too small (the rows check names it)
};

// A pool with its arrays; zero-initialised, so its tables are ready before
// any constructor runs.
template <int Steps, int Routines, int Pointers>
struct TrackGenStore {
    TrackGenPool pool;
    TrackPaintStep steps[Steps];
    TrackPaintRoutine routines[Routines];
    const TrackPaintRoutine* pointers[Pointers];
};

// Writes the routines of rows into pool (once per pool).
void TrackGenPoolBuild(TrackGenPool& pool, const TrackGenStyle& style, const TrackPaintRowText* rows, int rowCount);

template <int Steps, int Routines, int Pointers>
void TrackGenBuild(TrackGenStore<Steps, Routines, Pointers>& store, const TrackGenStyle& style,
                   const TrackPaintRowText* rows, int rowCount) {
    TrackGenPool& p = store.pool;
    if (p.built) return;
    p.steps = store.steps;
    p.stepCapacity = Steps;
    p.tileRoutines = store.routines;
    p.routineCapacity = Routines;
    p.tilePointers = store.pointers;
    p.pointerCapacity = Pointers;
    TrackGenPoolBuild(p, style, rows, rowCount);
}
