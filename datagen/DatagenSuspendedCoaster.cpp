// The suspended and inverted coasters' images: the steel coasters' rails
// drawn high, where the hanging track lies, under the tops of its columns.
#include "datagen/DatagenSteelTrack.h"
#include "trackdraw/TrackPaintRows.h"

void DatagenSuspendedCoasterImagesSet(ImageSet& set) {
    TrackPaintTablesBuild();
    const float railLift = 29;  // the hanging track's height over its element
    DatagenSteelTableDraw(set, SuspendedCoasterPaintTable, railLift, true);
    DatagenSteelTableDraw(set, InvertedCoasterPaintTable, railLift, true);
}
