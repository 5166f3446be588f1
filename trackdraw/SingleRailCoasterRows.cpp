// The single rail coaster's and the car ride's pieces as committed rows:
// images, lift amounts, other images, supports, tunnels and clearances. Both
// are drawn by the steel frame: a narrow track on single columns.
#include "trackdraw/TrackGen.h"

// Each row gives the element id, name and tile count. A text like "SlopeUp turned by 2" copies
// another row rotated, leaving the remaining fields null. "tiles 6,4,5,3,1,2,0" also gives the
// order in which the copied row's tiles are reused. Ids skip numbers, so the table length follows
// the highest id and not the row count.
const TrackPaintRowText SingleRailCoasterRows[] = {
    {0, "Level", 1, "0x7BB7-0x7BB8", "+2", "-", "metal 4 seg 4; metal 5 seg 4", "0 k0", "32"},
    {1, "StationFront", 1, "0x7BB9-0x7BBA", "-", "S 0x9192-0x9193, 0x919A-0x919B, 0x91A8-0x91AD; 0x20000000 0x91CC-0x91CD", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {2, "StationRear", 1, "0x7BB9-0x7BBA", "-", "S 0x9192-0x9193, 0x9198-0x919F; 0x20000000 0x91CC-0x91CD", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {3, "StationMiddle", 1, "0x7BB9-0x7BBA", "-", "S 0x9192-0x9193, 0x919A-0x919B; 0x20000000 0x91CC-0x91CD", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {4, "SlopeUp", 1, "0x7BBB, 0x7BBD, 0x7BC1-0x7BC2", "+12", "-", "metal 4 seg 4; metal 5 seg 4", "+8 k2, -8 k1", "56"},
    {6, "LevelToSlopeUp", 1, "0x7BBC, 0x7BBE, 0x7BC3-0x7BC4", "+12", "-", "metal 4 seg 4; metal 5 seg 4", "0 k0, 0 k2", "48"},
    {9, "SlopeUpToLevel", 1, "0x7BBF-0x7BC0, 0x7BC5-0x7BC6", "+12", "-", "metal 4 seg 4; metal 5 seg 4", "+8 k0, -8 k0", "40"},
    {10, "SlopeDown", 1, "SlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {12, "LevelToSlopeDown", 1, "SlopeUpToLevel turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {15, "SlopeDownToLevel", 1, "LevelToSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {16, "LeftCurve", 7, "0x7BEF-0x7C02", "-", "-", "metal 4 seg 4,5,8; metal 5 seg 4,6,7", "0 k0", "32"},
    {17, "RightCurve", 7, "LeftCurve turned by 3, tiles 6,4,5,3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {38, "SBendLeft", 4, "0x7BD7-0x7BDE", "-", "-", "metal 4 seg 4,5; metal 5 seg 4,6", "0 k0", "32"},
    {39, "SBendRight", 4, "0x7BD3-0x7BD6, 0x7BDF-0x7BE2", "-", "-", "metal 4 seg 4,8; metal 5 seg 4,7", "0 k0", "32"},
    {42, "LeftCurveSmall", 4, "0x7BE3-0x7BEE", "-", "-", "metal 4 seg 4; metal 5 seg 4", "0 k0", "32"},
    {43, "RightCurveSmall", 4, "LeftCurveSmall turned by 3, tiles 3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
};
// The count follows the array, 16 rows here, so adding a row needs no other change here.
const int SingleRailCoasterRowCount = sizeof SingleRailCoasterRows / sizeof SingleRailCoasterRows[0];

// The same ids as the single rail rows up to 43, with one support column, no lift amount and
// one-colour images. It adds the very small curves 50 and 51.
const TrackPaintRowText CarRideRows[] = {
    {0, "Level", 1, "0x7C03-0x7C04", "-", "-", "metal 3 seg 4", "0 k0", "32"},
    {1, "StationFront", 1, "0x7C03-0x7C04", "-", "S 0x9192-0x9193, 0x919A-0x919B, 0x91A8-0x91AD; 0x20000000 0x91CC-0x91CD", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {2, "StationRear", 1, "0x7C03-0x7C04", "-", "S 0x9192-0x9193, 0x9198-0x919F; 0x20000000 0x91CC-0x91CD", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {3, "StationMiddle", 1, "0x7C03-0x7C04", "-", "S 0x9192-0x9193, 0x919A-0x919B; 0x20000000 0x91CC-0x91CD", "metal 3 seg 5,6,7,8", "0 k6", "32"},
    {4, "SlopeUp", 1, "0x7C05, 0x7C07, 0x7C0B-0x7C0C", "-", "-", "metal 3 seg 4", "+8 k2, -8 k1", "56"},
    {6, "LevelToSlopeUp", 1, "0x7C06, 0x7C08, 0x7C0D-0x7C0E", "-", "-", "metal 3 seg 4", "0 k0, 0 k2", "48"},
    {9, "SlopeUpToLevel", 1, "0x7C09-0x7C0A, 0x7C0F-0x7C10", "-", "-", "metal 3 seg 4", "+8 k0, -8 k0", "40"},
    {10, "SlopeDown", 1, "SlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {12, "LevelToSlopeDown", 1, "SlopeUpToLevel turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {15, "SlopeDownToLevel", 1, "LevelToSlopeUp turned by 2", nullptr, nullptr, nullptr, nullptr, nullptr},
    {42, "LeftCurveSmall", 4, "0x7C15-0x7C20", "-", "-", "metal 3 seg 4", "0 k0", "32"},
    {43, "RightCurveSmall", 4, "LeftCurveSmall turned by 3, tiles 3,1,2,0", nullptr, nullptr, nullptr, nullptr, nullptr},
    {50, "LeftCurveVerySmall", 1, "0x7C11-0x7C14", "-", "-", "metal 3 seg 4", "0 k0", "32"},
    {51, "RightCurveVerySmall", 1, "LeftCurveVerySmall turned by 3", nullptr, nullptr, nullptr, nullptr, nullptr},
};
// 14 rows.
const int CarRideRowCount = sizeof CarRideRows / sizeof CarRideRows[0];

namespace {
// The station track hung on its floor, level track a plain parent, the curve
// following the rail tile by tile.
constexpr TrackGenStyle StyleSingleRail{.frame = TrackGenFrameSteel, .platformZ = 5, .floorUnderTrack = true,
                                        .levelAsParent = true, .narrowCurves = true};
// The same with one-colour track, flat on the ground.
constexpr TrackGenStyle StyleCarRide{
    .frame = TrackGenFrameSteel, .platformZ = 5, .floorUnderTrack = true, .oneColourTrack = true,
    .levelAsParent = true, .trackHeight = 1};
// The store whose pieces the single rail table points at; TrackGenBuild fills it from the rows.
TrackGenStore<640, 128, 160> gSingleRail;
TrackGenStore<384, 32, 48> gCarRide;
}  // namespace

// 44 entries cover ids 0 to 43, the highest id in SingleRailCoasterRows; a row with a higher id
// needs this length raised.
const TrackPaintElementTable SingleRailCoasterPaintTable = {gSingleRail.pool.pieces, 44};
void SingleRailCoasterPaintBuild() {
    // Fills gSingleRail from the rows in the steel style, giving SingleRailCoasterPaintTable its
    // pieces.
    TrackGenBuild(gSingleRail, StyleSingleRail, SingleRailCoasterRows, SingleRailCoasterRowCount);
}
// 52 entries cover ids up to 51, the very small right curve, the highest id in CarRideRows.
const TrackPaintElementTable CarRidePaintTable = {gCarRide.pool.pieces, 52};
// Fills gCarRide, giving CarRidePaintTable its pieces, with the same row form and one-colour,
// ground-level style.
void CarRidePaintBuild() { TrackGenBuild(gCarRide, StyleCarRide, CarRideRows, CarRideRowCount); }
