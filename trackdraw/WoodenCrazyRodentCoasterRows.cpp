// The wooden crazy rodent coaster's pieces as committed rows: images, lift
// amounts, other images, supports, tunnels and clearances. Its routines are
// the timber frame's: one-colour rails on trestles, the small curved slopes
// on one column.
#include "trackdraw/TrackGen.h"

// One row per piece: number, name, tile count, then the fields named at the top of the file. A row
// reading "X turned by n", with null fields after it, is copied from row X turned n quarter turns;
// ", tiles 3,1,2,0" also gives the order its tiles take from X, as RightCurveSmall does from
// LeftCurveSmall. Each slope down comes from a slope up turned by 2 with its ends exchanged, so
// LevelToSlopeDown comes from SlopeUpToLevel. The small curved slopes 46 and 47 list "metal 0 seg
// 4" where the others list wooden supports, and carry two clearances, 56/72.
const TrackPaintRowText WoodenCrazyRodentCoasterRows[] = {
    {0, "Level", 1, "0x7B55-0x7B56", "-", "-", "wooden 0; wooden 1", "0 k0", "32"},
    {1, "StationFront", 1, "0x7B55-0x7B56", "-", "S 0x9192-0x9193, 0x919A-0x919B, 0x91A8-0x91AD; 0x20000000 0x91CC-0x91CD", "wooden 0; wooden 1", "0 k6", "32"},
    {2, "StationRear", 1, "0x7B55-0x7B56", "-", "S 0x9192-0x9193, 0x9198-0x919F; 0x20000000 0x91CC-0x91CD", "wooden 0; wooden 1", "0 k6", "32"},
    {3, "StationMiddle", 1, "0x7B55-0x7B56", "-", "S 0x9192-0x9193, 0x919A-0x919B; 0x20000000 0x91CC-0x91CD", "wooden 0; wooden 1", "0 k6", "32"},
    {4, "SlopeUp", 1, "0x7B57, 0x7B5B, 0x7B63, 0x7B65", "+40", "-", "wooden 0 top 9,11; wooden 1 top 10,12", "+8 k2, -8 k1", "56"},
    {5, "SteepSlopeUp", 1, "0x7B58, 0x7B5C, 0x7B64, 0x7B66", "+40", "-", "wooden 0 top 21,23; wooden 1 top 22,24", "+56 k2, -8 k1", "104"},
    {6, "LevelToSlopeUp", 1, "0x7B59, 0x7B5D, 0x7B67, 0x7B69", "+40", "-", "wooden 0 top 1,3; wooden 1 top 2,4", "0 k0, 0 k2", "48"},
    {7, "SlopeUpToSteepSlopeUp", 1, "0x7B5A, 0x7B5E, 0x7B68, 0x7B6A, 0x7B6F, 0x7B71", "+40", "-", "wooden 0 top 13,15; wooden 1 top 14,16", "+24 k2, -8 k1", "72"},
    {8, "SteepSlopeUpToSlopeUp", 1, "0x7B60, 0x7B62, 0x7B6C, 0x7B6E, 0x7B70, 0x7B72", "+40", "-", "wooden 0 top 17,19; wooden 1 top 18,20", "+24 k2, -8 k1", "72"},
    {9, "SlopeUpToLevel", 1, "0x7B5F, 0x7B61, 0x7B6B, 0x7B6D", "+40", "-", "wooden 0 top 5,7; wooden 1 top 6,8", "+8 k0, -8 k0", "40"},
    {10, "SlopeDown", 1, "SlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {11, "SteepSlopeDown", 1, "SteepSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {12, "LevelToSlopeDown", 1, "SlopeUpToLevel turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {13, "SlopeDownToSteepSlopeDown", 1, "SteepSlopeUpToSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {14, "SteepSlopeDownToSlopeDown", 1, "SlopeUpToSteepSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {15, "SlopeDownToLevel", 1, "LevelToSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {42, "LeftCurveSmall", 4, "0x7BAB-0x7BB6", "-", "-", "wooden 2; wooden 3; wooden 4; wooden 5", "0 k0", "32"},
    {43, "RightCurveSmall", 4, "LeftCurveSmall turned by 3, tiles 3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {46, "LeftCurveSmallSlopeUp", 4, "0x75B1-0x75B8", "+16", "-", "metal 0 seg 4", "+8 k2, -8 k1", "56/72"},
    {47, "RightCurveSmallSlopeUp", 4, "0x75A9-0x75B0", "+16", "-", "metal 0 seg 4", "+8 k2, -8 k1", "56/72"},
    {48, "LeftCurveSmallSlopeDown", 4, "RightCurveSmallSlopeUp turned by 1, tiles 3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {49, "RightCurveSmallSlopeDown", 4, "LeftCurveSmallSlopeUp turned by 3, tiles 3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {50, "LeftCurveVerySmall", 1, "0x7BA7-0x7BAA", "-", "-", "wooden 2; wooden 3; wooden 4; wooden 5", "0 k0", "32"},
    {51, "RightCurveVerySmall", 1, "LeftCurveVerySmall turned by 3", nullptr, nullptr, nullptr, nullptr, nullptr},
    {62, "LevelToSteepSlopeUp", 1, "0x7B73-0x7B78", "+40", "-", "wooden 0 top 29,31; wooden 1 top 30,32", "+24 k2, 0 k0", "64"},
    {63, "SteepSlopeUpToLevel", 1, "0x7B79-0x7B7E", "+40", "-", "wooden 0 top 33,35; wooden 1 top 34,36", "+24 k0, -8 k1", "72"},
    {64, "LevelToSteepSlopeDown", 1, "SteepSlopeUpToLevel turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {65, "SteepSlopeDownToLevel", 1, "LevelToSteepSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
};
// Counted from the array, 28 rows now, so adding or removing a row needs no edit here.
const int WoodenCrazyRodentCoasterRowCount =
    sizeof WoodenCrazyRodentCoasterRows / sizeof WoodenCrazyRodentCoasterRows[0];

namespace {
// One-colour rails over the middle of the tile on trestles; level track
// leaves the segments beside its rail free; a slope lists its images for
// r = 0, 2, 1, 3.
constexpr TrackGenStyle StyleRodent{
    .frame = TrackGenFrameTimber, .platformZ = 5, .floorUnderTrack = true, .stationTrestles = true,
    .oneColourTrack = true, .levelLeavesSegments = true, .levelAsParent = true, .slopeOrder = {0, 2, 1, 3}};
// Storage the rows are generated into; the table below points at its pieces, which hold nothing
// until WoodenCrazyRodentCoasterPaintBuild has run.
TrackGenStore<640, 64, 128> gRodent;
}  // namespace

// 66 entries: one past 65, the highest piece number in the rows; numbers without a row, such as 16
// to 41, get nothing from this file.
const TrackPaintElementTable WoodenCrazyRodentCoasterPaintTable = {gRodent.pool.pieces, 66};
// Generates gRodent from the rows in StyleRodent. TrackPaintTable.cpp calls it at most once,
// behind CoasterTableBuild's flag, and only then puts this table in TrackPaintTable.
void WoodenCrazyRodentCoasterPaintBuild() {
    TrackGenBuild(gRodent, StyleRodent, WoodenCrazyRodentCoasterRows, WoodenCrazyRodentCoasterRowCount);
}
