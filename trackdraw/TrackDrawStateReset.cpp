// The trackdraw folder's run-time state put back, through each owner's reset.
#include "trackdraw/TrackDrawStateReset.h"
#include "trackdraw/TrackElementPaint.h"
#include "trackdraw/TrackGenWrite.h"
#include "trackdraw/TrackPaint.h"

void TrackDrawStateReset() {
    gTrackPaintHandOver = TrackPaintHandOverToTables;
    gTrackColourFlags = 0;
    gSupportColourFlags = 0;
    gTrackPaintTrace = nullptr;
    gTrackGen = {};
}
