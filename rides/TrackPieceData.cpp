// Per-piece data of every track element type, for direction 0: the tile blocks,
// the joints, the flags, entrance sides, prices, names and height marks.
#include "rides/TrackPieceData.h"

namespace {
// Closing block of every sequence in this file. TrackPieceTileCount walks a sequence until it
// meets a first value of 0xFF, so each array must end with End or the walk runs past it. For the
// same reason no real tile may carry index 0xFF. End's other values are zero and are never counted
// as a tile.
constexpr TrackBlock End{0xFF, 0, 0, 0, 0, 0, 0};
// Each block holds its tile index, then that tile's x and y offset from the piece's origin in
// units of 32 per tile (as in TrackDirectionOffset), then four more values. Blocks are stored in
// index order from 0. The first block of every sequence here has x and y 0, so tile 0 is the
// origin tile. This level piece is a single tile, so TrackPieceTileCount gives 1.
const TrackBlock SeqLevel[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// The three station pieces hold exactly the level piece's block. What tells them apart is kept in
// the other tables, such as the tile flags 0x1a that all three share and the first connection
// value 2 that only the front has.
const TrackBlock SeqStationFront[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// The rear and middle pieces are one tile like the front, so TrackElementValid, comparing with
// TrackPieceTileCount, accepts only tile 0 for any station element.
const TrackBlock SeqStationRear[] = {{0, 0, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqStationMiddle[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// The sixth value 15 is returned as 15 by TrackRotateQuarters for every d, because turning all
// four low bits gives all four back. A full-tile block is therefore unchanged when the piece is
// turned. The fifth value of a plain slope is 24.
const TrackBlock SeqSlopeUp[] = {{0, 0, 0, 0, 24, 15, 0}, End};
// Steep slopes carry 72 in the fifth value, three times the plain slope's 24. The rows below show
// the pattern: transitions between the two grades use 40, and transitions from level use 16.
const TrackBlock SeqSteepSlopeUp[] = {{0, 0, 0, 0, 72, 15, 0}, End};
// LevelToSlopeUp and SlopeUpToLevel have identical blocks and identical geometry rows (8 in the
// fourth value). Which end is sloped shows only in their connection rows: LevelToSlopeUp puts the
// up code 2 in the fourth connection value, SlopeUpToLevel in the fifth.
const TrackBlock SeqLevelToSlopeUp[] = {{0, 0, 0, 0, 16, 15, 0}, End};
// The two grade transitions share one block (fifth value 40). Their connection rows swap the
// codes: SlopeUpToSteepSlopeUp holds 4 then 2 in the fourth and fifth values,
// SteepSlopeUpToSlopeUp 2 then 4.
const TrackBlock SeqSlopeUpToSteepSlopeUp[] = {{0, 0, 0, 0, 40, 15, 0}, End};
const TrackBlock SeqSteepSlopeUpToSlopeUp[] = {{0, 0, 0, 0, 40, 15, 0}, End};
// Both level transitions rise 8 in the geometry table's fourth value, half of TrackHeightStep. A
// full SlopeUp rises 16, so a plain slope entered and left through these transitions starts and
// ends on whole steps.
const TrackBlock SeqSlopeUpToLevel[] = {{0, 0, 0, 0, 16, 15, 0}, End};
// Down slopes repeat the up slopes' block values one for one (24 here). The fall is written
// instead in TrackElementGeometryTable: SlopeDown has 16 in its third value and 0 in the fourth,
// the reverse of SlopeUp.
const TrackBlock SeqSlopeDown[] = {{0, 0, 0, 0, 24, 15, 0}, End};
// Same 72 as SteepSlopeUp. Its geometry row puts 64, four steps of TrackHeightStep, in the third
// value rather than the fourth.
const TrackBlock SeqSteepSlopeDown[] = {{0, 0, 0, 0, 72, 15, 0}, End};
// Down grades use connection codes 6 (slope) and 8 (steep), against 2 and 4 going up.
// LevelToSlopeDown puts 6 in the fourth connection value, just as LevelToSlopeUp puts 2 there.
const TrackBlock SeqLevelToSlopeDown[] = {{0, 0, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqSlopeDownToSteepSlopeDown[] = {{0, 0, 0, 0, 40, 15, 0}, End};
const TrackBlock SeqSteepSlopeDownToSlopeDown[] = {{0, 0, 0, 0, 40, 15, 0}, End};
// The geometry row of SlopeDownToLevel has 8 in the third value, the mirror of SlopeUpToLevel's 8
// in the fourth.
const TrackBlock SeqSlopeDownToLevel[] = {{0, 0, 0, 0, 16, 15, 0}, End};
// Seven tiles over a 3-by-3 area, ending at -64,-64. That offset equals the end offset in this
// piece's geometry row, whose second value is 3. Tiles 1 and 4 are the only tiles with 1 in the
// last value, and they have sixth value 8. Tiles 2 and 5 have 7, and tile 3 has 13. Turned to
// direction 1 by TrackRotate, tile 1's offset 0,-32 becomes {y,-x} = -32,0.
const TrackBlock SeqLeftCurve[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, -32, 0, 0, 8, 1}, {2, -32, 0, 0, 0, 7, 0}, {3, -32, -32, 0, 0, 13, 0}, {4, -32, -64, 0, 0, 8, 1}, {5, -64, -32, 0, 0, 7, 0}, {6, -64, -64, 0, 0, 15, 0}, End};
// Mirrors the left curve: every y offset changes sign, and the sixth values 8, 7 and 13 become 4,
// 11 and 14. Its geometry row ends at -64,64 with second value 1 in place of 3.
const TrackBlock SeqRightCurve[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 11, 0}, {3, -32, 32, 0, 0, 14, 0}, {4, -32, 64, 0, 0, 4, 1}, {5, -64, 32, 0, 0, 11, 0}, {6, -64, 64, 0, 0, 15, 0}, End};
// The four bank transitions are single full tiles with no height change. Their connection rows put
// the bank code (2 left, 4 right) in the sixth value when going into the bank and in the seventh
// when leaving it.
const TrackBlock SeqLevelToLeftBank[] = {{0, 0, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqLevelToRightBank[] = {{0, 0, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqLeftBankToLevel[] = {{0, 0, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqRightBankToLevel[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// Banked curves repeat the plain curves' blocks value for value. Only their connection rows (which
// add bank codes 2 or 4), flags and prices differ from the plain curves'.
const TrackBlock SeqLeftCurveBanked[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, -32, 0, 0, 8, 1}, {2, -32, 0, 0, 0, 7, 0}, {3, -32, -32, 0, 0, 13, 0}, {4, -32, -64, 0, 0, 8, 1}, {5, -64, -32, 0, 0, 7, 0}, {6, -64, -64, 0, 0, 15, 0}, End};
const TrackBlock SeqRightCurveBanked[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 11, 0}, {3, -32, 32, 0, 0, 14, 0}, {4, -32, 64, 0, 0, 4, 1}, {5, -64, 32, 0, 0, 11, 0}, {6, -64, 64, 0, 0, 15, 0}, End};
// Bank-to-slope pieces have the 16 of the level-to-slope transitions. LeftBankToSlopeUp pairs
// slope code 2 in the fourth connection value with bank code 2 in the seventh, and its geometry
// rises 8.
const TrackBlock SeqLeftBankToSlopeUp[] = {{0, 0, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqRightBankToSlopeUp[] = {{0, 0, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqSlopeUpToLeftBank[] = {{0, 0, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqSlopeUpToRightBank[] = {{0, 0, 0, 0, 16, 15, 0}, End};
// The down versions keep the same block. Their connection rows use 6 for the slope, and their
// geometry puts the 8 in the third value.
const TrackBlock SeqLeftBankToSlopeDown[] = {{0, 0, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqRightBankToSlopeDown[] = {{0, 0, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqSlopeDownToLeftBank[] = {{0, 0, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqSlopeDownToRightBank[] = {{0, 0, 0, 0, 16, 15, 0}, End};
// Level single tiles. The connection row puts the bank code in both the sixth and the seventh
// value, since the piece is banked at both ends.
const TrackBlock SeqLeftBank[] = {{0, 0, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqRightBank[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// Same x, y and sixth values as SeqLeftCurve. The fourth value climbs 8 per tile, from 0 at tile 0
// to 48 at tile 6, and the fifth value goes from 17 to 24. The geometry row gives a rise of 64,
// four steps of TrackHeightStep.
const TrackBlock SeqLeftCurveSlopeUp[] = {{0, 0, 0, 0, 17, 15, 0}, {1, 0, -32, 8, 18, 8, 1}, {2, -32, 0, 16, 19, 7, 0}, {3, -32, -32, 24, 20, 13, 0}, {4, -32, -64, 32, 21, 8, 1}, {5, -64, -32, 40, 22, 7, 0}, {6, -64, -64, 48, 24, 15, 0}, End};
// Mirror of the left up curve: y offsets change sign, and the sixth values become 4, 11 and 14.
const TrackBlock SeqRightCurveSlopeUp[] = {{0, 0, 0, 0, 17, 15, 0}, {1, 0, 32, 8, 18, 4, 1}, {2, -32, 0, 16, 19, 11, 0}, {3, -32, 32, 24, 20, 14, 0}, {4, -32, 64, 32, 21, 4, 1}, {5, -64, 32, 40, 22, 11, 0}, {6, -64, 64, 48, 24, 15, 0}, End};
// The fourth value reaches -48 at the last tile while the fifth runs from 24 down to 17, the
// reverse of the up curve. The geometry row has 16 in the third value and -48 in the fourth.
const TrackBlock SeqLeftCurveSlopeDown[] = {{0, 0, 0, 0, 24, 15, 0}, {1, 0, -32, -16, 21, 8, 1}, {2, -32, 0, -8, 22, 7, 0}, {3, -32, -32, -24, 20, 13, 0}, {4, -32, -64, -40, 18, 8, 1}, {5, -64, -32, -32, 19, 7, 0}, {6, -64, -64, -48, 17, 15, 0}, End};
const TrackBlock SeqRightCurveSlopeDown[] = {{0, 0, 0, 0, 24, 15, 0}, {1, 0, 32, -16, 21, 4, 1}, {2, -32, 0, -8, 22, 11, 0}, {3, -32, 32, -24, 20, 14, 0}, {4, -32, 64, -40, 18, 4, 1}, {5, -64, 32, -32, 19, 11, 0}, {6, -64, 64, -48, 17, 15, 0}, End};
// Four tiles: one step along -x, a sideways step to y -32, then one more along x, ending at
// -64,-32. That offset is also the end offset in the geometry row, whose second value 0 means no
// change of direction. Tiles 1 and 2 carry the 7 and 13 seen on the left curve.
const TrackBlock SeqSBendLeft[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -32, 0, 0, 0, 7, 0}, {2, -32, -32, 0, 0, 13, 0}, {3, -64, -32, 0, 0, 15, 0}, End};
// Mirror of SBendLeft, with y 32 and sixth values 11 and 14. The geometry row ends at -64,32.
const TrackBlock SeqSBendRight[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -32, 0, 0, 0, 11, 0}, {2, -32, 32, 0, 0, 14, 0}, {3, -64, 32, 0, 0, 15, 0}, End};
// Ten tiles. Tiles 0 to 4 go out along x to -96 and back to -64 while the fourth value climbs to
// 120. Tiles 5 to 9 come back down one tile over, at y -32, ending at 0,-32. The geometry row has
// that end offset with second value 2, so the piece ends one tile to the side of its start.
const TrackBlock SeqVerticalLoopLeft[] = {{0, 0, 0, 0, 16, 15, 0}, {1, -32, 0, 16, 24, 15, 0}, {2, -64, 0, 32, 40, 15, 0}, {3, -96, 0, 72, 48, 15, 0}, {4, -64, 0, 120, 16, 15, 0}, {5, -64, -32, 120, 16, 15, 0}, {6, -96, -32, 72, 48, 15, 0}, {7, -64, -32, 32, 40, 15, 0}, {8, -32, -32, 16, 24, 15, 0}, {9, 0, -32, 0, 16, 15, 0}, End};
// Same as the left loop with every y offset +32 instead of -32. The geometry row ends at 0,32.
const TrackBlock SeqVerticalLoopRight[] = {{0, 0, 0, 0, 16, 15, 0}, {1, -32, 0, 16, 24, 15, 0}, {2, -64, 0, 32, 40, 15, 0}, {3, -96, 0, 72, 48, 15, 0}, {4, -64, 0, 120, 16, 15, 0}, {5, -64, 32, 120, 16, 15, 0}, {6, -96, 32, 72, 48, 15, 0}, {7, -64, 32, 32, 40, 15, 0}, {8, -32, 32, 16, 24, 15, 0}, {9, 0, 32, 0, 16, 15, 0}, End};
// Four tiles ending at -32,-32. Tile 3 is a full tile (15) here, where the larger curve's tile 3
// has 13.
const TrackBlock SeqLeftCurveSmall[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, -32, 0, 0, 8, 1}, {2, -32, 0, 0, 0, 7, 0}, {3, -32, -32, 0, 0, 15, 0}, End};
const TrackBlock SeqRightCurveSmall[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 11, 0}, {3, -32, 32, 0, 0, 15, 0}, End};
const TrackBlock SeqLeftCurveSmallBanked[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, -32, 0, 0, 8, 1}, {2, -32, 0, 0, 0, 7, 0}, {3, -32, -32, 0, 0, 15, 0}, End};
const TrackBlock SeqRightCurveSmallBanked[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 11, 0}, {3, -32, 32, 0, 0, 15, 0}, End};
// The fourth value goes 0, 8, 16, 24 over the four tiles, with fifth value 16 on each. The
// geometry row gives a rise of 32.
const TrackBlock SeqLeftCurveSmallSlopeUp[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, -32, 8, 16, 8, 1}, {2, -32, 0, 16, 16, 7, 0}, {3, -32, -32, 24, 16, 15, 0}, End};
const TrackBlock SeqRightCurveSmallSlopeUp[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, 32, 8, 16, 4, 1}, {2, -32, 0, 16, 16, 11, 0}, {3, -32, 32, 24, 16, 15, 0}, End};
// The fourth value ends at -24 on tile 3. The geometry row has 8 in the third value and -24 in the
// fourth.
const TrackBlock SeqLeftCurveSmallSlopeDown[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, -32, -16, 16, 8, 1}, {2, -32, 0, -8, 16, 7, 0}, {3, -32, -32, -24, 16, 15, 0}, End};
const TrackBlock SeqRightCurveSmallSlopeDown[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, 32, -16, 16, 4, 1}, {2, -32, 0, -8, 16, 11, 0}, {3, -32, 32, -24, 16, 15, 0}, End};
// One tile although the piece turns: its geometry row has second value 3 and end offset 0,0.
const TrackBlock SeqLeftCurveVerySmall[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// The right version differs from the left only in its geometry second value (1) and connection
// code (6 against 5).
const TrackBlock SeqRightCurveVerySmall[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// Three tiles in a straight row along -x at the same z, ending at -64,0 as the geometry row says.
// Up and down twists hold the same blocks. In their connection rows the 15 sits in the sixth value
// going up and in the seventh going down.
const TrackBlock SeqInLineTwistLeftUp[] = {{0, 0, 0, 0, 16, 15, 0}, {1, -32, 0, 0, 16, 15, 0}, {2, -64, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqInLineTwistRightUp[] = {{0, 0, 0, 0, 16, 15, 0}, {1, -32, 0, 0, 16, 15, 0}, {2, -64, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqInLineTwistLeftDown[] = {{0, 0, 0, 0, 16, 15, 0}, {1, -32, 0, 0, 16, 15, 0}, {2, -64, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqInLineTwistRightDown[] = {{0, 0, 0, 0, 16, 15, 0}, {1, -32, 0, 0, 16, 15, 0}, {2, -64, 0, 0, 16, 15, 0}, End};
// Goes out to -64 and back to -32 while the fourth value climbs to 120. The geometry row ends at
// -32,0 with second value 2 and 152 in its fourth value.
const TrackBlock SeqHalfLoopUp[] = {{0, 0, 0, 0, 16, 15, 0}, {1, -32, 0, 16, 24, 15, 0}, {2, -64, 0, 32, 88, 15, 0}, {3, -32, 0, 120, 40, 15, 0}, End};
// The fourth value falls through -88 and -104 to -120 while x moves from -32 back to +32, one tile
// behind the origin. The geometry row has end offset 32,0, third value 32 and fourth -120.
const TrackBlock SeqHalfLoopDown[] = {{0, 0, 0, 0, 40, 15, 0}, {1, -32, 0, -88, 88, 15, 0}, {2, 0, 0, -104, 24, 15, 0}, {3, 32, 0, -120, 16, 15, 0}, End};
// Three tiles that turn onto y -32 by the last one, ending at -32,-32 like the small left curve.
// The fourth value climbs 8, then 24. The geometry row has second value 3 and a rise of 32.
const TrackBlock SeqHalfCorkscrewLeftUp[] = {{0, 0, 0, 0, 16, 15, 0}, {1, -32, 0, 8, 40, 15, 0}, {2, -32, -32, 24, 40, 15, 0}, End};
// Mirror of the left half corkscrew, ending at -32,32 with geometry second value 1.
const TrackBlock SeqHalfCorkscrewRightUp[] = {{0, 0, 0, 0, 16, 15, 0}, {1, -32, 0, 8, 40, 15, 0}, {2, -32, 32, 24, 40, 15, 0}, End};
// The fourth value falls to -16 and then -24. The geometry row has 8 in the third value and -24 in
// the fourth, like the small down curve.
const TrackBlock SeqHalfCorkscrewLeftDown[] = {{0, 0, 0, 0, 40, 15, 0}, {1, -32, 0, -16, 40, 15, 0}, {2, -32, -32, -24, 16, 15, 0}, End};
const TrackBlock SeqHalfCorkscrewRightDown[] = {{0, 0, 0, 0, 40, 15, 0}, {1, -32, 0, -16, 40, 15, 0}, {2, -32, 32, -24, 16, 15, 0}, End};
// A single tile with fifth value 32. The geometry rise of 24 is one and a half TrackHeightSteps,
// so the piece after it starts 8 above a whole step.
const TrackBlock SeqLevelToSteepSlopeUp[] = {{0, 0, 0, 0, 32, 15, 0}, End};
const TrackBlock SeqSteepSlopeUpToLevel[] = {{0, 0, 0, 0, 32, 15, 0}, End};
// The down version puts the same 24 in the geometry third value.
const TrackBlock SeqLevelToSteepSlopeDown[] = {{0, 0, 0, 0, 32, 15, 0}, End};
const TrackBlock SeqSteepSlopeDownToLevel[] = {{0, 0, 0, 0, 32, 15, 0}, End};
// Nine tiles of a 3-by-3 square centred on the origin (offsets -32 to 32 each way). The origin is
// listed first and its neighbour at 32,0 last. These blocks, the tile flags row, the price
// (0x90000) and the height mark word (0xca) are the same as BaseSize3x3's.
const TrackBlock SeqTowerBase[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -32, -32, 0, 0, 15, 0}, {2, -32, 0, 0, 0, 15, 0}, {3, -32, 32, 0, 0, 15, 0}, {4, 0, -32, 0, 0, 15, 0}, {5, 0, 32, 0, 0, 15, 0}, {6, 32, -32, 0, 0, 15, 0}, {7, 32, 32, 0, 0, 15, 0}, {8, 32, 0, 0, 0, 15, 0}, End};
// A section is the ride type's clearance high, so the next one stands right on
// its top; its second tile, within that height, draws nothing and takes no quarter.
const TrackBlock SeqTowerVerticalSection[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, 0, 16, 0, 0, 1}, End};
// Enclosed pieces copy the matching plain sequences value for value. TrackElementEnclosedVariant
// maps each plain type onto these: TrackLevel (0) to 68, TrackSlopeUp (4) to 69, and so on up to
// SlopeDownToLevel (15) to 80.
const TrackBlock SeqEnclosedLevel[] = {{0, 0, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqEnclosedSlopeUp[] = {{0, 0, 0, 0, 24, 15, 0}, End};
const TrackBlock SeqEnclosedSteepSlopeUp[] = {{0, 0, 0, 0, 72, 15, 0}, End};
const TrackBlock SeqEnclosedLevelToSlopeUp[] = {{0, 0, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqEnclosedSlopeUpToSteepSlopeUp[] = {{0, 0, 0, 0, 40, 15, 0}, End};
const TrackBlock SeqEnclosedSteepSlopeUpToSlopeUp[] = {{0, 0, 0, 0, 40, 15, 0}, End};
const TrackBlock SeqEnclosedSlopeUpToLevel[] = {{0, 0, 0, 0, 16, 15, 0}, End};
// The enclosed down slopes, like the plain ones, hold the up slopes' values.
// TrackElementEnclosedVariant maps SlopeDown (10) to 75.
const TrackBlock SeqEnclosedSlopeDown[] = {{0, 0, 0, 0, 24, 15, 0}, End};
const TrackBlock SeqEnclosedSteepSlopeDown[] = {{0, 0, 0, 0, 72, 15, 0}, End};
const TrackBlock SeqEnclosedLevelToSlopeDown[] = {{0, 0, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqEnclosedSlopeDownToSteepSlopeDown[] = {{0, 0, 0, 0, 40, 15, 0}, End};
const TrackBlock SeqEnclosedSteepSlopeDownToSlopeDown[] = {{0, 0, 0, 0, 40, 15, 0}, End};
const TrackBlock SeqEnclosedSlopeDownToLevel[] = {{0, 0, 0, 0, 16, 15, 0}, End};
// Same seven blocks as SeqLeftCurve. TrackElementEnclosedVariant sends LeftCurve (16) here (81)
// and RightCurve (17) to 82.
const TrackBlock SeqEnclosedLeftCurve[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, -32, 0, 0, 8, 1}, {2, -32, 0, 0, 0, 7, 0}, {3, -32, -32, 0, 0, 13, 0}, {4, -32, -64, 0, 0, 8, 1}, {5, -64, -32, 0, 0, 7, 0}, {6, -64, -64, 0, 0, 15, 0}, End};
const TrackBlock SeqEnclosedRightCurve[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 11, 0}, {3, -32, 32, 0, 0, 14, 0}, {4, -32, 64, 0, 0, 4, 1}, {5, -64, 32, 0, 0, 11, 0}, {6, -64, 64, 0, 0, 15, 0}, End};
// Blocks and geometry equal SBendLeft's, and TrackElementEnclosedVariant sends SBendLeft (38) here
// (83). Its connection row, unlike SBendLeft's 13, is all zeros.
const TrackBlock SeqEnclosedSBendLeft[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -32, 0, 0, 0, 7, 0}, {2, -32, -32, 0, 0, 13, 0}, {3, -64, -32, 0, 0, 15, 0}, End};
const TrackBlock SeqEnclosedSBendRight[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -32, 0, 0, 0, 11, 0}, {2, -32, 32, 0, 0, 14, 0}, {3, -64, 32, 0, 0, 15, 0}, End};
// TrackElementEnclosedVariant maps LeftCurveSmall (42) to this type (85) and RightCurveSmall (43)
// to 86. These are the last enclosed entries.
const TrackBlock SeqEnclosedLeftCurveSmall[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, -32, 0, 0, 8, 1}, {2, -32, 0, 0, 0, 7, 0}, {3, -32, -32, 0, 0, 15, 0}, End};
const TrackBlock SeqEnclosedRightCurveSmall[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 11, 0}, {3, -32, 32, 0, 0, 15, 0}, End};
// Eight tiles. Tiles 0 to 3 form a small left curve at z 0, and tiles 4 to 7 make a second small
// turn at z 8 further along -y, ending at 0,-96. The geometry row ends at that offset with second
// value 2 and a rise of 16, one TrackHeightStep.
const TrackBlock SeqHelixUpSmallLeft[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, -32, 0, 16, 8, 1}, {2, -32, 0, 0, 16, 7, 0}, {3, -32, -32, 0, 16, 15, 0}, {4, -32, -64, 8, 16, 15, 0}, {5, 0, -64, 8, 16, 4, 1}, {6, -32, -96, 8, 16, 11, 0}, {7, 0, -96, 8, 16, 15, 0}, End};
// Mirror of the small left helix: the second half uses the left curve's sixth values 8 and 7, and
// the piece ends at 0,96.
const TrackBlock SeqHelixUpSmallRight[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 11, 0}, {3, -32, 32, 0, 16, 15, 0}, {4, -32, 64, 8, 16, 15, 0}, {5, 0, 64, 8, 16, 8, 1}, {6, -32, 96, 8, 16, 7, 0}, {7, 0, 96, 8, 16, 15, 0}, End};
// Same x and y as the up helix, with the second half at z -8. The geometry row has 8 in the third
// value and -8 in the fourth.
const TrackBlock SeqHelixDownSmallLeft[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, -32, 0, 16, 8, 1}, {2, -32, 0, 0, 16, 7, 0}, {3, -32, -32, 0, 16, 15, 0}, {4, -32, -64, -8, 16, 15, 0}, {5, 0, -64, -8, 16, 4, 1}, {6, -32, -96, -8, 16, 11, 0}, {7, 0, -96, -8, 16, 15, 0}, End};
const TrackBlock SeqHelixDownSmallRight[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 11, 0}, {3, -32, 32, 0, 16, 15, 0}, {4, -32, 64, -8, 16, 15, 0}, {5, 0, 64, -8, 16, 8, 1}, {6, -32, 96, -8, 16, 7, 0}, {7, 0, 96, -8, 16, 15, 0}, End};
// Fourteen tiles. Tiles 0 to 6 copy the large left curve at z 0, and tiles 7 to 13 turn again at z
// 8, ending at 0,-160. The second half's sixth values (15, 4, 11, 14, 4, 11, 15) follow the right
// curve's pattern.
const TrackBlock SeqHelixUpLargeLeft[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, -32, 0, 16, 8, 1}, {2, -32, 0, 0, 16, 7, 0}, {3, -32, -32, 0, 16, 13, 0}, {4, -32, -64, 0, 16, 8, 1}, {5, -64, -32, 0, 16, 7, 0}, {6, -64, -64, 0, 16, 15, 0}, {7, -64, -96, 8, 16, 15, 0}, {8, -32, -96, 8, 16, 4, 1}, {9, -64, -128, 8, 16, 11, 0}, {10, -32, -128, 8, 16, 14, 0}, {11, 0, -128, 8, 16, 4, 1}, {12, -32, -160, 8, 16, 11, 0}, {13, 0, -160, 8, 16, 15, 0}, End};
const TrackBlock SeqHelixUpLargeRight[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 11, 0}, {3, -32, 32, 0, 16, 14, 0}, {4, -32, 64, 0, 16, 4, 1}, {5, -64, 32, 0, 16, 11, 0}, {6, -64, 64, 0, 16, 15, 0}, {7, -64, 96, 8, 16, 15, 0}, {8, -32, 96, 8, 16, 8, 1}, {9, -64, 128, 8, 16, 7, 0}, {10, -32, 128, 8, 16, 13, 0}, {11, 0, 128, 8, 16, 8, 1}, {12, -32, 160, 8, 16, 7, 0}, {13, 0, 160, 8, 16, 15, 0}, End};
// The down large helix keeps the up one's x, y and sixth values, with -8 for tiles 7 to 13.
const TrackBlock SeqHelixDownLargeLeft[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, -32, 0, 16, 8, 1}, {2, -32, 0, 0, 16, 7, 0}, {3, -32, -32, 0, 16, 13, 0}, {4, -32, -64, 0, 16, 8, 1}, {5, -64, -32, 0, 16, 7, 0}, {6, -64, -64, 0, 16, 15, 0}, {7, -64, -96, -8, 16, 15, 0}, {8, -32, -96, -8, 16, 4, 1}, {9, -64, -128, -8, 16, 11, 0}, {10, -32, -128, -8, 16, 14, 0}, {11, 0, -128, -8, 16, 4, 1}, {12, -32, -160, -8, 16, 11, 0}, {13, 0, -160, -8, 16, 15, 0}, End};
const TrackBlock SeqHelixDownLargeRight[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 11, 0}, {3, -32, 32, 0, 16, 14, 0}, {4, -32, 64, 0, 16, 4, 1}, {5, -64, 32, 0, 16, 11, 0}, {6, -64, 64, 0, 16, 15, 0}, {7, -64, 96, -8, 16, 15, 0}, {8, -32, 96, -8, 16, 8, 1}, {9, -64, 128, -8, 16, 7, 0}, {10, -32, 128, -8, 16, 13, 0}, {11, 0, 128, -8, 16, 8, 1}, {12, -32, 160, -8, 16, 7, 0}, {13, 0, 160, -8, 16, 15, 0}, End};
// A single tile, although the geometry row turns (second value 3) and rises 64.
const TrackBlock SeqLeftCurveSmallSteepSlopeUp[] = {{0, 0, 0, 0, 72, 15, 0}, End};
const TrackBlock SeqRightCurveSmallSteepSlopeUp[] = {{0, 0, 0, 0, 72, 15, 0}, End};
const TrackBlock SeqLeftCurveSmallSteepSlopeDown[] = {{0, 0, 0, 0, 72, 15, 0}, End};
const TrackBlock SeqRightCurveSmallSteepSlopeDown[] = {{0, 0, 0, 0, 72, 15, 0}, End};
// Brakes and boosters are one full tile each. They differ in their connection rows, with 24 and 25
// as first values.
const TrackBlock SeqBrakes[] = {{0, 0, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqBooster[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// One full tile. The row for this piece has tile flags 0x1f and a wall-side entry of 0.
const TrackBlock SeqMazeTile[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// Same x, y and sixth values as SeqLeftCurve, with fifth value 16 throughout. The fourth value
// steps from 0 to 8 at tile 3, and the geometry row rises 16.
const TrackBlock SeqHelixUpLargeQuarterLeft[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, -32, 0, 16, 8, 1}, {2, -32, 0, 0, 16, 7, 0}, {3, -32, -32, 8, 16, 13, 0}, {4, -32, -64, 8, 16, 8, 1}, {5, -64, -32, 8, 16, 7, 0}, {6, -64, -64, 8, 16, 15, 0}, End};
const TrackBlock SeqHelixUpLargeQuarterRight[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 11, 0}, {3, -32, 32, 8, 16, 14, 0}, {4, -32, 64, 8, 16, 4, 1}, {5, -64, 32, 8, 16, 11, 0}, {6, -64, 64, 8, 16, 15, 0}, End};
// The down quarter drops to -8 at tile 4, one tile later than the up quarter rises.
const TrackBlock SeqHelixDownLargeQuarterLeft[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, -32, 0, 16, 8, 1}, {2, -32, 0, 0, 16, 7, 0}, {3, -32, -32, 0, 16, 13, 0}, {4, -32, -64, -8, 16, 8, 1}, {5, -64, -32, -8, 16, 7, 0}, {6, -64, -64, -8, 16, 15, 0}, End};
const TrackBlock SeqHelixDownLargeQuarterRight[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 11, 0}, {3, -32, 32, 0, 16, 14, 0}, {4, -32, 64, -8, 16, 4, 1}, {5, -64, 32, -8, 16, 11, 0}, {6, -64, 64, -8, 16, 15, 0}, End};
// Identical blocks to SeqHelixUpLargeQuarterLeft. The two types differ in their first connection
// value (23 against 22), flags and price.
const TrackBlock SeqHelixUpLeft[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, -32, 0, 16, 8, 1}, {2, -32, 0, 0, 16, 7, 0}, {3, -32, -32, 8, 16, 13, 0}, {4, -32, -64, 8, 16, 8, 1}, {5, -64, -32, 8, 16, 7, 0}, {6, -64, -64, 8, 16, 15, 0}, End};
const TrackBlock SeqHelixUpRight[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 11, 0}, {3, -32, 32, 8, 16, 14, 0}, {4, -32, 64, 8, 16, 4, 1}, {5, -64, 32, 8, 16, 11, 0}, {6, -64, 64, 8, 16, 15, 0}, End};
// Identical to SeqHelixDownLargeQuarterLeft.
const TrackBlock SeqHelixDownLeft[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, -32, 0, 16, 8, 1}, {2, -32, 0, 0, 16, 7, 0}, {3, -32, -32, 0, 16, 13, 0}, {4, -32, -64, -8, 16, 8, 1}, {5, -64, -32, -8, 16, 7, 0}, {6, -64, -64, -8, 16, 15, 0}, End};
const TrackBlock SeqHelixDownRight[] = {{0, 0, 0, 0, 16, 15, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 11, 0}, {3, -32, 32, 0, 16, 14, 0}, {4, -32, 64, -8, 16, 4, 1}, {5, -64, 32, -8, 16, 11, 0}, {6, -64, 64, -8, 16, 15, 0}, End};
// Four tiles reaching into +x and +y, so the origin is a corner, unlike the centred 3x3 bases.
// Each tile's flags byte sits at the same index in TrackElementTileFlagsTable (0x19, 0x03, 0x0c,
// 0x06).
const TrackBlock SeqBaseSize2x2[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, 32, 0, 0, 15, 0}, {2, 32, 0, 0, 0, 15, 0}, {3, 32, 32, 0, 0, 15, 0}, End};
// Sixteen tiles, listed column by column from 0,0 to 96,96. This is the longest sequence in the
// file, which fits the 16 bytes per type in the tile flag and wall-side tables.
const TrackBlock SeqBaseSize4x4[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, 32, 0, 0, 15, 0}, {2, 0, 64, 0, 0, 15, 0}, {3, 0, 96, 0, 0, 15, 0}, {4, 32, 0, 0, 0, 15, 0}, {5, 32, 32, 0, 0, 15, 0}, {6, 32, 64, 0, 0, 15, 0}, {7, 32, 96, 0, 0, 15, 0}, {8, 64, 0, 0, 0, 15, 0}, {9, 64, 32, 0, 0, 15, 0}, {10, 64, 64, 0, 0, 15, 0}, {11, 64, 96, 0, 0, 15, 0}, {12, 96, 0, 0, 0, 15, 0}, {13, 96, 32, 0, 0, 15, 0}, {14, 96, 64, 0, 0, 15, 0}, {15, 96, 96, 0, 0, 15, 0}, End};
const TrackBlock SeqWaterfalls[] = {{0, 0, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqRapids[] = {{0, 0, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqOnRidePhotoSection[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// Eight tiles in two columns of four. Its tile flags row is the 4x4 row's first four bytes
// followed by its last four.
const TrackBlock SeqBaseSize2x4[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, 32, 0, 0, 15, 0}, {2, 0, 64, 0, 0, 15, 0}, {3, 0, 96, 0, 0, 15, 0}, {4, 32, 0, 0, 0, 15, 0}, {5, 32, 32, 0, 0, 15, 0}, {6, 32, 64, 0, 0, 15, 0}, {7, 32, 96, 0, 0, 15, 0}, End};
// Five tiles along x from -64 to 64 with the origin in the middle. Tile numbers do not follow
// position: tile 1 is at -64 and tile 3 at 32.
const TrackBlock SeqBaseSize5x1[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -64, 0, 0, 0, 15, 0}, {2, -32, 0, 0, 0, 15, 0}, {3, 32, 0, 0, 0, 15, 0}, {4, 64, 0, 0, 0, 15, 0}, End};
// Five tiles in a row along -x with fifth value 16, ending at -128,0 as the geometry row does.
const TrackBlock SeqWaterSplash[] = {{0, 0, 0, 0, 16, 15, 0}, {1, -32, 0, 0, 16, 15, 0}, {2, -64, 0, 0, 16, 15, 0}, {3, -96, 0, 0, 16, 15, 0}, {4, -128, 0, 0, 16, 15, 0}, End};
const TrackBlock SeqStallBase[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// Four tiles from -64 to 32, so the origin is second from the 32 end. BaseSize4x1Wheel uses the
// same offsets.
const TrackBlock SeqBaseSize4x1[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -64, 0, 0, 0, 15, 0}, {2, -32, 0, 0, 0, 15, 0}, {3, 32, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqWhirlpool[] = {{0, 0, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqKioskBase[] = {{0, 0, 0, 0, 0, 15, 0}, End};
const TrackBlock SeqBaseSize4x1Wheel[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -64, 0, 0, 0, 15, 0}, {2, -32, 0, 0, 0, 15, 0}, {3, 32, 0, 0, 0, 15, 0}, End};
// Same blocks as SeqTowerBase.
const TrackBlock SeqBaseSize3x3[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -32, -32, 0, 0, 15, 0}, {2, -32, 0, 0, 0, 15, 0}, {3, -32, 32, 0, 0, 15, 0}, {4, 0, -32, 0, 0, 15, 0}, {5, 0, 32, 0, 0, 15, 0}, {6, 32, -32, 0, 0, 15, 0}, {7, 32, 32, 0, 0, 15, 0}, {8, 32, 0, 0, 0, 15, 0}, End};
// Seven tiles. Tiles 0 to 5 run along -x to -160, with the fifth value growing from 16 to 176 and
// then dropping to 80. Tile 6 sits on tile 5's x and y, 112 higher. The geometry row gives end
// offset -128,0 and a rise of 240 rather than the last tile's offset.
const TrackBlock SeqSlopeUpToVertical[] = {{0, 0, 0, 0, 16, 15, 0}, {1, -32, 0, 0, 32, 15, 0}, {2, -64, 0, 0, 96, 15, 0}, {3, -96, 0, 0, 144, 15, 0}, {4, -128, 0, 0, 176, 15, 0}, {5, -160, 0, 0, 80, 15, 0}, {6, -160, 0, 112, 96, 15, 0}, End};
// Two blocks on the same tile, the second 40 up. The geometry row rises 80, five TrackHeightSteps,
// and has end offset 32,0.
const TrackBlock SeqVerticalTrack[] = {{0, 0, 0, 0, 8, 15, 0}, {1, 0, 0, 40, 8, 15, 0}, End};
// Two blocks on one tile, at z 0 and 32. The geometry row rises 64.
const TrackBlock SeqVerticalRise[] = {{0, 0, 0, 0, 0, 15, 0}, {1, 0, 0, 32, 0, 15, 0}, End};
// VerticalDrop lists the same two z values the other way round, so its tile 0 is the upper one.
// The geometry row puts 64 in the third value.
const TrackBlock SeqVerticalDrop[] = {{0, 0, 0, 32, 0, 15, 0}, {1, 0, 0, 0, 0, 15, 0}, End};
// Two tiles, the second one step along -x and 24 up. The geometry row rises 56.
const TrackBlock SeqSteepSlopeUpToVerticalRise[] = {{0, 0, 0, 0, 32, 15, 0}, {1, -32, 0, 24, 8, 15, 0}, End};
const TrackBlock SeqVerticalDropToSteepSlopeDown[] = {{0, 0, 0, 0, 48, 15, 0}, End};
const TrackBlock SeqVerticalRiseToSteepSlopeUp[] = {{0, 0, 0, 0, 48, 15, 0}, End};
// The reverse of SeqSteepSlopeUpToVerticalRise: tile 0 is 24 up on the origin, and tile 1 is one
// step along -x at 0.
const TrackBlock SeqSteepSlopeDownToVerticalDrop[] = {{0, 0, 0, 24, 8, 15, 0}, {1, -32, 0, 0, 32, 15, 0}, End};
const TrackBlock SeqHoldingBrakeForDrop[] = {{0, 0, 0, 0, 0, 15, 0}, End};
// Five tiles leading from straight into diagonal. The last tile at -64,-64 has sixth value 1, only
// one bit of a full tile's 15. The geometry row's second value 7 has the 4 bit that
// TrackDirectionTurn keeps, which the header uses to mark diagonal directions. For example, 7
// turned by 2 gives 4|(9&3) = 5.
const TrackBlock SeqLeftCurveLargeToDiagonal[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -32, 0, 0, 0, 15, 0}, {2, -32, -32, 0, 0, 4, 1}, {3, -64, -32, 0, 0, 15, 0}, {4, -64, -64, 0, 0, 1, 0}, End};
// Mirror of the left piece: tile 2 has 8 and the last tile 2 in the sixth value, and the geometry
// second value is 4.
const TrackBlock SeqRightCurveLargeToDiagonal[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -32, 0, 0, 0, 15, 0}, {2, -32, 32, 0, 0, 8, 1}, {3, -64, 32, 0, 0, 15, 0}, {4, -64, 64, 0, 0, 2, 0}, End};
// The first tile has sixth value 8, so the piece begins on part of a tile, and its geometry row
// has 4 as its first value, a diagonal start. Left and right from-diagonal pieces share their
// first two tiles (0,0 and -32,32).
const TrackBlock SeqLeftCurveLargeFromDiagonal[] = {{0, 0, 0, 0, 0, 8, 0}, {1, -32, 32, 0, 0, 2, 1}, {2, 0, 32, 0, 0, 15, 0}, {3, -32, 64, 0, 0, 15, 0}, {4, -64, 64, 0, 0, 15, 0}, End};
const TrackBlock SeqRightCurveLargeFromDiagonal[] = {{0, 0, 0, 0, 0, 8, 0}, {1, -32, 32, 0, 0, 2, 1}, {2, -32, 0, 0, 0, 15, 0}, {3, -64, 32, 0, 0, 15, 0}, {4, -64, 64, 0, 0, 15, 0}, End};
// Banked copies of the four large diagonal curves above, block for block.
const TrackBlock SeqLeftCurveLargeToDiagonalBanked[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -32, 0, 0, 0, 15, 0}, {2, -32, -32, 0, 0, 4, 1}, {3, -64, -32, 0, 0, 15, 0}, {4, -64, -64, 0, 0, 1, 0}, End};
const TrackBlock SeqRightCurveLargeToDiagonalBanked[] = {{0, 0, 0, 0, 0, 15, 0}, {1, -32, 0, 0, 0, 15, 0}, {2, -32, 32, 0, 0, 8, 1}, {3, -64, 32, 0, 0, 15, 0}, {4, -64, 64, 0, 0, 2, 0}, End};
const TrackBlock SeqLeftCurveLargeFromDiagonalBanked[] = {{0, 0, 0, 0, 0, 8, 0}, {1, -32, 32, 0, 0, 2, 1}, {2, 0, 32, 0, 0, 15, 0}, {3, -32, 64, 0, 0, 15, 0}, {4, -64, 64, 0, 0, 15, 0}, End};
const TrackBlock SeqRightCurveLargeFromDiagonalBanked[] = {{0, 0, 0, 0, 0, 8, 0}, {1, -32, 32, 0, 0, 2, 1}, {2, -32, 0, 0, 0, 15, 0}, {3, -64, 32, 0, 0, 15, 0}, {4, -64, 64, 0, 0, 15, 0}, End};
// Four tiles spanning the 2-by-2 area from 0,0 to -32,32, which is also the geometry row's end
// offset. Each tile's sixth value (8, 4, 1, 2) is a single bit of the 15 a full tile has. Under
// TrackRotateQuarters with d = 1, the 8 becomes ((8<<1)|(8>>3))&15 = 1.
const TrackBlock SeqDiagonalLevel[] = {{0, 0, 0, 0, 0, 8, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 1, 1}, {3, -32, 32, 0, 0, 2, 0}, End};
// Diagonal slopes keep DiagonalLevel's four tiles and sixth values and change only the fifth
// value, using the straight slopes' 24.
const TrackBlock SeqDiagonalSlopeUp[] = {{0, 0, 0, 0, 24, 8, 0}, {1, 0, 32, 0, 24, 4, 1}, {2, -32, 0, 0, 24, 1, 1}, {3, -32, 32, 0, 24, 2, 0}, End};
// The steep diagonal uses the straight steep slope's 72.
const TrackBlock SeqDiagonalSteepSlopeUp[] = {{0, 0, 0, 0, 72, 8, 0}, {1, 0, 32, 0, 72, 4, 1}, {2, -32, 0, 0, 72, 1, 1}, {3, -32, 32, 0, 72, 2, 0}, End};
// The diagonal transitions use the straight pieces' 16 and 40, in the same order of types.
const TrackBlock SeqDiagonalLevelToSlopeUp[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
const TrackBlock SeqDiagonalSlopeUpToSteepSlopeUp[] = {{0, 0, 0, 0, 40, 8, 0}, {1, 0, 32, 0, 40, 4, 1}, {2, -32, 0, 0, 40, 1, 1}, {3, -32, 32, 0, 40, 2, 0}, End};
const TrackBlock SeqDiagonalSteepSlopeUpToSlopeUp[] = {{0, 0, 0, 0, 40, 8, 0}, {1, 0, 32, 0, 40, 4, 1}, {2, -32, 0, 0, 40, 1, 1}, {3, -32, 32, 0, 40, 2, 0}, End};
const TrackBlock SeqDiagonalSlopeUpToLevel[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
const TrackBlock SeqDiagonalSlopeDown[] = {{0, 0, 0, 0, 24, 8, 0}, {1, 0, 32, 0, 24, 4, 1}, {2, -32, 0, 0, 24, 1, 1}, {3, -32, 32, 0, 24, 2, 0}, End};
const TrackBlock SeqDiagonalSteepSlopeDown[] = {{0, 0, 0, 0, 72, 8, 0}, {1, 0, 32, 0, 72, 4, 1}, {2, -32, 0, 0, 72, 1, 1}, {3, -32, 32, 0, 72, 2, 0}, End};
const TrackBlock SeqDiagonalLevelToSlopeDown[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
const TrackBlock SeqDiagonalSlopeDownToSteepSlopeDown[] = {{0, 0, 0, 0, 40, 8, 0}, {1, 0, 32, 0, 40, 4, 1}, {2, -32, 0, 0, 40, 1, 1}, {3, -32, 32, 0, 40, 2, 0}, End};
const TrackBlock SeqDiagonalSteepSlopeDownToSlopeDown[] = {{0, 0, 0, 0, 40, 8, 0}, {1, 0, 32, 0, 40, 4, 1}, {2, -32, 0, 0, 40, 1, 1}, {3, -32, 32, 0, 40, 2, 0}, End};
const TrackBlock SeqDiagonalSlopeDownToLevel[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
// Diagonal level-to-steep pieces use 32, like LevelToSteepSlopeUp.
const TrackBlock SeqDiagonalLevelToSteepSlopeUp[] = {{0, 0, 0, 0, 32, 8, 0}, {1, 0, 32, 0, 32, 4, 1}, {2, -32, 0, 0, 32, 1, 1}, {3, -32, 32, 0, 32, 2, 0}, End};
const TrackBlock SeqDiagonalSteepSlopeUpToLevel[] = {{0, 0, 0, 0, 32, 8, 0}, {1, 0, 32, 0, 32, 4, 1}, {2, -32, 0, 0, 32, 1, 1}, {3, -32, 32, 0, 32, 2, 0}, End};
const TrackBlock SeqDiagonalLevelToSteepSlopeDown[] = {{0, 0, 0, 0, 32, 8, 0}, {1, 0, 32, 0, 32, 4, 1}, {2, -32, 0, 0, 32, 1, 1}, {3, -32, 32, 0, 32, 2, 0}, End};
const TrackBlock SeqDiagonalSteepSlopeDownToLevel[] = {{0, 0, 0, 0, 32, 8, 0}, {1, 0, 32, 0, 32, 4, 1}, {2, -32, 0, 0, 32, 1, 1}, {3, -32, 32, 0, 32, 2, 0}, End};
// Diagonal bank pieces repeat DiagonalLevel's blocks. Only their connection rows carry the bank
// codes.
const TrackBlock SeqDiagonalLevelToLeftBank[] = {{0, 0, 0, 0, 0, 8, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 1, 1}, {3, -32, 32, 0, 0, 2, 0}, End};
const TrackBlock SeqDiagonalLevelToRightBank[] = {{0, 0, 0, 0, 0, 8, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 1, 1}, {3, -32, 32, 0, 0, 2, 0}, End};
const TrackBlock SeqDiagonalLeftBankToLevel[] = {{0, 0, 0, 0, 0, 8, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 1, 1}, {3, -32, 32, 0, 0, 2, 0}, End};
const TrackBlock SeqDiagonalRightBankToLevel[] = {{0, 0, 0, 0, 0, 8, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 1, 1}, {3, -32, 32, 0, 0, 2, 0}, End};
const TrackBlock SeqDiagonalLeftBankToSlopeUp[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
const TrackBlock SeqDiagonalRightBankToSlopeUp[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
const TrackBlock SeqDiagonalSlopeUpToLeftBank[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
const TrackBlock SeqDiagonalSlopeUpToRightBank[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
const TrackBlock SeqDiagonalLeftBankToSlopeDown[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
const TrackBlock SeqDiagonalRightBankToSlopeDown[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
const TrackBlock SeqDiagonalSlopeDownToLeftBank[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
const TrackBlock SeqDiagonalSlopeDownToRightBank[] = {{0, 0, 0, 0, 16, 8, 0}, {1, 0, 32, 0, 16, 4, 1}, {2, -32, 0, 0, 16, 1, 1}, {3, -32, 32, 0, 16, 2, 0}, End};
const TrackBlock SeqDiagonalLeftBank[] = {{0, 0, 0, 0, 0, 8, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 1, 1}, {3, -32, 32, 0, 0, 2, 0}, End};
// Last sequence, for type 171, the final index below TrackElementTypeCount.
const TrackBlock SeqDiagonalRightBank[] = {{0, 0, 0, 0, 0, 8, 0}, {1, 0, 32, 0, 0, 4, 1}, {2, -32, 0, 0, 0, 1, 1}, {3, -32, 32, 0, 0, 2, 0}, End};
}  // namespace

// Indexed by TrackElementTypeId, so the order must follow the enum: entry 40 is
// SeqVerticalLoopLeft for TrackVerticalLoopLeft = 40, and entry 99 is SeqBrakes for TrackBrakes.
// For a lookup by TrackMazeTile to reach SeqMazeTile, TrackElementTypeMazeTile must equal 101. Any
// entry left out of the 172 would be a null pointer, which TrackPieceTileCount would dereference.
const TrackBlock* const TrackElementSequenceTable[TrackElementTypeCount] = {
    SeqLevel,
    SeqStationFront,
    SeqStationRear,
    SeqStationMiddle,
    SeqSlopeUp,
    SeqSteepSlopeUp,
    SeqLevelToSlopeUp,
    SeqSlopeUpToSteepSlopeUp,
    SeqSteepSlopeUpToSlopeUp,
    SeqSlopeUpToLevel,
    SeqSlopeDown,
    SeqSteepSlopeDown,
    SeqLevelToSlopeDown,
    SeqSlopeDownToSteepSlopeDown,
    SeqSteepSlopeDownToSlopeDown,
    SeqSlopeDownToLevel,
    SeqLeftCurve,
    SeqRightCurve,
    SeqLevelToLeftBank,
    SeqLevelToRightBank,
    SeqLeftBankToLevel,
    SeqRightBankToLevel,
    SeqLeftCurveBanked,
    SeqRightCurveBanked,
    SeqLeftBankToSlopeUp,
    SeqRightBankToSlopeUp,
    SeqSlopeUpToLeftBank,
    SeqSlopeUpToRightBank,
    SeqLeftBankToSlopeDown,
    SeqRightBankToSlopeDown,
    SeqSlopeDownToLeftBank,
    SeqSlopeDownToRightBank,
    SeqLeftBank,
    SeqRightBank,
    SeqLeftCurveSlopeUp,
    SeqRightCurveSlopeUp,
    SeqLeftCurveSlopeDown,
    SeqRightCurveSlopeDown,
    SeqSBendLeft,
    SeqSBendRight,
    SeqVerticalLoopLeft,
    SeqVerticalLoopRight,
    SeqLeftCurveSmall,
    SeqRightCurveSmall,
    SeqLeftCurveSmallBanked,
    SeqRightCurveSmallBanked,
    SeqLeftCurveSmallSlopeUp,
    SeqRightCurveSmallSlopeUp,
    SeqLeftCurveSmallSlopeDown,
    SeqRightCurveSmallSlopeDown,
    SeqLeftCurveVerySmall,
    SeqRightCurveVerySmall,
    SeqInLineTwistLeftUp,
    SeqInLineTwistRightUp,
    SeqInLineTwistLeftDown,
    SeqInLineTwistRightDown,
    SeqHalfLoopUp,
    SeqHalfLoopDown,
    SeqHalfCorkscrewLeftUp,
    SeqHalfCorkscrewRightUp,
    SeqHalfCorkscrewLeftDown,
    SeqHalfCorkscrewRightDown,
    SeqLevelToSteepSlopeUp,
    SeqSteepSlopeUpToLevel,
    SeqLevelToSteepSlopeDown,
    SeqSteepSlopeDownToLevel,
    SeqTowerBase,
    SeqTowerVerticalSection,
    SeqEnclosedLevel,
    SeqEnclosedSlopeUp,
    SeqEnclosedSteepSlopeUp,
    SeqEnclosedLevelToSlopeUp,
    SeqEnclosedSlopeUpToSteepSlopeUp,
    SeqEnclosedSteepSlopeUpToSlopeUp,
    SeqEnclosedSlopeUpToLevel,
    SeqEnclosedSlopeDown,
    SeqEnclosedSteepSlopeDown,
    SeqEnclosedLevelToSlopeDown,
    SeqEnclosedSlopeDownToSteepSlopeDown,
    SeqEnclosedSteepSlopeDownToSlopeDown,
    SeqEnclosedSlopeDownToLevel,
    SeqEnclosedLeftCurve,
    SeqEnclosedRightCurve,
    SeqEnclosedSBendLeft,
    SeqEnclosedSBendRight,
    SeqEnclosedLeftCurveSmall,
    SeqEnclosedRightCurveSmall,
    SeqHelixUpSmallLeft,
    SeqHelixUpSmallRight,
    SeqHelixDownSmallLeft,
    SeqHelixDownSmallRight,
    SeqHelixUpLargeLeft,
    SeqHelixUpLargeRight,
    SeqHelixDownLargeLeft,
    SeqHelixDownLargeRight,
    SeqLeftCurveSmallSteepSlopeUp,
    SeqRightCurveSmallSteepSlopeUp,
    SeqLeftCurveSmallSteepSlopeDown,
    SeqRightCurveSmallSteepSlopeDown,
    SeqBrakes,
    SeqBooster,
    SeqMazeTile,
    SeqHelixUpLargeQuarterLeft,
    SeqHelixUpLargeQuarterRight,
    SeqHelixDownLargeQuarterLeft,
    SeqHelixDownLargeQuarterRight,
    SeqHelixUpLeft,
    SeqHelixUpRight,
    SeqHelixDownLeft,
    SeqHelixDownRight,
    SeqBaseSize2x2,
    SeqBaseSize4x4,
    SeqWaterfalls,
    SeqRapids,
    SeqOnRidePhotoSection,
    SeqBaseSize2x4,
    SeqBaseSize5x1,
    SeqWaterSplash,
    SeqStallBase,
    SeqBaseSize4x1,
    SeqWhirlpool,
    SeqKioskBase,
    SeqBaseSize4x1Wheel,
    SeqBaseSize3x3,
    SeqSlopeUpToVertical,
    SeqVerticalTrack,
    SeqVerticalRise,
    SeqVerticalDrop,
    SeqSteepSlopeUpToVerticalRise,
    SeqVerticalDropToSteepSlopeDown,
    SeqVerticalRiseToSteepSlopeUp,
    SeqSteepSlopeDownToVerticalDrop,
    SeqHoldingBrakeForDrop,
    SeqLeftCurveLargeToDiagonal,
    SeqRightCurveLargeToDiagonal,
    SeqLeftCurveLargeFromDiagonal,
    SeqRightCurveLargeFromDiagonal,
    SeqLeftCurveLargeToDiagonalBanked,
    SeqRightCurveLargeToDiagonalBanked,
    SeqLeftCurveLargeFromDiagonalBanked,
    SeqRightCurveLargeFromDiagonalBanked,
    SeqDiagonalLevel,
    SeqDiagonalSlopeUp,
    SeqDiagonalSteepSlopeUp,
    SeqDiagonalLevelToSlopeUp,
    SeqDiagonalSlopeUpToSteepSlopeUp,
    SeqDiagonalSteepSlopeUpToSlopeUp,
    SeqDiagonalSlopeUpToLevel,
    SeqDiagonalSlopeDown,
    SeqDiagonalSteepSlopeDown,
    SeqDiagonalLevelToSlopeDown,
    SeqDiagonalSlopeDownToSteepSlopeDown,
    SeqDiagonalSteepSlopeDownToSlopeDown,
    SeqDiagonalSlopeDownToLevel,
    SeqDiagonalLevelToSteepSlopeUp,
    SeqDiagonalSteepSlopeUpToLevel,
    SeqDiagonalLevelToSteepSlopeDown,
    SeqDiagonalSteepSlopeDownToLevel,
    SeqDiagonalLevelToLeftBank,
    SeqDiagonalLevelToRightBank,
    SeqDiagonalLeftBankToLevel,
    SeqDiagonalRightBankToLevel,
    SeqDiagonalLeftBankToSlopeUp,
    SeqDiagonalRightBankToSlopeUp,
    SeqDiagonalSlopeUpToLeftBank,
    SeqDiagonalSlopeUpToRightBank,
    SeqDiagonalLeftBankToSlopeDown,
    SeqDiagonalRightBankToSlopeDown,
    SeqDiagonalSlopeDownToLeftBank,
    SeqDiagonalSlopeDownToRightBank,
    SeqDiagonalLeftBank,
    SeqDiagonalRightBank,
};

// Six values per type, for direction 0, with the type's index and name in the trailing comment.
// The second value is 0 for straight pieces, 3 for left turns, 1 for right turns, 2 for loops and
// full helices, and 4 to 7 for diagonal ends. Up pieces put their rise in the fourth value and
// down pieces in the third. For the flat curves the last two values equal the last block's offset,
// e.g. -64,-64 for LeftCurve.
const TrackGeometry TrackElementGeometryTable[TrackElementTypeCount] = {
    {0, 0, 0, 0, 0, 0},  // 0 Level
    {0, 0, 0, 0, 0, 0},  // 1 StationFront
    {0, 0, 0, 0, 0, 0},  // 2 StationRear
    {0, 0, 0, 0, 0, 0},  // 3 StationMiddle
    {0, 0, 0, 16, 0, 0},  // 4 SlopeUp
    {0, 0, 0, 64, 0, 0},  // 5 SteepSlopeUp
    {0, 0, 0, 8, 0, 0},  // 6 LevelToSlopeUp
    {0, 0, 0, 32, 0, 0},  // 7 SlopeUpToSteepSlopeUp
    {0, 0, 0, 32, 0, 0},  // 8 SteepSlopeUpToSlopeUp
    {0, 0, 0, 8, 0, 0},  // 9 SlopeUpToLevel
    {0, 0, 16, 0, 0, 0},  // 10 SlopeDown
    {0, 0, 64, 0, 0, 0},  // 11 SteepSlopeDown
    {0, 0, 8, 0, 0, 0},  // 12 LevelToSlopeDown
    {0, 0, 32, 0, 0, 0},  // 13 SlopeDownToSteepSlopeDown
    {0, 0, 32, 0, 0, 0},  // 14 SteepSlopeDownToSlopeDown
    {0, 0, 8, 0, 0, 0},  // 15 SlopeDownToLevel
    {0, 3, 0, 0, -64, -64},  // 16 LeftCurve
    {0, 1, 0, 0, -64, 64},  // 17 RightCurve
    {0, 0, 0, 0, 0, 0},  // 18 LevelToLeftBank
    {0, 0, 0, 0, 0, 0},  // 19 LevelToRightBank
    {0, 0, 0, 0, 0, 0},  // 20 LeftBankToLevel
    {0, 0, 0, 0, 0, 0},  // 21 RightBankToLevel
    {0, 3, 0, 0, -64, -64},  // 22 LeftCurveBanked
    {0, 1, 0, 0, -64, 64},  // 23 RightCurveBanked
    {0, 0, 0, 8, 0, 0},  // 24 LeftBankToSlopeUp
    {0, 0, 0, 8, 0, 0},  // 25 RightBankToSlopeUp
    {0, 0, 0, 8, 0, 0},  // 26 SlopeUpToLeftBank
    {0, 0, 0, 8, 0, 0},  // 27 SlopeUpToRightBank
    {0, 0, 8, 0, 0, 0},  // 28 LeftBankToSlopeDown
    {0, 0, 8, 0, 0, 0},  // 29 RightBankToSlopeDown
    {0, 0, 8, 0, 0, 0},  // 30 SlopeDownToLeftBank
    {0, 0, 8, 0, 0, 0},  // 31 SlopeDownToRightBank
    {0, 0, 0, 0, 0, 0},  // 32 LeftBank
    {0, 0, 0, 0, 0, 0},  // 33 RightBank
    {0, 3, 0, 64, -64, -64},  // 34 LeftCurveSlopeUp
    {0, 1, 0, 64, -64, 64},  // 35 RightCurveSlopeUp
    {0, 3, 16, -48, -64, -64},  // 36 LeftCurveSlopeDown
    {0, 1, 16, -48, -64, 64},  // 37 RightCurveSlopeDown
    {0, 0, 0, 0, -64, -32},  // 38 SBendLeft
    {0, 0, 0, 0, -64, 32},  // 39 SBendRight
    {0, 2, 0, 0, 0, -32},  // 40 VerticalLoopLeft
    {0, 2, 0, 0, 0, 32},  // 41 VerticalLoopRight
    {0, 3, 0, 0, -32, -32},  // 42 LeftCurveSmall
    {0, 1, 0, 0, -32, 32},  // 43 RightCurveSmall
    {0, 3, 0, 0, -32, -32},  // 44 LeftCurveSmallBanked
    {0, 1, 0, 0, -32, 32},  // 45 RightCurveSmallBanked
    {0, 3, 0, 32, -32, -32},  // 46 LeftCurveSmallSlopeUp
    {0, 1, 0, 32, -32, 32},  // 47 RightCurveSmallSlopeUp
    {0, 3, 8, -24, -32, -32},  // 48 LeftCurveSmallSlopeDown
    {0, 1, 8, -24, -32, 32},  // 49 RightCurveSmallSlopeDown
    {0, 3, 0, 0, 0, 0},  // 50 LeftCurveVerySmall
    {0, 1, 0, 0, 0, 0},  // 51 RightCurveVerySmall
    {0, 0, 0, 0, -64, 0},  // 52 InLineTwistLeftUp
    {0, 0, 0, 0, -64, 0},  // 53 InLineTwistRightUp
    {0, 0, 0, 0, -64, 0},  // 54 InLineTwistLeftDown
    {0, 0, 0, 0, -64, 0},  // 55 InLineTwistRightDown
    {0, 2, 0, 152, -32, 0},  // 56 HalfLoopUp
    {0, 2, 32, -120, 32, 0},  // 57 HalfLoopDown
    {0, 3, 0, 32, -32, -32},  // 58 HalfCorkscrewLeftUp
    {0, 1, 0, 32, -32, 32},  // 59 HalfCorkscrewRightUp
    {0, 3, 8, -24, -32, -32},  // 60 HalfCorkscrewLeftDown
    {0, 1, 8, -24, -32, 32},  // 61 HalfCorkscrewRightDown
    {0, 0, 0, 24, 0, 0},  // 62 LevelToSteepSlopeUp
    {0, 0, 0, 24, 0, 0},  // 63 SteepSlopeUpToLevel
    {0, 0, 24, 0, 0, 0},  // 64 LevelToSteepSlopeDown
    {0, 0, 24, 0, 0, 0},  // 65 SteepSlopeDownToLevel
    {0, 0, 0, 0, 0, 0},  // 66 TowerBase
    {0, 0, 0, 32, 32, 0},  // 67 TowerVerticalSection
    {0, 0, 0, 0, 0, 0},  // 68 EnclosedLevel
    {0, 0, 0, 16, 0, 0},  // 69 EnclosedSlopeUp
    {0, 0, 0, 64, 0, 0},  // 70 EnclosedSteepSlopeUp
    {0, 0, 0, 8, 0, 0},  // 71 EnclosedLevelToSlopeUp
    {0, 0, 0, 32, 0, 0},  // 72 EnclosedSlopeUpToSteepSlopeUp
    {0, 0, 0, 32, 0, 0},  // 73 EnclosedSteepSlopeUpToSlopeUp
    {0, 0, 0, 8, 0, 0},  // 74 EnclosedSlopeUpToLevel
    {0, 0, 16, 0, 0, 0},  // 75 EnclosedSlopeDown
    {0, 0, 64, 0, 0, 0},  // 76 EnclosedSteepSlopeDown
    {0, 0, 8, 0, 0, 0},  // 77 EnclosedLevelToSlopeDown
    {0, 0, 32, 0, 0, 0},  // 78 EnclosedSlopeDownToSteepSlopeDown
    {0, 0, 32, 0, 0, 0},  // 79 EnclosedSteepSlopeDownToSlopeDown
    {0, 0, 8, 0, 0, 0},  // 80 EnclosedSlopeDownToLevel
    {0, 3, 0, 0, -64, -64},  // 81 EnclosedLeftCurve
    {0, 1, 0, 0, -64, 64},  // 82 EnclosedRightCurve
    {0, 0, 0, 0, -64, -32},  // 83 EnclosedSBendLeft
    {0, 0, 0, 0, -64, 32},  // 84 EnclosedSBendRight
    {0, 3, 0, 0, -32, -32},  // 85 EnclosedLeftCurveSmall
    {0, 1, 0, 0, -32, 32},  // 86 EnclosedRightCurveSmall
    {0, 2, 0, 16, 0, -96},  // 87 HelixUpSmallLeft
    {0, 2, 0, 16, 0, 96},  // 88 HelixUpSmallRight
    {0, 2, 8, -8, 0, -96},  // 89 HelixDownSmallLeft
    {0, 2, 8, -8, 0, 96},  // 90 HelixDownSmallRight
    {0, 2, 0, 16, 0, -160},  // 91 HelixUpLargeLeft
    {0, 2, 0, 16, 0, 160},  // 92 HelixUpLargeRight
    {0, 2, 8, -8, 0, -160},  // 93 HelixDownLargeLeft
    {0, 2, 8, -8, 0, 160},  // 94 HelixDownLargeRight
    {0, 3, 0, 64, 0, 0},  // 95 LeftCurveSmallSteepSlopeUp
    {0, 1, 0, 64, 0, 0},  // 96 RightCurveSmallSteepSlopeUp
    {0, 3, 64, 0, 0, 0},  // 97 LeftCurveSmallSteepSlopeDown
    {0, 1, 64, 0, 0, 0},  // 98 RightCurveSmallSteepSlopeDown
    {0, 0, 0, 0, 0, 0},  // 99 Brakes
    {0, 0, 0, 0, 0, 0},  // 100 Booster
    {0, 0, 0, 0, 0, 0},  // 101 MazeTile
    {0, 3, 0, 16, -64, -64},  // 102 HelixUpLargeQuarterLeft
    {0, 1, 0, 16, -64, 64},  // 103 HelixUpLargeQuarterRight
    {0, 3, 8, -8, -64, -64},  // 104 HelixDownLargeQuarterLeft
    {0, 1, 8, -8, -64, 64},  // 105 HelixDownLargeQuarterRight
    {0, 3, 0, 16, -64, -64},  // 106 HelixUpLeft
    {0, 1, 0, 16, -64, 64},  // 107 HelixUpRight
    {0, 3, 8, -8, -64, -64},  // 108 HelixDownLeft
    {0, 1, 8, -8, -64, 64},  // 109 HelixDownRight
    {0, 0, 0, 0, 0, 0},  // 110 BaseSize2x2
    {0, 0, 0, 0, 0, 0},  // 111 BaseSize4x4
    {0, 0, 0, 0, 0, 0},  // 112 Waterfalls
    {0, 0, 0, 0, 0, 0},  // 113 Rapids
    {0, 0, 0, 0, 0, 0},  // 114 OnRidePhotoSection
    {0, 0, 0, 0, 0, 0},  // 115 BaseSize2x4
    {0, 0, 0, 0, 0, 0},  // 116 BaseSize5x1
    {0, 0, 0, 0, -128, 0},  // 117 WaterSplash
    {0, 0, 0, 0, 0, 0},  // 118 StallBase
    {0, 0, 0, 0, 0, 0},  // 119 BaseSize4x1
    {0, 0, 0, 0, 0, 0},  // 120 Whirlpool
    {0, 0, 0, 0, 0, 0},  // 121 KioskBase
    {0, 0, 0, 0, 0, 0},  // 122 BaseSize4x1Wheel
    {0, 0, 0, 0, 0, 0},  // 123 BaseSize3x3
    {0, 0, 0, 240, -128, 0},  // 124 SlopeUpToVertical
    {0, 0, 0, 80, 32, 0},  // 125 VerticalTrack
    {0, 0, 0, 64, 32, 0},  // 126 VerticalRise
    {0, 0, 64, 0, 32, 0},  // 127 VerticalDrop
    {0, 0, 0, 56, 0, 0},  // 128 SteepSlopeUpToVerticalRise
    {0, 0, 40, 0, 0, 0},  // 129 VerticalDropToSteepSlopeDown
    {0, 0, 0, 40, 0, 0},  // 130 VerticalRiseToSteepSlopeUp
    {0, 0, 56, 0, 0, 0},  // 131 SteepSlopeDownToVerticalDrop
    {0, 0, 0, 0, 0, 0},  // 132 HoldingBrakeForDrop
    {0, 7, 0, 0, -64, -64},  // 133 LeftCurveLargeToDiagonal
    {0, 4, 0, 0, -64, 64},  // 134 RightCurveLargeToDiagonal
    {4, 0, 0, 0, -64, 64},  // 135 LeftCurveLargeFromDiagonal
    {4, 1, 0, 0, -64, 64},  // 136 RightCurveLargeFromDiagonal
    {0, 7, 0, 0, -64, -64},  // 137 LeftCurveLargeToDiagonalBanked
    {0, 4, 0, 0, -64, 64},  // 138 RightCurveLargeToDiagonalBanked
    {4, 0, 0, 0, -64, 64},  // 139 LeftCurveLargeFromDiagonalBanked
    {4, 1, 0, 0, -64, 64},  // 140 RightCurveLargeFromDiagonalBanked
    {4, 4, 0, 0, -32, 32},  // 141 DiagonalLevel
    {4, 4, 0, 16, -32, 32},  // 142 DiagonalSlopeUp
    {4, 4, 0, 64, -32, 32},  // 143 DiagonalSteepSlopeUp
    {4, 4, 0, 8, -32, 32},  // 144 DiagonalLevelToSlopeUp
    {4, 4, 0, 32, -32, 32},  // 145 DiagonalSlopeUpToSteepSlopeUp
    {4, 4, 0, 32, -32, 32},  // 146 DiagonalSteepSlopeUpToSlopeUp
    {4, 4, 0, 8, -32, 32},  // 147 DiagonalSlopeUpToLevel
    {4, 4, 16, 0, -32, 32},  // 148 DiagonalSlopeDown
    {4, 4, 64, 0, -32, 32},  // 149 DiagonalSteepSlopeDown
    {4, 4, 8, 0, -32, 32},  // 150 DiagonalLevelToSlopeDown
    {4, 4, 32, 0, -32, 32},  // 151 DiagonalSlopeDownToSteepSlopeDown
    {4, 4, 32, 0, -32, 32},  // 152 DiagonalSteepSlopeDownToSlopeDown
    {4, 4, 8, 0, -32, 32},  // 153 DiagonalSlopeDownToLevel
    {4, 4, 0, 24, -32, 32},  // 154 DiagonalLevelToSteepSlopeUp
    {4, 4, 0, 24, -32, 32},  // 155 DiagonalSteepSlopeUpToLevel
    {4, 4, 24, 0, -32, 32},  // 156 DiagonalLevelToSteepSlopeDown
    {4, 4, 24, 0, -32, 32},  // 157 DiagonalSteepSlopeDownToLevel
    {4, 4, 0, 0, -32, 32},  // 158 DiagonalLevelToLeftBank
    {4, 4, 0, 0, -32, 32},  // 159 DiagonalLevelToRightBank
    {4, 4, 0, 0, -32, 32},  // 160 DiagonalLeftBankToLevel
    {4, 4, 0, 0, -32, 32},  // 161 DiagonalRightBankToLevel
    {4, 4, 0, 8, -32, 32},  // 162 DiagonalLeftBankToSlopeUp
    {4, 4, 0, 8, -32, 32},  // 163 DiagonalRightBankToSlopeUp
    {4, 4, 0, 8, -32, 32},  // 164 DiagonalSlopeUpToLeftBank
    {4, 4, 0, 8, -32, 32},  // 165 DiagonalSlopeUpToRightBank
    {4, 4, 8, 0, -32, 32},  // 166 DiagonalLeftBankToSlopeDown
    {4, 4, 8, 0, -32, 32},  // 167 DiagonalRightBankToSlopeDown
    {4, 4, 8, 0, -32, 32},  // 168 DiagonalSlopeDownToLeftBank
    {4, 4, 8, 0, -32, 32},  // 169 DiagonalSlopeDownToRightBank
    {4, 4, 0, 0, -32, 32},  // 170 DiagonalLeftBank
    {4, 4, 0, 0, -32, 32},  // 171 DiagonalRightBank
};

// The station's rear and middle are named by the station code as it grows,
// and an enclosed S-bend is the S-bend built in enclosed style: none of them is
// offered in the special list.
const TrackConnection TrackElementConnectionTable[TrackElementTypeCount] = {
    {0, 0, 0, 0, 0, 0, 0, 0},  // Level
    {2, 17, 17, 0, 0, 0, 0, 0},  // StationFront
    {0, 17, 17, 0, 0, 0, 0, 0},  // StationRear
    {0, 17, 17, 0, 0, 0, 0, 0},  // StationMiddle
    {0, 0, 0, 2, 2, 0, 0, 0},  // SlopeUp
    {0, 0, 0, 4, 4, 0, 0, 0},  // SteepSlopeUp
    {0, 0, 0, 2, 0, 0, 0, 0},  // LevelToSlopeUp
    {0, 0, 0, 4, 2, 0, 0, 0},  // SlopeUpToSteepSlopeUp
    {0, 0, 0, 2, 4, 0, 0, 0},  // SteepSlopeUpToSlopeUp
    {0, 0, 0, 0, 2, 0, 0, 0},  // SlopeUpToLevel
    {0, 0, 0, 6, 6, 0, 0, 0},  // SlopeDown
    {0, 0, 0, 8, 8, 0, 0, 0},  // SteepSlopeDown
    {0, 0, 0, 6, 0, 0, 0, 0},  // LevelToSlopeDown
    {0, 0, 0, 8, 6, 0, 0, 0},  // SlopeDownToSteepSlopeDown
    {0, 0, 0, 6, 8, 0, 0, 0},  // SteepSlopeDownToSlopeDown
    {0, 0, 0, 0, 6, 0, 0, 0},  // SlopeDownToLevel
    {0, 1, 1, 0, 0, 0, 0, 0},  // LeftCurve
    {0, 2, 2, 0, 0, 0, 0, 0},  // RightCurve
    {0, 0, 0, 0, 0, 2, 0, 0},  // LevelToLeftBank
    {0, 0, 0, 0, 0, 4, 0, 0},  // LevelToRightBank
    {0, 0, 0, 0, 0, 0, 2, 0},  // LeftBankToLevel
    {0, 0, 0, 0, 0, 0, 4, 0},  // RightBankToLevel
    {0, 1, 1, 0, 0, 2, 2, 0},  // LeftCurveBanked
    {0, 2, 2, 0, 0, 4, 4, 0},  // RightCurveBanked
    {0, 0, 0, 2, 0, 0, 2, 0},  // LeftBankToSlopeUp
    {0, 0, 0, 2, 0, 0, 4, 0},  // RightBankToSlopeUp
    {0, 0, 0, 0, 2, 2, 0, 0},  // SlopeUpToLeftBank
    {0, 0, 0, 0, 2, 4, 0, 0},  // SlopeUpToRightBank
    {0, 0, 0, 6, 0, 0, 2, 0},  // LeftBankToSlopeDown
    {0, 0, 0, 6, 0, 0, 4, 0},  // RightBankToSlopeDown
    {0, 0, 0, 0, 6, 2, 0, 0},  // SlopeDownToLeftBank
    {0, 0, 0, 0, 6, 4, 0, 0},  // SlopeDownToRightBank
    {0, 0, 0, 0, 0, 2, 2, 0},  // LeftBank
    {0, 0, 0, 0, 0, 4, 4, 0},  // RightBank
    {0, 1, 1, 2, 2, 0, 0, 0},  // LeftCurveSlopeUp
    {0, 2, 2, 2, 2, 0, 0, 0},  // RightCurveSlopeUp
    {0, 1, 1, 6, 6, 0, 0, 0},  // LeftCurveSlopeDown
    {0, 2, 2, 6, 6, 0, 0, 0},  // RightCurveSlopeDown
    {13, 0, 0, 0, 0, 0, 0, 0},  // SBendLeft
    {13, 0, 0, 0, 0, 0, 0, 0},  // SBendRight
    {7, 0, 0, 6, 2, 0, 0, 0},  // VerticalLoopLeft
    {7, 0, 0, 6, 2, 0, 0, 0},  // VerticalLoopRight
    {0, 3, 3, 0, 0, 0, 0, 0},  // LeftCurveSmall
    {0, 4, 4, 0, 0, 0, 0, 0},  // RightCurveSmall
    {0, 3, 3, 0, 0, 2, 2, 0},  // LeftCurveSmallBanked
    {0, 4, 4, 0, 0, 4, 4, 0},  // RightCurveSmallBanked
    {0, 3, 3, 2, 2, 0, 0, 0},  // LeftCurveSmallSlopeUp
    {0, 4, 4, 2, 2, 0, 0, 0},  // RightCurveSmallSlopeUp
    {0, 3, 3, 6, 6, 0, 0, 0},  // LeftCurveSmallSlopeDown
    {0, 4, 4, 6, 6, 0, 0, 0},  // RightCurveSmallSlopeDown
    {0, 5, 5, 0, 0, 0, 0, 0},  // LeftCurveVerySmall
    {0, 6, 6, 0, 0, 0, 0, 0},  // RightCurveVerySmall
    {17, 70, 0, 0, 0, 15, 0, 0},  // InLineTwistLeftUp
    {17, 71, 0, 0, 0, 15, 0, 0},  // InLineTwistRightUp
    {17, 0, 68, 0, 0, 0, 15, 0},  // InLineTwistLeftDown
    {17, 0, 69, 0, 0, 0, 15, 0},  // InLineTwistRightDown
    {18, 73, 0, 0, 2, 15, 0, 0},  // HalfLoopUp
    {18, 0, 72, 6, 0, 0, 15, 0},  // HalfLoopDown
    {19, 0, 0, 0, 0, 15, 0, 0},  // HalfCorkscrewLeftUp
    {19, 0, 0, 0, 0, 15, 0, 0},  // HalfCorkscrewRightUp
    {19, 0, 0, 0, 0, 0, 15, 0},  // HalfCorkscrewLeftDown
    {19, 0, 0, 0, 0, 0, 15, 0},  // HalfCorkscrewRightDown
    {0, 0, 0, 4, 0, 0, 0, 0},  // LevelToSteepSlopeUp
    {0, 0, 0, 0, 4, 0, 0, 0},  // SteepSlopeUpToLevel
    {0, 0, 0, 8, 0, 0, 0, 0},  // LevelToSteepSlopeDown
    {0, 0, 0, 0, 8, 0, 0, 0},  // SteepSlopeDownToLevel
    {20, 255, 255, 0, 0, 0, 0, 0},  // TowerBase
    {20, 83, 83, 10, 10, 0, 0, 0},  // TowerVerticalSection
    {0, 0, 0, 0, 0, 0, 0, 0},  // EnclosedLevel
    {0, 0, 0, 2, 2, 0, 0, 0},  // EnclosedSlopeUp
    {0, 0, 0, 4, 4, 0, 0, 0},  // EnclosedSteepSlopeUp
    {0, 0, 0, 2, 0, 0, 0, 0},  // EnclosedLevelToSlopeUp
    {0, 0, 0, 4, 2, 0, 0, 0},  // EnclosedSlopeUpToSteepSlopeUp
    {0, 0, 0, 2, 4, 0, 0, 0},  // EnclosedSteepSlopeUpToSlopeUp
    {0, 0, 0, 0, 2, 0, 0, 0},  // EnclosedSlopeUpToLevel
    {0, 0, 0, 6, 6, 0, 0, 0},  // EnclosedSlopeDown
    {0, 0, 0, 8, 8, 0, 0, 0},  // EnclosedSteepSlopeDown
    {0, 0, 0, 6, 0, 0, 0, 0},  // EnclosedLevelToSlopeDown
    {0, 0, 0, 8, 6, 0, 0, 0},  // EnclosedSlopeDownToSteepSlopeDown
    {0, 0, 0, 6, 8, 0, 0, 0},  // EnclosedSteepSlopeDownToSlopeDown
    {0, 0, 0, 0, 6, 0, 0, 0},  // EnclosedSlopeDownToLevel
    {0, 1, 1, 0, 0, 0, 0, 0},  // EnclosedLeftCurve
    {0, 2, 2, 0, 0, 0, 0, 0},  // EnclosedRightCurve
    {0, 0, 0, 0, 0, 0, 0, 0},  // EnclosedSBendLeft
    {0, 0, 0, 0, 0, 0, 0, 0},  // EnclosedSBendRight
    {0, 3, 3, 0, 0, 0, 0, 0},  // EnclosedLeftCurveSmall
    {0, 4, 4, 0, 0, 0, 0, 0},  // EnclosedRightCurveSmall
    {21, 3, 3, 0, 0, 2, 2, 0},  // HelixUpSmallLeft
    {21, 4, 4, 0, 0, 4, 4, 0},  // HelixUpSmallRight
    {21, 3, 3, 0, 0, 2, 2, 0},  // HelixDownSmallLeft
    {21, 4, 4, 0, 0, 4, 4, 0},  // HelixDownSmallRight
    {21, 1, 1, 0, 0, 2, 2, 0},  // HelixUpLargeLeft
    {21, 2, 2, 0, 0, 4, 4, 0},  // HelixUpLargeRight
    {21, 1, 1, 0, 0, 2, 2, 0},  // HelixDownLargeLeft
    {21, 2, 2, 0, 0, 4, 4, 0},  // HelixDownLargeRight
    {0, 3, 3, 4, 4, 0, 0, 0},  // LeftCurveSmallSteepSlopeUp
    {0, 4, 4, 4, 4, 0, 0, 0},  // RightCurveSmallSteepSlopeUp
    {0, 3, 3, 8, 8, 0, 0, 0},  // LeftCurveSmallSteepSlopeDown
    {0, 4, 4, 8, 8, 0, 0, 0},  // RightCurveSmallSteepSlopeDown
    {24, 115, 115, 0, 0, 0, 0, 0},  // Brakes
    {25, 0, 0, 0, 0, 0, 0, 0},  // Booster
    {0, 255, 255, 0, 0, 0, 0, 0},  // MazeTile
    {22, 1, 1, 0, 0, 2, 2, 0},  // HelixUpLargeQuarterLeft
    {22, 2, 2, 0, 0, 4, 4, 0},  // HelixUpLargeQuarterRight
    {22, 1, 1, 0, 0, 2, 2, 0},  // HelixDownLargeQuarterLeft
    {22, 2, 2, 0, 0, 4, 4, 0},  // HelixDownLargeQuarterRight
    {23, 1, 1, 0, 0, 0, 0, 0},  // HelixUpLeft
    {23, 2, 2, 0, 0, 0, 0, 0},  // HelixUpRight
    {23, 1, 1, 0, 0, 0, 0, 0},  // HelixDownLeft
    {23, 2, 2, 0, 0, 0, 0, 0},  // HelixDownRight
    {0, 255, 255, 0, 0, 0, 0, 0},  // BaseSize2x2
    {0, 255, 255, 0, 0, 0, 0, 0},  // BaseSize4x4
    {152, 0, 0, 0, 0, 0, 0, 0},  // Waterfalls
    {152, 0, 0, 0, 0, 0, 0, 0},  // Rapids
    {26, 0, 0, 0, 0, 0, 0, 0},  // OnRidePhotoSection
    {0, 255, 255, 0, 0, 0, 0, 0},  // BaseSize2x4
    {0, 255, 255, 0, 0, 0, 0, 0},  // BaseSize5x1
    {27, 0, 0, 0, 0, 0, 0, 0},  // WaterSplash
    {0, 255, 255, 0, 0, 0, 0, 0},  // StallBase
    {0, 255, 255, 0, 0, 0, 0, 0},  // BaseSize4x1
    {152, 0, 0, 0, 0, 0, 0, 0},  // Whirlpool
    {0, 255, 255, 0, 0, 0, 0, 0},  // KioskBase
    {0, 255, 255, 0, 0, 0, 0, 0},  // BaseSize4x1Wheel
    {0, 255, 255, 0, 0, 0, 0, 0},  // BaseSize3x3
    {170, 141, 0, 10, 0, 0, 0, 0},  // SlopeUpToVertical
    {170, 141, 141, 10, 10, 0, 0, 0},  // VerticalTrack
    {0, 0, 0, 10, 10, 0, 0, 0},  // VerticalRise
    {0, 0, 0, 18, 18, 0, 0, 0},  // VerticalDrop
    {0, 0, 0, 10, 4, 0, 0, 0},  // SteepSlopeUpToVerticalRise
    {0, 0, 0, 8, 18, 0, 0, 0},  // VerticalDropToSteepSlopeDown
    {0, 0, 0, 4, 10, 0, 0, 0},  // VerticalRiseToSteepSlopeUp
    {0, 0, 0, 18, 8, 0, 0, 0},  // SteepSlopeDownToVerticalDrop
    {172, 0, 0, 0, 0, 0, 0, 0},  // HoldingBrakeForDrop
    {0, 7, 7, 0, 0, 0, 0, 0},  // LeftCurveLargeToDiagonal
    {0, 8, 8, 0, 0, 0, 0, 0},  // RightCurveLargeToDiagonal
    {0, 7, 7, 0, 0, 0, 0, 0},  // LeftCurveLargeFromDiagonal
    {0, 8, 8, 0, 0, 0, 0, 0},  // RightCurveLargeFromDiagonal
    {0, 7, 7, 0, 0, 2, 2, 0},  // LeftCurveLargeToDiagonalBanked
    {0, 8, 8, 0, 0, 4, 4, 0},  // RightCurveLargeToDiagonalBanked
    {0, 7, 7, 0, 0, 2, 2, 0},  // LeftCurveLargeFromDiagonalBanked
    {0, 8, 8, 0, 0, 4, 4, 0},  // RightCurveLargeFromDiagonalBanked
    {0, 0, 0, 0, 0, 0, 0, 0},  // DiagonalLevel
    {0, 0, 0, 2, 2, 0, 0, 0},  // DiagonalSlopeUp
    {0, 0, 0, 4, 4, 0, 0, 0},  // DiagonalSteepSlopeUp
    {0, 0, 0, 2, 0, 0, 0, 0},  // DiagonalLevelToSlopeUp
    {0, 0, 0, 4, 2, 0, 0, 0},  // DiagonalSlopeUpToSteepSlopeUp
    {0, 0, 0, 2, 4, 0, 0, 0},  // DiagonalSteepSlopeUpToSlopeUp
    {0, 0, 0, 0, 2, 0, 0, 0},  // DiagonalSlopeUpToLevel
    {0, 0, 0, 6, 6, 0, 0, 0},  // DiagonalSlopeDown
    {0, 0, 0, 8, 8, 0, 0, 0},  // DiagonalSteepSlopeDown
    {0, 0, 0, 6, 0, 0, 0, 0},  // DiagonalLevelToSlopeDown
    {0, 0, 0, 8, 6, 0, 0, 0},  // DiagonalSlopeDownToSteepSlopeDown
    {0, 0, 0, 6, 8, 0, 0, 0},  // DiagonalSteepSlopeDownToSlopeDown
    {0, 0, 0, 0, 6, 0, 0, 0},  // DiagonalSlopeDownToLevel
    {0, 0, 0, 4, 0, 0, 0, 0},  // DiagonalLevelToSteepSlopeUp
    {0, 0, 0, 0, 4, 0, 0, 0},  // DiagonalSteepSlopeUpToLevel
    {0, 0, 0, 8, 0, 0, 0, 0},  // DiagonalLevelToSteepSlopeDown
    {0, 0, 0, 0, 8, 0, 0, 0},  // DiagonalSteepSlopeDownToLevel
    {0, 0, 0, 0, 0, 2, 0, 0},  // DiagonalLevelToLeftBank
    {0, 0, 0, 0, 0, 4, 0, 0},  // DiagonalLevelToRightBank
    {0, 0, 0, 0, 0, 0, 2, 0},  // DiagonalLeftBankToLevel
    {0, 0, 0, 0, 0, 0, 4, 0},  // DiagonalRightBankToLevel
    {0, 0, 0, 2, 0, 0, 2, 0},  // DiagonalLeftBankToSlopeUp
    {0, 0, 0, 2, 0, 0, 4, 0},  // DiagonalRightBankToSlopeUp
    {0, 0, 0, 0, 2, 2, 0, 0},  // DiagonalSlopeUpToLeftBank
    {0, 0, 0, 0, 2, 4, 0, 0},  // DiagonalSlopeUpToRightBank
    {0, 0, 0, 6, 0, 0, 2, 0},  // DiagonalLeftBankToSlopeDown
    {0, 0, 0, 6, 0, 0, 4, 0},  // DiagonalRightBankToSlopeDown
    {0, 0, 0, 0, 6, 2, 0, 0},  // DiagonalSlopeDownToLeftBank
    {0, 0, 0, 0, 6, 4, 0, 0},  // DiagonalSlopeDownToRightBank
    {0, 0, 0, 0, 0, 2, 2, 0},  // DiagonalLeftBank
    {0, 0, 0, 0, 0, 4, 4, 0},  // DiagonalRightBank
};

// One word per type, eight per row, with the covered type range in the trailing comment. Each
// diagonal piece holds the same word as its straight counterpart: DiagonalSlopeUp (142) through
// DiagonalSlopeDownToLevel (153) repeat SlopeUp (4) through SlopeDownToLevel (15), and 162 to 171
// repeat 24 to 33.
const uint16_t TrackElementFlagsTable[TrackElementTypeCount] = {
    0x1000, 0x0000, 0x0000, 0x0000, 0x1140, 0x1540, 0x1040, 0x1540,  // 0-7
    0x1540, 0x1140, 0x0120, 0x0520, 0x0120, 0x0520, 0x0520, 0x0020,  // 8-15
    0x0002, 0x0004, 0x0000, 0x0000, 0x0000, 0x0000, 0x000a, 0x000c,  // 16-23
    0x0040, 0x0040, 0x0140, 0x0140, 0x0120, 0x0120, 0x0020, 0x0020,  // 24-31
    0x0000, 0x0000, 0x3152, 0x3154, 0x0132, 0x0134, 0x0000, 0x0000,  // 32-39
    0x0180, 0x0180, 0x0002, 0x0004, 0x000a, 0x000c, 0x3152, 0x3154,  // 40-47
    0x0032, 0x0034, 0x0002, 0x0004, 0x0080, 0x0080, 0x0080, 0x0080,  // 48-55
    0x01c0, 0x00a0, 0x00d2, 0x00d4, 0x01b2, 0x01b4, 0x1440, 0x1540,  // 56-63
    0x0520, 0x0420, 0x0000, 0x0440, 0x0000, 0x0140, 0x0540, 0x0040,  // 64-71
    0x0540, 0x0540, 0x0140, 0x0120, 0x0520, 0x0120, 0x0520, 0x0520,  // 72-79
    0x0020, 0x0002, 0x0004, 0x0000, 0x0000, 0x0002, 0x0004, 0x085a,  // 80-87
    0x085c, 0x093a, 0x093c, 0x085a, 0x085c, 0x093a, 0x093c, 0x0552,  // 88-95
    0x0554, 0x0532, 0x0534, 0x0000, 0x0000, 0x0200, 0x085a, 0x085c,  // 96-103
    0x093a, 0x093c, 0x0852, 0x0854, 0x0932, 0x0934, 0x0000, 0x0000,  // 104-111
    0x0000, 0x0000, 0x0200, 0x0200, 0x0000, 0x0000, 0x0000, 0x0000,  // 112-119
    0x0000, 0x0000, 0x0000, 0x0000, 0x0440, 0x0440, 0x0440, 0x0420,  // 120-127
    0x0540, 0x0520, 0x0440, 0x0420, 0x0000, 0x0002, 0x0004, 0x0002,  // 128-135
    0x0004, 0x000a, 0x000c, 0x000a, 0x000c, 0x1000, 0x1140, 0x1540,  // 136-143
    0x1040, 0x1540, 0x1540, 0x1140, 0x0120, 0x0520, 0x0120, 0x0520,  // 144-151
    0x0520, 0x0020, 0x1440, 0x1540, 0x0520, 0x0420, 0x0000, 0x0000,  // 152-159
    0x0000, 0x0000, 0x0040, 0x0040, 0x0140, 0x0140, 0x0120, 0x0120,  // 160-167
    0x0020, 0x0020, 0x0000, 0x0000,  // 168-171
};

// One byte per tile of each type, up to 16, the length of the longest sequence (BaseSize4x4). A
// row written as {} or with fewer bytes than 16 is zero-filled by the language, so tiles past the
// listed bytes read as 0. The station, maze, base, stall and kiosk rows are the only ones with
// non-zero bytes.
const uint8_t TrackElementTileFlagsTable[TrackElementTypeCount][16] = {
    {},  // Level
    {0x1a},  // StationFront
    {0x1a},  // StationRear
    {0x1a},  // StationMiddle
    {},  // SlopeUp
    {},  // SteepSlopeUp
    {},  // LevelToSlopeUp
    {},  // SlopeUpToSteepSlopeUp
    {},  // SteepSlopeUpToSlopeUp
    {},  // SlopeUpToLevel
    {},  // SlopeDown
    {},  // SteepSlopeDown
    {},  // LevelToSlopeDown
    {},  // SlopeDownToSteepSlopeDown
    {},  // SteepSlopeDownToSlopeDown
    {},  // SlopeDownToLevel
    {},  // LeftCurve
    {},  // RightCurve
    {},  // LevelToLeftBank
    {},  // LevelToRightBank
    {},  // LeftBankToLevel
    {},  // RightBankToLevel
    {},  // LeftCurveBanked
    {},  // RightCurveBanked
    {},  // LeftBankToSlopeUp
    {},  // RightBankToSlopeUp
    {},  // SlopeUpToLeftBank
    {},  // SlopeUpToRightBank
    {},  // LeftBankToSlopeDown
    {},  // RightBankToSlopeDown
    {},  // SlopeDownToLeftBank
    {},  // SlopeDownToRightBank
    {},  // LeftBank
    {},  // RightBank
    {},  // LeftCurveSlopeUp
    {},  // RightCurveSlopeUp
    {},  // LeftCurveSlopeDown
    {},  // RightCurveSlopeDown
    {},  // SBendLeft
    {},  // SBendRight
    {},  // VerticalLoopLeft
    {},  // VerticalLoopRight
    {},  // LeftCurveSmall
    {},  // RightCurveSmall
    {},  // LeftCurveSmallBanked
    {},  // RightCurveSmallBanked
    {},  // LeftCurveSmallSlopeUp
    {},  // RightCurveSmallSlopeUp
    {},  // LeftCurveSmallSlopeDown
    {},  // RightCurveSmallSlopeDown
    {},  // LeftCurveVerySmall
    {},  // RightCurveVerySmall
    {},  // InLineTwistLeftUp
    {},  // InLineTwistRightUp
    {},  // InLineTwistLeftDown
    {},  // InLineTwistRightDown
    {},  // HalfLoopUp
    {},  // HalfLoopDown
    {},  // HalfCorkscrewLeftUp
    {},  // HalfCorkscrewRightUp
    {},  // HalfCorkscrewLeftDown
    {},  // HalfCorkscrewRightDown
    {},  // LevelToSteepSlopeUp
    {},  // SteepSlopeUpToLevel
    {},  // LevelToSteepSlopeDown
    {},  // SteepSlopeDownToLevel
    {0x10, 0x09, 0x01, 0x03, 0x08, 0x02, 0x0c, 0x06, 0x04},  // TowerBase
    {},  // TowerVerticalSection
    {},  // EnclosedLevel
    {},  // EnclosedSlopeUp
    {},  // EnclosedSteepSlopeUp
    {},  // EnclosedLevelToSlopeUp
    {},  // EnclosedSlopeUpToSteepSlopeUp
    {},  // EnclosedSteepSlopeUpToSlopeUp
    {},  // EnclosedSlopeUpToLevel
    {},  // EnclosedSlopeDown
    {},  // EnclosedSteepSlopeDown
    {},  // EnclosedLevelToSlopeDown
    {},  // EnclosedSlopeDownToSteepSlopeDown
    {},  // EnclosedSteepSlopeDownToSlopeDown
    {},  // EnclosedSlopeDownToLevel
    {},  // EnclosedLeftCurve
    {},  // EnclosedRightCurve
    {},  // EnclosedSBendLeft
    {},  // EnclosedSBendRight
    {},  // EnclosedLeftCurveSmall
    {},  // EnclosedRightCurveSmall
    {},  // HelixUpSmallLeft
    {},  // HelixUpSmallRight
    {},  // HelixDownSmallLeft
    {},  // HelixDownSmallRight
    {},  // HelixUpLargeLeft
    {},  // HelixUpLargeRight
    {},  // HelixDownLargeLeft
    {},  // HelixDownLargeRight
    {},  // LeftCurveSmallSteepSlopeUp
    {},  // RightCurveSmallSteepSlopeUp
    {},  // LeftCurveSmallSteepSlopeDown
    {},  // RightCurveSmallSteepSlopeDown
    {},  // Brakes
    {},  // Booster
    {0x1f},  // MazeTile
    {},  // HelixUpLargeQuarterLeft
    {},  // HelixUpLargeQuarterRight
    {},  // HelixDownLargeQuarterLeft
    {},  // HelixDownLargeQuarterRight
    {},  // HelixUpLeft
    {},  // HelixUpRight
    {},  // HelixDownLeft
    {},  // HelixDownRight
    {0x19, 0x03, 0x0c, 0x06},  // BaseSize2x2
    {0x19, 0x01, 0x01, 0x03, 0x08, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x02, 0x0c, 0x04, 0x04, 0x06},  // BaseSize4x4
    {},  // Waterfalls
    {},  // Rapids
    {},  // OnRidePhotoSection
    {0x19, 0x01, 0x01, 0x03, 0x0c, 0x04, 0x04, 0x06},  // BaseSize2x4
    {0x1a, 0x00, 0x0a, 0x0a, 0x00},  // BaseSize5x1
    {},  // WaterSplash
    {0x31},  // StallBase
    {0x1a, 0x0a, 0x0a, 0x0a},  // BaseSize4x1
    {},  // Whirlpool
    {0x3f},  // KioskBase
    {0x1a, 0x00, 0x0a, 0x00},  // BaseSize4x1Wheel
    {0x10, 0x09, 0x01, 0x03, 0x08, 0x02, 0x0c, 0x06, 0x04},  // BaseSize3x3
    {},  // SlopeUpToVertical
    {},  // VerticalTrack
    {},  // VerticalRise
    {},  // VerticalDrop
    {},  // SteepSlopeUpToVerticalRise
    {},  // VerticalDropToSteepSlopeDown
    {},  // VerticalRiseToSteepSlopeUp
    {},  // SteepSlopeDownToVerticalDrop
    {},  // HoldingBrakeForDrop
    {},  // LeftCurveLargeToDiagonal
    {},  // RightCurveLargeToDiagonal
    {},  // LeftCurveLargeFromDiagonal
    {},  // RightCurveLargeFromDiagonal
    {},  // LeftCurveLargeToDiagonalBanked
    {},  // RightCurveLargeToDiagonalBanked
    {},  // LeftCurveLargeFromDiagonalBanked
    {},  // RightCurveLargeFromDiagonalBanked
    {},  // DiagonalLevel
    {},  // DiagonalSlopeUp
    {},  // DiagonalSteepSlopeUp
    {},  // DiagonalLevelToSlopeUp
    {},  // DiagonalSlopeUpToSteepSlopeUp
    {},  // DiagonalSteepSlopeUpToSlopeUp
    {},  // DiagonalSlopeUpToLevel
    {},  // DiagonalSlopeDown
    {},  // DiagonalSteepSlopeDown
    {},  // DiagonalLevelToSlopeDown
    {},  // DiagonalSlopeDownToSteepSlopeDown
    {},  // DiagonalSteepSlopeDownToSlopeDown
    {},  // DiagonalSlopeDownToLevel
    {},  // DiagonalLevelToSteepSlopeUp
    {},  // DiagonalSteepSlopeUpToLevel
    {},  // DiagonalLevelToSteepSlopeDown
    {},  // DiagonalSteepSlopeDownToLevel
    {},  // DiagonalLevelToLeftBank
    {},  // DiagonalLevelToRightBank
    {},  // DiagonalLeftBankToLevel
    {},  // DiagonalRightBankToLevel
    {},  // DiagonalLeftBankToSlopeUp
    {},  // DiagonalRightBankToSlopeUp
    {},  // DiagonalSlopeUpToLeftBank
    {},  // DiagonalSlopeUpToRightBank
    {},  // DiagonalLeftBankToSlopeDown
    {},  // DiagonalRightBankToSlopeDown
    {},  // DiagonalSlopeDownToLeftBank
    {},  // DiagonalSlopeDownToRightBank
    {},  // DiagonalLeftBank
    {},  // DiagonalRightBank
};

// One byte per tile, laid out like the tile flags table. Most row lengths follow the piece's tile
// count, e.g. seven bytes for LeftCurve and ten for the vertical loops. Straight tiles use 0x0a.
// Base pieces hold zeros, and the diagonal rows repeat 0x0c, 0x06, 0x09, 0x03.
const uint8_t TrackElementWallSidesTable[TrackElementTypeCount][16] = {
    {0x0a},  // Level
    {0x0a},  // StationFront
    {0x0a},  // StationRear
    {0x0a},  // StationMiddle
    {0x0a},  // SlopeUp
    {0x0a},  // SteepSlopeUp
    {0x0a},  // LevelToSlopeUp
    {0x0a},  // SlopeUpToSteepSlopeUp
    {0x0a},  // SteepSlopeUpToSlopeUp
    {0x0a},  // SlopeUpToLevel
    {0x0a},  // SlopeDown
    {0x0a},  // SteepSlopeDown
    {0x0a},  // LevelToSlopeDown
    {0x0a},  // SlopeDownToSteepSlopeDown
    {0x0a},  // SteepSlopeDownToSlopeDown
    {0x0a},  // SlopeDownToLevel
    {0x0a, 0x0c, 0x00, 0x00, 0x0c, 0x00, 0x0a},  // LeftCurve
    {0x0a, 0x06, 0x00, 0x00, 0x06, 0x00, 0x0a},  // RightCurve
    {0x0a},  // LevelToLeftBank
    {0x0a},  // LevelToRightBank
    {0x0a},  // LeftBankToLevel
    {0x0a},  // RightBankToLevel
    {0x0a, 0x0c, 0x00, 0x00, 0x0c, 0x00, 0x0a},  // LeftCurveBanked
    {0x0a, 0x06, 0x00, 0x00, 0x06, 0x00, 0x0a},  // RightCurveBanked
    {0x0a},  // LeftBankToSlopeUp
    {0x0a},  // RightBankToSlopeUp
    {0x0a},  // SlopeUpToLeftBank
    {0x0a},  // SlopeUpToRightBank
    {0x0a},  // LeftBankToSlopeDown
    {0x0a},  // RightBankToSlopeDown
    {0x0a},  // SlopeDownToLeftBank
    {0x0a},  // SlopeDownToRightBank
    {0x0a},  // LeftBank
    {0x0a},  // RightBank
    {0x0a, 0x0c, 0x00, 0x00, 0x0c, 0x00, 0x0a},  // LeftCurveSlopeUp
    {0x0a, 0x06, 0x00, 0x00, 0x06, 0x00, 0x0a},  // RightCurveSlopeUp
    {0x0a, 0x00, 0x0c, 0x00, 0x00, 0x0c, 0x0a},  // LeftCurveSlopeDown
    {0x0a, 0x00, 0x06, 0x00, 0x00, 0x06, 0x0a},  // RightCurveSlopeDown
    {0x0a, 0x00, 0x00, 0x0a},  // SBendLeft
    {0x0a, 0x00, 0x00, 0x0a},  // SBendRight
    {0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a},  // VerticalLoopLeft
    {0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a},  // VerticalLoopRight
    {0x0a, 0x0c, 0x00, 0x0a},  // LeftCurveSmall
    {0x0a, 0x06, 0x00, 0x0a},  // RightCurveSmall
    {0x0a, 0x0c, 0x00, 0x0a},  // LeftCurveSmallBanked
    {0x0a, 0x06, 0x00, 0x0a},  // RightCurveSmallBanked
    {0x0a, 0x0c, 0x00, 0x0a},  // LeftCurveSmallSlopeUp
    {0x0a, 0x06, 0x00, 0x0a},  // RightCurveSmallSlopeUp
    {0x0a, 0x00, 0x0c, 0x0a},  // LeftCurveSmallSlopeDown
    {0x0a, 0x00, 0x06, 0x0a},  // RightCurveSmallSlopeDown
    {0x0a},  // LeftCurveVerySmall
    {0x0a},  // RightCurveVerySmall
    {0x0a, 0x0a, 0x0a},  // InLineTwistLeftUp
    {0x0a, 0x0a, 0x0a},  // InLineTwistRightUp
    {0x0a, 0x0a, 0x0a},  // InLineTwistLeftDown
    {0x0a, 0x0a, 0x0a},  // InLineTwistRightDown
    {0x0a, 0x0a, 0x0a, 0x0a},  // HalfLoopUp
    {0x0a, 0x0a, 0x0a, 0x0a},  // HalfLoopDown
    {0x0a, 0x0a, 0x0a},  // HalfCorkscrewLeftUp
    {0x0a, 0x0a, 0x0a},  // HalfCorkscrewRightUp
    {0x0a, 0x0a, 0x0a},  // HalfCorkscrewLeftDown
    {0x0a, 0x0a, 0x0a},  // HalfCorkscrewRightDown
    {0x0a},  // LevelToSteepSlopeUp
    {0x0a},  // SteepSlopeUpToLevel
    {0x0a},  // LevelToSteepSlopeDown
    {0x0a},  // SteepSlopeDownToLevel
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // TowerBase
    {0x0a},  // TowerVerticalSection
    {0x0a},  // EnclosedLevel
    {0x0a},  // EnclosedSlopeUp
    {0x0a},  // EnclosedSteepSlopeUp
    {0x0a},  // EnclosedLevelToSlopeUp
    {0x0a},  // EnclosedSlopeUpToSteepSlopeUp
    {0x0a},  // EnclosedSteepSlopeUpToSlopeUp
    {0x0a},  // EnclosedSlopeUpToLevel
    {0x0a},  // EnclosedSlopeDown
    {0x0a},  // EnclosedSteepSlopeDown
    {0x0a},  // EnclosedLevelToSlopeDown
    {0x0a},  // EnclosedSlopeDownToSteepSlopeDown
    {0x0a},  // EnclosedSteepSlopeDownToSlopeDown
    {0x0a},  // EnclosedSlopeDownToLevel
    {0x0a, 0x0c, 0x00, 0x00, 0x0c, 0x00, 0x0a},  // EnclosedLeftCurve
    {0x0a, 0x06, 0x00, 0x00, 0x06, 0x00, 0x0a},  // EnclosedRightCurve
    {0x0a, 0x00, 0x00, 0x0a},  // EnclosedSBendLeft
    {0x0a, 0x00, 0x00, 0x0a},  // EnclosedSBendRight
    {0x0a, 0x0c, 0x00, 0x0a},  // EnclosedLeftCurveSmall
    {0x0a, 0x06, 0x00, 0x0a},  // EnclosedRightCurveSmall
    {0x0a, 0x0c, 0x00, 0x0a, 0x0a, 0x06, 0x00, 0x0a},  // HelixUpSmallLeft
    {0x0a, 0x06, 0x00, 0x0a, 0x0a, 0x0c, 0x00, 0x0a},  // HelixUpSmallRight
    {0x0a, 0x00, 0x0c, 0x0a, 0x0a, 0x00, 0x06, 0x0a},  // HelixDownSmallLeft
    {0x0a, 0x00, 0x06, 0x0a, 0x0a, 0x00, 0x0c, 0x0a},  // HelixDownSmallRight
    {0x0a, 0x0c, 0x00, 0x00, 0x0c, 0x00, 0x0a, 0x0a, 0x06, 0x00, 0x00, 0x06, 0x00, 0x0a},  // HelixUpLargeLeft
    {0x0a, 0x06, 0x00, 0x00, 0x06, 0x00, 0x0a, 0x0a, 0x0c, 0x00, 0x00, 0x0c, 0x00, 0x0a},  // HelixUpLargeRight
    {0x0a, 0x00, 0x0c, 0x00, 0x00, 0x0c, 0x0a, 0x0a, 0x00, 0x06, 0x00, 0x00, 0x06, 0x0a},  // HelixDownLargeLeft
    {0x0a, 0x00, 0x06, 0x00, 0x00, 0x06, 0x0a, 0x0a, 0x00, 0x0c, 0x00, 0x00, 0x0c, 0x0a},  // HelixDownLargeRight
    {0x0a},  // LeftCurveSmallSteepSlopeUp
    {0x0a},  // RightCurveSmallSteepSlopeUp
    {0x0a},  // LeftCurveSmallSteepSlopeDown
    {0x0a},  // RightCurveSmallSteepSlopeDown
    {0x0a},  // Brakes
    {0x0a},  // Booster
    {0x00},  // MazeTile
    {0x0a, 0x0c, 0x00, 0x00, 0x0c, 0x00, 0x0a},  // HelixUpLargeQuarterLeft
    {0x0a, 0x06, 0x00, 0x00, 0x06, 0x00, 0x0a},  // HelixUpLargeQuarterRight
    {0x0a, 0x00, 0x0c, 0x00, 0x00, 0x0c, 0x0a},  // HelixDownLargeQuarterLeft
    {0x0a, 0x00, 0x06, 0x00, 0x00, 0x06, 0x0a},  // HelixDownLargeQuarterRight
    {0x0a, 0x0c, 0x00, 0x00, 0x0c, 0x00, 0x0a},  // HelixUpLeft
    {0x0a, 0x06, 0x00, 0x00, 0x06, 0x00, 0x0a},  // HelixUpRight
    {0x0a, 0x00, 0x0c, 0x00, 0x00, 0x0c, 0x0a},  // HelixDownLeft
    {0x0a, 0x00, 0x06, 0x00, 0x00, 0x06, 0x0a},  // HelixDownRight
    {0x00, 0x00, 0x00, 0x00},  // BaseSize2x2
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // BaseSize4x4
    {0x0a},  // Waterfalls
    {0x0a},  // Rapids
    {0x0a},  // OnRidePhotoSection
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // BaseSize2x4
    {0x00, 0x00, 0x00, 0x00, 0x00},  // BaseSize5x1
    {0x0a, 0x0a, 0x0a, 0x0a, 0x0a},  // WaterSplash
    {0x00},  // StallBase
    {0x00, 0x00, 0x00, 0x00},  // BaseSize4x1
    {0x0a},  // Whirlpool
    {0x00},  // KioskBase
    {0x00, 0x00, 0x00, 0x00},  // BaseSize4x1Wheel
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // BaseSize3x3
    {0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a},  // SlopeUpToVertical
    {0x0a, 0x0a},  // VerticalTrack
    {0x0a, 0x0a},  // VerticalRise
    {0x0a, 0x0a},  // VerticalDrop
    {0x0a, 0x0a},  // SteepSlopeUpToVerticalRise
    {0x0a},  // VerticalDropToSteepSlopeDown
    {0x0a},  // VerticalRiseToSteepSlopeUp
    {0x0a, 0x0a},  // SteepSlopeDownToVerticalDrop
    {0x0a},  // HoldingBrakeForDrop
    {0x0a, 0x0a, 0x06, 0x0a, 0x09},  // LeftCurveLargeToDiagonal
    {0x0a, 0x0a, 0x0c, 0x0a, 0x03},  // RightCurveLargeToDiagonal
    {0x0c, 0x0a, 0x03, 0x0a, 0x0a},  // LeftCurveLargeFromDiagonal
    {0x0c, 0x0a, 0x03, 0x0a, 0x0a},  // RightCurveLargeFromDiagonal
    {0x0a, 0x0a, 0x06, 0x0a, 0x09},  // LeftCurveLargeToDiagonalBanked
    {0x0a, 0x0a, 0x0c, 0x0a, 0x03},  // RightCurveLargeToDiagonalBanked
    {0x0c, 0x0a, 0x03, 0x0a, 0x0a},  // LeftCurveLargeFromDiagonalBanked
    {0x0c, 0x0a, 0x03, 0x0a, 0x0a},  // RightCurveLargeFromDiagonalBanked
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalLevel
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSlopeUp
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSteepSlopeUp
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalLevelToSlopeUp
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSlopeUpToSteepSlopeUp
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSteepSlopeUpToSlopeUp
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSlopeUpToLevel
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSlopeDown
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSteepSlopeDown
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalLevelToSlopeDown
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSlopeDownToSteepSlopeDown
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSteepSlopeDownToSlopeDown
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSlopeDownToLevel
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalLevelToSteepSlopeUp
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSteepSlopeUpToLevel
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalLevelToSteepSlopeDown
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSteepSlopeDownToLevel
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalLevelToLeftBank
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalLevelToRightBank
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalLeftBankToLevel
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalRightBankToLevel
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalLeftBankToSlopeUp
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalRightBankToSlopeUp
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSlopeUpToLeftBank
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSlopeUpToRightBank
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalLeftBankToSlopeDown
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalRightBankToSlopeDown
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSlopeDownToLeftBank
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalSlopeDownToRightBank
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalLeftBank
    {0x0c, 0x06, 0x09, 0x03},  // DiagonalRightBank
};

// One price word per type, six per row, with the range in the trailing comment. Left and right
// versions of a piece cost the same. Enclosed slopes match the plain ones (EnclosedLevel 0x10000,
// like Level). TowerBase and BaseSize3x3 share 0x90000.
const uint32_t TrackElementPriceTable[TrackElementTypeCount] = {
    0x10000, 0x18000, 0x18000, 0x18000, 0x13800, 0x1c000,  // 0-5
    0x11c00, 0x18000, 0x18000, 0x11c00, 0x13800, 0x1c000,  // 6-11
    0x11c00, 0x18000, 0x18000, 0x11c00, 0x3ed4f, 0x3ed4f,  // 12-17
    0x11000, 0x11000, 0x11000, 0x11000, 0x42c25, 0x42c25,  // 18-23
    0x12dc0, 0x12dc0, 0x12dc0, 0x12dc0, 0x12dc0, 0x12dc0,  // 24-29
    0x12dc0, 0x12dc0, 0x11000, 0x11000, 0x4c939, 0x4c939,  // 30-35
    0x4c939, 0x4c939, 0x30000, 0x30000, 0x78000, 0x78000,  // 36-41
    0x25b30, 0x25b30, 0x280e3, 0x280e3, 0x2df22, 0x2df22,  // 42-47
    0x2df22, 0x2df22, 0x0c910, 0x0c910, 0x30000, 0x30000,  // 48-53
    0x30000, 0x30000, 0x3c000, 0x3c000, 0x38000, 0x38000,  // 54-59
    0x38000, 0x38000, 0x18000, 0x18000, 0x18000, 0x18000,  // 60-65
    0x90000, 0x10000, 0x10000, 0x13800, 0x1c000, 0x11c00,  // 66-71
    0x18000, 0x18000, 0x11c00, 0x13800, 0x1c000, 0x11c00,  // 72-77
    0x18000, 0x18000, 0x11c00, 0x3ed4f, 0x3ed4f, 0x30000,  // 78-83
    0x30000, 0x25b30, 0x25b30, 0x501c6, 0x501c6, 0x501c6,  // 84-89
    0x501c6, 0x85903, 0x85903, 0x85903, 0x85903, 0x15fdc,  // 90-95
    0x15fdc, 0x15fdc, 0x15fdc, 0x16000, 0x30000, 0x10000,  // 96-101
    0x42c81, 0x42c81, 0x42c81, 0x42c81, 0x42c25, 0x42c25,  // 102-107
    0x42c25, 0x42c25, 0x40000, 0x100000, 0x18000, 0x18000,  // 108-113
    0x10000, 0x80000, 0x50000, 0x50000, 0x10000, 0x40000,  // 114-119
    0x18000, 0x10000, 0x40000, 0x90000, 0x20000, 0x20000,  // 120-125
    0x20000, 0x20000, 0x20000, 0x20000, 0x20000, 0x20000,  // 126-131
    0x16000, 0x2f1f9, 0x2f1f9, 0x2f1f9, 0x2f1f9, 0x32118,  // 132-137
    0x32118, 0x32118, 0x32118, 0x16a09, 0x1b93b, 0x27990,  // 138-143
    0x191a2, 0x21f0e, 0x21f0e, 0x191a2, 0x1b93b, 0x27990,  // 144-149
    0x191a2, 0x21f0e, 0x21f0e, 0x191a2, 0x21f0e, 0x21f0e,  // 150-155
    0x21f0e, 0x21f0e, 0x180aa, 0x180aa, 0x180aa, 0x180aa,  // 156-161
    0x1aabc, 0x1aabc, 0x1aabc, 0x1aabc, 0x1aabc, 0x1aabc,  // 162-167
    0x1aabc, 0x1aabc, 0x180aa, 0x180aa,  // 168-171
};

// Eight entries per row. Left and right versions usually get separate numbers (SBendLeft 946,
// SBendRight 947). The up and down twists share 917 and 918, and both half loops carry 1623.
const uint16_t TrackElementNameTable[TrackElementTypeCount] = {
    0, 973, 0, 0, 0, 0, 0, 0,  // 0-7
    0, 0, 0, 0, 0, 0, 0, 0,  // 8-15
    0, 0, 0, 0, 0, 0, 0, 0,  // 16-23
    0, 0, 0, 0, 0, 0, 0, 0,  // 24-31
    0, 0, 0, 0, 0, 0, 946, 947,  // 32-39
    949, 950, 0, 0, 0, 0, 0, 0,  // 40-47
    0, 0, 0, 0, 917, 918, 917, 918,  // 48-55
    1623, 1623, 919, 920, 919, 920, 0, 0,  // 56-63
    0, 0, 921, 922, 0, 0, 0, 0,  // 64-71
    0, 0, 0, 0, 0, 0, 0, 0,  // 72-79
    0, 0, 0, 0, 0, 0, 0, 923,  // 80-87
    924, 925, 926, 927, 928, 929, 930, 0,  // 88-95
    0, 0, 0, 1617, 1618, 0, 931, 932,  // 96-103
    933, 934, 935, 936, 937, 938, 0, 0,  // 104-111
    939, 940, 1627, 0, 0, 1628, 0, 0,  // 112-119
    941, 0, 0, 0, 2043, 2044, 0, 0,  // 120-127
    0, 0, 0, 0, 2045, 0, 0, 0,  // 128-135
    0, 0, 0, 0, 0, 0, 0, 0,  // 136-143
    0, 0, 0, 0, 0, 0, 0, 0,  // 144-151
    0, 0, 0, 0, 0, 0, 0, 0,  // 152-159
    0, 0, 0, 0, 0, 0, 0, 0,  // 160-167
    0, 0, 0, 0,  // 168-171
};

// One 32-bit word per type, eight per row in type order from 0, with no index comments. Mirrored
// pairs hold equal words (LeftCurve and RightCurve both 0x41). TowerBase (66) and BaseSize3x3
// (123) both hold 0xca.
const uint32_t TrackElementHeightMarkMask[TrackElementTypeCount] = {
    0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1,
    0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1,
    0x41, 0x41, 0x1, 0x1, 0x1, 0x1, 0x41, 0x41,
    0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1,
    0x1, 0x1, 0x41, 0x41, 0x41, 0x41, 0x9, 0x9,
    0x201, 0x201, 0x9, 0x9, 0x9, 0x9, 0x9, 0x9,
    0x9, 0x9, 0x1, 0x1, 0x5, 0x5, 0x5, 0x5,
    0x9, 0x9, 0x5, 0x5, 0x5, 0x5, 0x1, 0x1,
    0x1, 0x1, 0xca, 0x1, 0x1, 0x1, 0x1, 0x1,
    0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x1,
    0x1, 0x41, 0x41, 0x9, 0x9, 0x9, 0x9, 0x81,
    0x81, 0x81, 0x81, 0x2001, 0x2001, 0x2001, 0x2001, 0x1,
    0x1, 0x1, 0x1, 0x1, 0x1, 0x1, 0x41, 0x41,
    0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0xf, 0x9009,
    0x1, 0x1, 0x1, 0x99, 0x12, 0x11, 0x1, 0xa,
    0x1, 0x1, 0xa, 0xca, 0x41, 0x3, 0x3, 0x3,
    0x3, 0x1, 0x1, 0x3, 0x1, 0x11, 0x11, 0x11,
    0x11, 0x11, 0x11, 0x11, 0x11, 0x9, 0x9, 0x9,
    0x9, 0x9, 0x9, 0x9, 0x9, 0x9, 0x9, 0x9,
    0x9, 0x9, 0x9, 0x9, 0x9, 0x9, 0x9, 0x9,
    0x9, 0x9, 0x9, 0x9, 0x9, 0x9, 0x9, 0x9,
    0x9, 0x9, 0x9, 0x9,
};

// Maps each type to a type, sixteen per row. Most entries name their own index. The exceptions are
// Level and the slopes (0, 4 to 15) mapping to 68 to 80, the curves 16 and 17 to 81 and 82, the
// S-bends 38 and 39 to 83 and 84, and the small curves 42 and 43 to 85 and 86. Entries 68 to 86
// map to themselves, so applying the map twice gives the same type as applying it once.
const uint8_t TrackElementEnclosedVariant[TrackElementTypeCount] = {
    68, 1, 2, 3, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
    81, 82, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
    32, 33, 34, 35, 36, 37, 83, 84, 40, 41, 85, 86, 44, 45, 46, 47,
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
    80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95,
    96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127,
    128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143,
    144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159,
    160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171,
};

// Forty-nine 32-bit words, not indexed by track type (there are 172 types). Some words repeat:
// entries 0 and 1 are equal, as are 15 and 19. Most entries after 24 are zero.
const uint32_t InitialSpecialTrackBits[49] = {
    0x0501ab4e, 0x0501ab4e, 0x0181ab0e, 0x0541bb4e, 0x0101af2e, 0x0001a106, 0x0001a106,
    0x0001a10e, 0x00004006, 0x0000c71e, 0x0001a10e, 0x0000c106, 0x00100000, 0x0021a14e,
    0x00100000, 0x0721bb4e, 0x0001a30e, 0x0521ab4e, 0x00004106, 0x0721bb4e, 0x00000000,
    0x00000000, 0x00004106, 0x0000a106, 0x00004106, 0x00000000, 0x00000000, 0x00000000,
    0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
    0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
    0x00000006, 0x00000000, 0x1521bf5e, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
};

// Thirty-two entries, eight per row. Several non-0xFFFF entries match the names of pieces whose
// first connection value is that index: entry 18 holds 1623, the half loops' name, whose
// connection rows start with 18. Entries 26 and 27 hold 1627 and 1628, the names of
// OnRidePhotoSection and WaterSplash.
const uint16_t SpecialTrackNameTable[32] = {
    0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 1619, 1620,
    0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 1621, 0xFFFF, 0xFFFF, 0xFFFF,
    0xFFFF, 1622, 1623, 1624, 0xFFFF, 1625, 1625, 1626,
    0xFFFF, 0xFFFF, 1627, 1628, 1629, 0xFFFF, 0xFFFF, 0xFFFF,
};

// Counts the blocks of a type's sequence that come before End. TrackElementValid rejects an
// element whose tile index is not below this count. Level gives 1, LeftCurve 7 and BaseSize4x4 16,
// the largest count in the file.
uint8_t TrackPieceTileCount(uint8_t trackType) {
    // A type of 172 or more returns 0 instead of reading past TrackElementSequenceTable, so any
    // tile index compared with the count fails.
    if (trackType >= TrackElementTypeCount) return 0;
    // A uint8_t is enough, since no sequence here has more than 16 blocks.
    uint8_t n = 0;
    // Relies on each sequence ending with End, whose index is 0xFF. The loop itself has no other
    // bound.
    for (const TrackBlock* b = TrackElementSequenceTable[trackType]; b->index != 0xFF; ++b) n++;
    return n;
}
