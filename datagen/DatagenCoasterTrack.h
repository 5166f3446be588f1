// Coaster track images drawn from a ride type's routines and each piece's
// path: rails in the first remap range over cross ties in the second.
#pragma once
#include "datagen/DatagenImageSet.h"
#include "trackdraw/TrackPaint.h"

struct CoasterTrackLook {
    int tieEvery;        // path points between ties
    float tieHalfWidth;  // across the track
    int tieDepth;        // rows of tie below the rails
};

// Draws every track and plain image of the table not drawn yet in this run.
void DatagenCoasterTrackDraw(ImageSet& set, const TrackPaintElementTable& table, const CoasterTrackLook& look);
