// The suspended and inverted coasters' routines, generated once from their
// rows by the steel generator in its hanging style.
#include "trackdraw/SteelCoasterGen.h"

namespace {
SteelPool gSuspended, gInverted;
}  // namespace

const TrackPaintElementTable SuspendedCoasterPaintTable = {gSuspended.pieces, TrackPaintPieceCount};
const TrackPaintElementTable InvertedCoasterPaintTable = {gInverted.pieces, TrackPaintPieceCount};

void SuspendedCoasterPaintBuild() {
    SteelRoutinesBuild(gSuspended, SteelStyleSuspended, SuspendedCoasterRows, SuspendedCoasterRowCount);
    SteelRoutinesBuild(gInverted, SteelStyleInverted, InvertedCoasterRows, InvertedCoasterRowCount);
}
