// The stand-up and steel mini coasters' routines, generated once from their
// rows by the steel family's generator: the stand-up coaster stands its
// platforms at z + 9 like the corkscrew coaster; the mini coaster hangs its
// station track on the floor and stands its platforms at z + 5.
#include "trackdraw/SteelPaintGen.h"

namespace {
SteelPaintPool gStandUp, gMini;
}  // namespace

const TrackPaintElementTable StandUpCoasterPaintTable = {gStandUp.pieces, TrackPaintPieceCount};
const TrackPaintElementTable SteelMiniCoasterPaintTable = {gMini.pieces, TrackPaintPieceCount};

void StandUpMiniPaintBuild() {
    SteelPaintGenerate(gStandUp, {9, false}, StandUpCoasterRows, StandUpCoasterRowCount);
    SteelPaintGenerate(gMini, {5, true}, SteelMiniCoasterRows, SteelMiniCoasterRowCount);
}
