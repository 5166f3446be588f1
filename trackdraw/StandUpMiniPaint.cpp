// The stand-up and steel mini coasters' routines, generated once from their
// rows by the steel family's generator: the stand-up coaster stands its
// platforms at z + 9 like the corkscrew coaster; the mini coaster hangs its
// station track on the floor and stands its platforms at z + 5.
#include "trackdraw/SteelCoasterGen.h"

namespace {
SteelPool gStandUp, gMini;
}  // namespace

const TrackPaintElementTable StandUpCoasterPaintTable = {gStandUp.pieces, TrackPaintPieceCount};
const TrackPaintElementTable SteelMiniCoasterPaintTable = {gMini.pieces, TrackPaintPieceCount};

void StandUpMiniPaintBuild() {
    SteelRoutinesBuild(gStandUp, SteelStyleStandUp, StandUpCoasterRows, StandUpCoasterRowCount);
    SteelRoutinesBuild(gMini, SteelStyleMini, SteelMiniCoasterRows, SteelMiniCoasterRowCount);
}
