// The mine train coaster's track: rails on close, wide, deep timber ties,
// both in the track colours, the ties apart so that the rails show between
// them on every piece.
#include "datagen/DatagenCoasterTrack.h"
#include "trackdraw/TrackPaintRows.h"

void DatagenMineTrainImagesSet(ImageSet& set) {
    CoasterTrackLook timber{3, 7, 3};
    timber.form = CoasterFormDeck;
    DatagenCoasterTrackDraw(set, MineTrainCoasterPaintTable, timber);
}
