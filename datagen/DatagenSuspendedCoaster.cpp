// The suspended and inverted coasters' images: the steel coasters' rails
// drawn high, where the hanging track lies, under the tops of its columns.
#include "datagen/DatagenCoasterTrack.h"
#include "trackdraw/TrackPaintRows.h"

void DatagenSuspendedCoasterImagesSet(ImageSet& set) {
    TrackPaintTablesBuild();
    // The hanging track lies 29 over its element.
    CoasterTrackLook hanging{8, 5, 1};
    hanging.railLift = 29;
    hanging.hanging = true;
    DatagenCoasterTrackDraw(set, SuspendedCoasterPaintTable, hanging);
    DatagenCoasterTrackDraw(set, InvertedCoasterPaintTable, hanging);
}
