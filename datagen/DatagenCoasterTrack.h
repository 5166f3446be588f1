// Coaster track images drawn from a ride type's routines and each piece's
// path: rails in the first remap range over cross ties in the second.
#pragma once
#include "datagen/DatagenImageSet.h"
#include "trackdraw/TrackPaint.h"

// What runs along a piece's path.
enum CoasterTrackForm : uint8_t {
    CoasterFormRails = 0,  // two rails over cross ties
    CoasterFormBeam,       // one box beam with short ties
    CoasterFormTrough,     // a half pipe: the trough, and its near wall as the second image
    CoasterFormRoad,       // a flat road with kerbs and a guide rail
    CoasterFormDeck,       // wooden track: wide ties, tieEvery units apart, under two rails
};

struct CoasterTrackLook {
    int tieEvery;        // path points between ties (the deck: units from one tie to the next)
    float tieHalfWidth;  // across the track
    int tieDepth;        // rows of tie below the rails
    float railGap = 4;   // from the middle to each rail
    uint8_t form = CoasterFormRails;
    bool oneColour = false;  // one-colour images: the first remap range and fixed colours only
    float railLift = 0;      // the rail's height over its element
    bool hanging = false;    // drawn upside down, the ties over the rails
};

// Draws every track and plain image of the table not drawn yet in this run.
void DatagenCoasterTrackDraw(ImageSet& set, const TrackPaintElementTable& table, const CoasterTrackLook& look);
