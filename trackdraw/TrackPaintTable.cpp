// The table of every ride type's drawing; ride types not drawn yet have none.
#include "trackdraw/TrackPaintBlocks.h"
#include "trackdraw/TrackPaintRows.h"

const TrackPaintElementTable* TrackPaintTable[TrackPaintRideTypeCount] = {
    &WoodenCoasterPaintTable, &StandUpCoasterPaintTable, &SuspendedCoasterPaintTable, &InvertedCoasterPaintTable,
    &SteelMiniCoasterPaintTable, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, &SteelCoasterPaintTable, nullptr, &MineTrainCoasterPaintTable, nullptr,
    &SteelCorkscrewCoasterPaintTable,
};

void TrackPaintTablesBuild() {
    WoodenCoasterPaintBuild();
    StallPaintTablesSet();
    MazePaintTableSet();
    SteelCoasterPaintBuild();
    StandUpMiniPaintBuild();
    MineTrainCoasterPaintBuild();
    SuspendedCoasterPaintBuild();
    GentleTrackPaintBuild();
    ChairliftPaintTableSet();
    SpiralSlidePaintTableSet();
}

// Built before main, so that a caller indexing the table directly finds it
// whole; the rows are constant data, ready before any constructor runs.
static const bool gTrackPaintTablesReady = (TrackPaintTablesBuild(), true);
