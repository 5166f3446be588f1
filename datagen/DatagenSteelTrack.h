// The steel coasters' image drawing, for every ride type whose routines the
// steel generator writes: images drawn from the steps that add them and the
// pieces' paths.
#pragma once
#include "datagen/DatagenImageSet.h"
#include "trackdraw/TrackPaint.h"

// Draws the images of table not drawn yet in this build, the rail raised by
// railLift; hanging track is drawn with its ties over the rails, and the
// support-coloured images no other ride type draws as solid slabs.
void DatagenSteelTableDraw(ImageSet& set, const TrackPaintElementTable& table, float railLift, bool hanging);
