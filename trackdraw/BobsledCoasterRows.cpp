// The bobsled coaster's pieces as committed rows: images (each tile's trough,
// then its front wall), lift amounts, other images, supports, tunnels and
// clearances. Drawn by the steel frame as a trough on columns.
#include "trackdraw/TrackGen.h"

// Each row gives a piece number, its name, its tile count and then the image, lift, other-image,
// support, tunnel and clearance columns. A row whose image column reads "X turned by n" has
// nullptr in every later column, so it reuses row X, which always appears above it. The curve and
// helix twins also list the twin's tiles in this piece's tile order. Piece numbers ascend with
// gaps, so a row's position in the table is not its piece number.
const TrackPaintRowText BobsledCoasterRows[] = {
    {0, "Level", 1, "0x7C3E-0x7C41", "+4", "-", "metal 0 seg 4", "0 k0", "32"},
    {1, "StationFront", 1, "0x7C46-0x7C47", "-", "S 0x9192-0x9193, 0x919A-0x919B, 0x91A8-0x91AD; 0x20000000 0x91CC-0x91CD", "metal 0 seg 5,6,7,8", "0 k6", "32"},
    {2, "StationRear", 1, "0x7C46-0x7C47", "-", "S 0x9192-0x9193, 0x9198-0x919F; 0x20000000 0x91CC-0x91CD", "metal 0 seg 5,6,7,8", "0 k6", "32"},
    {3, "StationMiddle", 1, "0x7C46-0x7C47", "-", "S 0x9192-0x9193, 0x919A-0x919B; 0x20000000 0x91CC-0x91CD", "metal 0 seg 5,6,7,8", "0 k6", "32"},
    {4, "SlopeUp", 1, "0x7C58-0x7C5F", "+24", "-", "metal 0 seg 4", "+8 k2, -8 k1", "56"},
    {6, "LevelToSlopeUp", 1, "0x7C48-0x7C4F", "+24", "-", "metal 0 seg 4", "0 k0, 0 k2", "48"},
    {9, "SlopeUpToLevel", 1, "0x7C50-0x7C57", "+24", "-", "metal 0 seg 4", "+8 k0, -8 k0", "40"},
    {10, "SlopeDown", 1, "SlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {12, "LevelToSlopeDown", 1, "SlopeUpToLevel turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {15, "SlopeDownToLevel", 1, "LevelToSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {16, "LeftCurve", 7, "0x7CB0-0x7CD7", "-", "-", "metal 0 seg 4,5,6,7,8", "0 k0", "32"},
    {17, "RightCurve", 7, "LeftCurve turned by 3, tiles 6,4,5,3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {18, "LevelToLeftBank", 1, "0x7C78-0x7C7F", "-", "-", "metal 0 seg 4", "0 k0", "32"},
    {19, "LevelToRightBank", 1, "0x7C80-0x7C87", "-", "-", "metal 0 seg 4", "0 k0", "32"},
    {20, "LeftBankToLevel", 1, "LevelToRightBank turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {21, "RightBankToLevel", 1, "LevelToLeftBank turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {22, "LeftCurveBanked", 7, "0x7CD8-0x7CFF", "-", "-", "metal 0 seg 4,5,6,7,8", "0 k0", "32"},
    {23, "RightCurveBanked", 7, "LeftCurveBanked turned by 3, tiles 6,4,5,3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {24, "LeftBankToSlopeUp", 1, "0x7C98-0x7C9F", "-", "-", "metal 0 seg 4", "0 k0, 0 k2", "48"},
    {25, "RightBankToSlopeUp", 1, "0x7CA0-0x7CA7", "-", "-", "metal 0 seg 4", "0 k0, 0 k2", "48"},
    {26, "SlopeUpToLeftBank", 1, "0x7C88-0x7C8F", "-", "-", "metal 0 seg 4", "+8 k0, -8 k0", "40"},
    {27, "SlopeUpToRightBank", 1, "0x7C90-0x7C97", "-", "-", "metal 0 seg 4", "+8 k0, -8 k0", "40"},
    {28, "LeftBankToSlopeDown", 1, "SlopeUpToRightBank turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {29, "RightBankToSlopeDown", 1, "SlopeUpToLeftBank turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {30, "SlopeDownToLeftBank", 1, "RightBankToSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {31, "SlopeDownToRightBank", 1, "LeftBankToSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {32, "LeftBank", 1, "0x7CA8-0x7CAF", "-", "-", "metal 0 seg 4", "0 k0", "32"},
    {33, "RightBank", 1, "LeftBank turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {38, "SBendLeft", 4, "0x7D30-0x7D37, 0x7D40-0x7D47", "-", "-", "metal 0 seg 4,5,6", "0 k0", "32"},
    {39, "SBendRight", 4, "0x7D38-0x7D3F, 0x7D48-0x7D4F", "-", "-", "metal 0 seg 4,7,8", "0 k0", "32"},
    {42, "LeftCurveSmall", 4, "0x7D00-0x7D17", "-", "-", "metal 0 seg 4", "0 k0", "32"},
    {43, "RightCurveSmall", 4, "LeftCurveSmall turned by 3, tiles 3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {44, "LeftCurveSmallBanked", 4, "0x7D18-0x7D2F", "-", "-", "metal 0 seg 4", "0 k0", "32"},
    {45, "RightCurveSmallBanked", 4, "LeftCurveSmallBanked turned by 3, tiles 3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {87, "HelixUpSmallLeft", 8, "0x7D68-0x7D7F", "-", "-", "metal 0 seg 4", "+8 k0, 0 k0", "32"},
    {88, "HelixUpSmallRight", 8, "0x7D50-0x7D67", "-", "-", "metal 0 seg 4", "+8 k0, 0 k0", "32"},
    {89, "HelixDownSmallLeft", 8, "HelixUpSmallRight turned by 0, tiles 7,5,6,4,3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {90, "HelixDownSmallRight", 8, "HelixUpSmallLeft turned by 0, tiles 7,5,6,4,3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {91, "HelixUpLargeLeft", 14, "0x7DA8-0x7DCF", "-", "-", "metal 0 seg 4,5,6,7,8", "+8 k0, 0 k0", "32"},
    {92, "HelixUpLargeRight", 14, "0x7D80-0x7DA7", "-", "-", "metal 0 seg 4,5,6,7,8", "+8 k0, 0 k0", "32"},
    {93, "HelixDownLargeLeft", 14, "HelixUpLargeRight turned by 0, tiles 13,11,12,10,8,9,7,6,4,5,3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {94, "HelixDownLargeRight", 14, "HelixUpLargeLeft turned by 0, tiles 13,11,12,10,8,9,7,6,4,5,3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
};
// The count comes from the array size, so adding or removing a row keeps it right. It counts rows,
// not piece numbers, which is why the paint table below has its own size.
const int BobsledCoasterRowCount = sizeof BobsledCoasterRows / sizeof BobsledCoasterRows[0];

namespace {
// A trough on columns, each track tile with its front wall.
constexpr TrackGenStyle StyleBobsled{.frame = TrackGenFrameSteel, .platformZ = 5, .trackHeight = 2, .trough = true};
// Holds what TrackGenBuild writes for this ride. It lives for the whole program, so the paint
// table can point into it.
TrackGenStore<2048, 384, 704> gBobsled;
}  // namespace

// The table points at the store's pieces from the start, but nothing fills them until
// BobsledCoasterPaintBuild runs. 95 is one past piece 94, the highest number in the rows, so every
// piece number indexes the table directly.
const TrackPaintElementTable BobsledCoasterPaintTable = {gBobsled.pool.pieces, 95};
// Turns every row into paint steps in the steel trough style. This must run before
// BobsledCoasterPaintTable is read.
void BobsledCoasterPaintBuild() { TrackGenBuild(gBobsled, StyleBobsled, BobsledCoasterRows, BobsledCoasterRowCount); }
