// The suspended single rail coaster's pieces as committed rows: images, lift
// amounts, other images, supports, tunnels and clearances. Drawn by the steel
// frame in its hanging style, the rail lower than the suspended coaster's.
#include "trackdraw/TrackGen.h"

// These are fewer pieces than the mini coaster's: there are no steep slopes and no sloped curves,
// so derived rows name only SlopeUp, SlopeUpToLevel, LevelToSlopeUp, LeftCurve and LeftCurveSmall.
// The slopes put supports on segments 6,7 and 5,8 where level track uses 4. Clearances are 16
// above the mini coaster's, for example 48 against 32 on level track, except on the stations and
// the small curve, which stay at 32.
const TrackPaintRowText SuspendedSingleRailCoasterRows[] = {
    {0, "Level", 1, "0x7AFD-0x7AFE", "+50", "-", "metal 1 seg 4; metal 2 seg 4", "0 k0", "48"},
    {1, "StationFront", 1, "0x7B2F-0x7B30", "-", "S 0x9192-0x9193, 0x91A8-0x91A9, 0x91AC-0x91AD, 0x91B0-0x91B1, 0x91B4-0x91B5, 0x91BA-0x91BB; 0x20000000 0x91CE-0x91CF", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {2, "StationRear", 1, "0x7B2F-0x7B30", "-", "S 0x9192-0x9193, 0x9198-0x9199, 0x919E-0x919F, 0x91B0-0x91B3, 0x91BA-0x91BB; 0x20000000 0x91CE-0x91CF", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {3, "StationMiddle", 1, "0x7B2F-0x7B30", "-", "S 0x9192-0x9193, 0x91B0-0x91B1, 0x91BA-0x91BB; 0x20000000 0x91CE-0x91CF", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {4, "SlopeUp", 1, "0x7AFF, 0x7B01, 0x7B05-0x7B06", "+50", "-", "metal 1 seg 6,7; metal 2 seg 5,8", "+8 k2, -8 k1", "72"},
    {6, "LevelToSlopeUp", 1, "0x7B00, 0x7B02, 0x7B07-0x7B08", "+50", "-", "metal 1 seg 6,7; metal 2 seg 5,8", "0 k0, 0 k2", "64"},
    {9, "SlopeUpToLevel", 1, "0x7B03-0x7B04, 0x7B09-0x7B0A", "+50", "-", "metal 1 seg 6,7; metal 2 seg 5,8", "+8 k0, -8 k0", "56"},
    {10, "SlopeDown", 1, "SlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {12, "LevelToSlopeDown", 1, "SlopeUpToLevel turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {15, "SlopeDownToLevel", 1, "LevelToSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {16, "LeftCurve", 7, "0x7B0B-0x7B1E", "-", "-", "metal 1 seg 4; metal 2 seg 4", "0 k0", "48"},
    {17, "RightCurve", 7, "LeftCurve turned by 3, tiles 6,4,5,3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {38, "SBendLeft", 4, "0x7B23-0x7B2A", "-", "-", "metal 1 seg 4,5; metal 2 seg 4,6", "0 k0", "48"},
    {39, "SBendRight", 4, "0x7B1F-0x7B22, 0x7B2B-0x7B2E", "-", "-", "metal 1 seg 4,8; metal 2 seg 4,7", "0 k0", "48"},
    {42, "LeftCurveSmall", 4, "0x7B3D-0x7B48", "-", "-", "metal 1 seg 4; metal 2 seg 4", "0 k0", "32"},
    {43, "RightCurveSmall", 4, "LeftCurveSmall turned by 3, tiles 3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
};
// Counted from the array, so it follows any added row. A row numbered above 43 would also need the
// table length below raised.
const int SuspendedSingleRailCoasterRowCount =
    sizeof SuspendedSingleRailCoasterRows / sizeof SuspendedSingleRailCoasterRows[0];

namespace {
// The rail at z + 24, its columns up to z + 30.
constexpr TrackGenStyle StyleSuspendedSingleRail{
    .frame = TrackGenFrameSteel, .hanging = true, .platformZ = 6, .levelAsParent = true, .trackHeight = 1,
    .hangingTrackZ = 24, .hangingColumnTop = 30};
// Sized for this short row list, well below the mini coaster's 2304, 640 and 896.
TrackGenStore<768, 128, 160> gSuspendedSingleRail;
}  // namespace

// The length is 44 rather than TrackPaintPieceCount: the highest piece number among the rows is
// 43, so entries 0 to 43 cover every row.
const TrackPaintElementTable SuspendedSingleRailCoasterPaintTable = {gSuspendedSingleRail.pool.pieces, 44};
// Builds the hanging style's routines into the store that the table above reads, and must run
// before that table is used.
void SuspendedSingleRailCoasterPaintBuild() {
    TrackGenBuild(gSuspendedSingleRail, StyleSuspendedSingleRail, SuspendedSingleRailCoasterRows,
                  SuspendedSingleRailCoasterRowCount);
}
