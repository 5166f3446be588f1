// The table of every ride type's drawing; ride types not drawn yet have none.
#include "trackdraw/TrackPaintRows.h"

const TrackPaintElementTable* TrackPaintTable[TrackPaintRideTypeCount] = {&WoodenCoasterPaintTable};

void TrackPaintTablesBuild() { WoodenCoasterPaintBuild(); }
