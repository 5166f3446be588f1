// The steel mini coaster's pieces as committed rows: images, lift amounts,
// other images, supports, tunnels and clearances. Its routines are generated
// from these rows by the track generator's steel frame.
#include "trackdraw/TrackGen.h"

// Each row is the piece number, its name and tile count, then the images, lift amounts, other
// images, supports, tunnels and clearance, with "-" marking a field left empty. A row whose images
// read "Name turned by n" leaves every later field null and is built from the named row, which is
// always one listed above it. Its optional tile list is a permutation of 0 to count-1, for example
// 6,4,5,3,1,2,0 for the seven-tile curves. The descending diagonals are instead written out with
// the ascending images: DiagonalSlopeDown shares 0x7AA1-0x7AA4 with DiagonalSlopeUp.
const TrackPaintRowText SteelMiniCoasterRows[] = {
    {0, "Level", 1, "0x799D-0x799E", "+106", "-", "metal 1 seg 4; metal 2 seg 4", "0 k0", "32"},
    {1, "StationFront", 1, "0x7A91-0x7A92", "-", "S 0x9192-0x9193, 0x919A-0x919B, 0x91A8-0x91AD; 0x20000000 0x91CC-0x91CD", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {2, "StationRear", 1, "0x7A91-0x7A92", "-", "S 0x9192-0x9193, 0x9198-0x919F; 0x20000000 0x91CC-0x91CD", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {3, "StationMiddle", 1, "0x7A91-0x7A92", "-", "S 0x9192-0x9193, 0x919A-0x919B; 0x20000000 0x91CC-0x91CD", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {4, "SlopeUp", 1, "0x799F, 0x79A3, 0x79AB, 0x79AD", "+106", "-", "metal 1 seg 4; metal 2 seg 4", "+8 k2, -8 k1", "56"},
    {5, "SteepSlopeUp", 1, "0x79A0, 0x79A4, 0x79AC, 0x79AE", "+106", "-", "metal 1 seg 4; metal 2 seg 4", "+56 k2, -8 k1", "104"},
    {6, "LevelToSlopeUp", 1, "0x79A1, 0x79A5, 0x79AF, 0x79B1", "+106", "-", "metal 1 seg 4; metal 2 seg 4", "0 k0, 0 k2", "48"},
    {7, "SlopeUpToSteepSlopeUp", 1, "0x79A2, 0x79A6, 0x79B0, 0x79B2, 0x79CB, 0x79CD", "+86/+106", "-", "metal 1 seg 4; metal 2 seg 4", "+24 k2, -8 k1", "72"},
    {8, "SteepSlopeUpToSlopeUp", 1, "0x79A8, 0x79AA, 0x79B4, 0x79B6, 0x79CC, 0x79CE", "+86/+106", "-", "metal 1 seg 4; metal 2 seg 4", "+24 k2, -8 k1", "72"},
    {9, "SlopeUpToLevel", 1, "0x79A7, 0x79A9, 0x79B3, 0x79B5", "+106", "-", "metal 1 seg 4; metal 2 seg 4", "+8 k0, -8 k0", "40"},
    {10, "SlopeDown", 1, "SlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {11, "SteepSlopeDown", 1, "SteepSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {12, "LevelToSlopeDown", 1, "SlopeUpToLevel turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {13, "SlopeDownToSteepSlopeDown", 1, "SteepSlopeUpToSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {14, "SteepSlopeDownToSlopeDown", 1, "SlopeUpToSteepSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {15, "SlopeDownToLevel", 1, "LevelToSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {16, "LeftCurve", 7, "0x79B7-0x79CA", "-", "-", "metal 1 seg 4,5,8; metal 2 seg 4,6,7", "0 k0", "32"},
    {17, "RightCurve", 7, "LeftCurve turned by 3, tiles 6,4,5,3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {34, "LeftCurveSlopeUp", 7, "0x79E3-0x79F6", "+86", "-", "metal 1 seg 4,5,8; metal 2 seg 4,6,7", "+8 k2, -8 k1", "64/72"},
    {35, "RightCurveSlopeUp", 7, "0x79CF-0x79E2", "+86", "-", "metal 1 seg 4,5,8; metal 2 seg 4,6,7", "+8 k2, -8 k1", "64/72"},
    {36, "LeftCurveSlopeDown", 7, "RightCurveSlopeUp turned by 1, tiles 6,4,5,3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {37, "RightCurveSlopeDown", 7, "LeftCurveSlopeUp turned by 3, tiles 6,4,5,3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {38, "SBendLeft", 4, "0x79FB-0x7A02", "-", "-", "metal 1 seg 4,5; metal 2 seg 4,6", "0 k0", "32"},
    {39, "SBendRight", 4, "0x79F7-0x79FA, 0x7A03-0x7A06", "-", "-", "metal 1 seg 4,8; metal 2 seg 4,7", "0 k0", "32"},
    {42, "LeftCurveSmall", 4, "0x7A65-0x7A70", "-", "-", "metal 1 seg 4; metal 2 seg 4", "0 k0", "32"},
    {43, "RightCurveSmall", 4, "LeftCurveSmall turned by 3, tiles 3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {46, "LeftCurveSmallSlopeUp", 4, "0x7A79-0x7A80", "+16", "-", "metal 1 seg 4; metal 2 seg 4", "+8 k2, -8 k1", "56/72"},
    {47, "RightCurveSmallSlopeUp", 4, "0x7A71-0x7A78", "+16", "-", "metal 1 seg 4; metal 2 seg 4", "+8 k2, -8 k1", "56/72"},
    {48, "LeftCurveSmallSlopeDown", 4, "RightCurveSmallSlopeUp turned by 1, tiles 3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {49, "RightCurveSmallSlopeDown", 4, "LeftCurveSmallSlopeUp turned by 3, tiles 3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {62, "LevelToSteepSlopeUp", 1, "0x7A4D-0x7A52", "+12", "-", "metal 1 seg 4; metal 2 seg 4", "+24 k2, 0 k0", "64"},
    {63, "SteepSlopeUpToLevel", 1, "0x7A53-0x7A58", "+12", "-", "metal 1 seg 4; metal 2 seg 4", "+24 k0, -8 k1", "72"},
    {64, "LevelToSteepSlopeDown", 1, "SteepSlopeUpToLevel turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {65, "SteepSlopeDownToLevel", 1, "LevelToSteepSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {99, "Brakes", 1, "0x7A93-0x7A94", "-", "-", "metal 1 seg 4; metal 2 seg 4", "0 k0", "32"},
    {133, "LeftCurveLargeToDiagonal", 5, "0x7AED-0x7AFC", "-", "-", "metal 1 seg 1,2,4; metal 2 seg 0,3,4", "0 k0", "32"},
    {134, "RightCurveLargeToDiagonal", 5, "0x7ADD-0x7AEC", "-", "-", "metal 1 seg 0,3,4; metal 2 seg 1,2,4", "0 k0", "32"},
    {135, "LeftCurveLargeFromDiagonal", 5, "RightCurveLargeToDiagonal turned by 2, tiles 4,2,3,1,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {136, "RightCurveLargeFromDiagonal", 5, "LeftCurveLargeToDiagonal turned by 3, tiles 4,2,3,1,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {141, "DiagonalLevel", 4, "0x7A95-0x7A98", "+36", "-", "metal 1 seg 1,2; metal 2 seg 0,3", "-", "32"},
    {142, "DiagonalSlopeUp", 4, "0x7AA1-0x7AA4", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "56"},
    {143, "DiagonalSteepSlopeUp", 4, "0x7AAD-0x7AB0", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "104"},
    {144, "DiagonalLevelToSlopeUp", 4, "0x7A99-0x7A9C", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "48"},
    {145, "DiagonalSlopeUpToSteepSlopeUp", 4, "0x7AA5-0x7AA8", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "72"},
    {146, "DiagonalSteepSlopeUpToSlopeUp", 4, "0x7AA9-0x7AAC", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "72"},
    {147, "DiagonalSlopeUpToLevel", 4, "0x7A9D-0x7AA0", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "56"},
    {148, "DiagonalSlopeDown", 4, "0x7AA1-0x7AA4", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "56"},
    {149, "DiagonalSteepSlopeDown", 4, "0x7AAD-0x7AB0", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "104"},
    {150, "DiagonalLevelToSlopeDown", 4, "0x7A9D-0x7AA0", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "48/56"},
    {151, "DiagonalSlopeDownToSteepSlopeDown", 4, "0x7AA9-0x7AAC", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "72"},
    {152, "DiagonalSteepSlopeDownToSlopeDown", 4, "0x7AA5-0x7AA8", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "72"},
    {153, "DiagonalSlopeDownToLevel", 4, "0x7A99-0x7A9C", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "48"},
    {154, "DiagonalLevelToSteepSlopeUp", 4, "0x7AB1-0x7AB4", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "64"},
    {155, "DiagonalSteepSlopeUpToLevel", 4, "0x7AB5-0x7AB8", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "72"},
    {156, "DiagonalLevelToSteepSlopeDown", 4, "0x7AB5-0x7AB8", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "64/72"},
    {157, "DiagonalSteepSlopeDownToLevel", 4, "0x7AB1-0x7AB4", "+36", "-", "metal no-diag 1 seg 1,2; metal no-diag 2 seg 0,3", "-", "64"},
};
// Taken from the array's size, so adding or removing a row changes the count with no other edit.
// There are 56 rows and the piece numbers skip (18 to 33 are absent), so a row's index in the
// array is not its piece number.
const int SteelMiniCoasterRowCount = sizeof SteelMiniCoasterRows / sizeof SteelMiniCoasterRows[0];

namespace {
// The station track hung on its floor.
constexpr TrackGenStyle StyleMini{.frame = TrackGenFrameSteel, .platformZ = 5, .floorUnderTrack = true};
// One store per ride type, file-local and reached only through the table and build function below.
// Its three sizes are each half of SteelPaintPool's step, routine and tile-pointer capacities:
// 2304 against 4608, 640 against 1280, and 896 against 1792.
TrackGenStore<2304, 640, 896> gMini;
}  // namespace

// The table holds the store's piece array by address with TrackPaintPieceCount entries, so it
// exists from static initialisation. The entries it points at are written by
// SteelMiniCoasterPaintBuild, which has to run before the table is used to draw.
const TrackPaintElementTable SteelMiniCoasterPaintTable = {gMini.pool.pieces, TrackPaintPieceCount};
// Hands the store, the station style above and the rows to the track generator. The row array and
// its count must stay paired, since the count is the only bound the generator is given on the
// array.
void SteelMiniCoasterPaintBuild() { TrackGenBuild(gMini, StyleMini, SteelMiniCoasterRows, SteelMiniCoasterRowCount); }
