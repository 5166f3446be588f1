// The mine train coaster's track: rails on close, wide, deep timber ties,
// both in the track colours.
#include "datagen/DatagenCoasterTrack.h"
#include "trackdraw/TrackPaintRows.h"

void DatagenMineTrainImagesSet(ImageSet& set) {
    const CoasterTrackLook timber{3, 7, 3};
    DatagenCoasterTrackDraw(set, MineTrainCoasterPaintTable, timber);
}
