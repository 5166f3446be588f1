// The construction window's choices: which piece the curve, slope, bank,
// lift and style buttons give, which buttons are greyed, the special pieces
// on offer and the choices taken over from the track at the joint.
#include "rides/ConstructionWindow.h"
#include "engine/GameState.h"
#include "rides/Ride.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include <initializer_list>

// The one construction state every function here reads and writes: cursor position, joint slope
// and bank, chosen slope, bank and curve, and the special list. ConstructionPlaceFirstPiece stores
// a first piece in curve as CurveSpecial plus its type.
TrackConstruction gTrackConstruction;

namespace {

// Only the element types this file picks are named, as ids into the flag and geometry tables. None
// (0xFF) means no piece fits and is rejected before any table is indexed.
enum Piece : uint8_t {
    Level = 0, SlopeUp = 4, SteepSlopeUp = 5, LevelToSlopeUp = 6, SlopeUpToSteepSlopeUp = 7,
    SteepSlopeUpToSlopeUp = 8, SlopeUpToLevel = 9, SlopeDown = 10, SteepSlopeDown = 11, LevelToSlopeDown = 12,
    SlopeDownToSteepSlopeDown = 13, SteepSlopeDownToSlopeDown = 14, SlopeDownToLevel = 15,
    LeftCurve = 16, RightCurve = 17, LevelToLeftBank = 18, LevelToRightBank = 19, LeftBankToLevel = 20,
    RightBankToLevel = 21, LeftCurveBanked = 22, RightCurveBanked = 23, LeftBankToSlopeUp = 24,
    RightBankToSlopeUp = 25, SlopeUpToLeftBank = 26, SlopeUpToRightBank = 27, LeftBankToSlopeDown = 28,
    RightBankToSlopeDown = 29, SlopeDownToLeftBank = 30, SlopeDownToRightBank = 31, LeftBank = 32, RightBank = 33,
    LeftCurveSlopeUp = 34, RightCurveSlopeUp = 35, LeftCurveSlopeDown = 36, RightCurveSlopeDown = 37,
    SBendLeft = 38, SBendRight = 39, VerticalLoopLeft = 40, VerticalLoopRight = 41,
    LeftCurveSmall = 42, RightCurveSmall = 43, LeftCurveSmallBanked = 44, RightCurveSmallBanked = 45,
    LeftCurveSmallSlopeUp = 46, RightCurveSmallSlopeUp = 47, LeftCurveSmallSlopeDown = 48,
    RightCurveSmallSlopeDown = 49, LeftCurveVerySmall = 50, RightCurveVerySmall = 51,
    LevelToSteepSlopeUp = 62, SteepSlopeUpToLevel = 63, LevelToSteepSlopeDown = 64, SteepSlopeDownToLevel = 65,
    LeftCurveSmallSteepSlopeUp = 95, RightCurveSmallSteepSlopeUp = 96, LeftCurveSmallSteepSlopeDown = 97,
    RightCurveSmallSteepSlopeDown = 98, VerticalRise = 126, VerticalDrop = 127,
    SteepSlopeUpToVerticalRise = 128, VerticalDropToSteepSlopeDown = 129, VerticalRiseToSteepSlopeUp = 130,
    SteepSlopeDownToVerticalDrop = 131, LeftCurveLargeToDiagonal = 133, RightCurveLargeToDiagonal = 134,
    LeftCurveLargeFromDiagonal = 135, RightCurveLargeFromDiagonal = 136,
    LeftCurveLargeToDiagonalBanked = 137, RightCurveLargeToDiagonalBanked = 138,
    LeftCurveLargeFromDiagonalBanked = 139, RightCurveLargeFromDiagonalBanked = 140,
    None = 0xFF,
};

// The diagonal counterpart of each straight piece (none for the vertical ones).
struct DiagonalPair {
    uint8_t straight, diagonal;
};
// ToDiagonal searches this list in order. A straight piece missing from it has no diagonal form,
// so VerticalRise gives None.
constexpr DiagonalPair Diagonals[] = {
    {Level, 141}, {SlopeUp, 142}, {SteepSlopeUp, 143}, {LevelToSlopeUp, 144}, {SlopeUpToSteepSlopeUp, 145},
    {SteepSlopeUpToSlopeUp, 146}, {SlopeUpToLevel, 147}, {SlopeDown, 148}, {SteepSlopeDown, 149},
    {LevelToSlopeDown, 150}, {SlopeDownToSteepSlopeDown, 151}, {SteepSlopeDownToSlopeDown, 152},
    {SlopeDownToLevel, 153}, {LevelToSteepSlopeUp, 154}, {SteepSlopeUpToLevel, 155}, {LevelToSteepSlopeDown, 156},
    {SteepSlopeDownToLevel, 157}, {LevelToLeftBank, 158}, {LevelToRightBank, 159}, {LeftBankToLevel, 160},
    {RightBankToLevel, 161}, {LeftBankToSlopeUp, 162}, {RightBankToSlopeUp, 163}, {SlopeUpToLeftBank, 164},
    {SlopeUpToRightBank, 165}, {LeftBankToSlopeDown, 166}, {RightBankToSlopeDown, 167},
    {SlopeDownToLeftBank, 168}, {SlopeDownToRightBank, 169}, {LeftBank, 170}, {RightBank, 171},
};

// Straight slope changes whatever the banks.
struct SlopePiece {
    // The slopes at the piece's two ends, in the same values the window's slope and joint slope
    // fields use.
    uint8_t start, end, piece;
};
// Slope pairs where banks never change the piece. For example, start 2 and end 4 give
// SlopeUpToSteepSlopeUp.
constexpr SlopePiece SlopePieces[] = {
    {2, 2, SlopeUp}, {4, 4, SteepSlopeUp}, {6, 6, SlopeDown}, {8, 8, SteepSlopeDown},
    {2, 4, SlopeUpToSteepSlopeUp}, {4, 2, SteepSlopeUpToSlopeUp}, {6, 8, SlopeDownToSteepSlopeDown},
    {8, 6, SteepSlopeDownToSlopeDown}, {0, 4, LevelToSteepSlopeUp}, {4, 0, SteepSlopeUpToLevel},
    {0, 8, LevelToSteepSlopeDown}, {8, 0, SteepSlopeDownToLevel}, {10, 10, VerticalRise},
    {18, 18, VerticalDrop}, {4, 10, SteepSlopeUpToVerticalRise}, {10, 4, VerticalRiseToSteepSlopeUp},
    {8, 18, SteepSlopeDownToVerticalDrop}, {18, 8, VerticalDropToSteepSlopeDown},
};

// By bank 0 / 2 / 4: 0xFF where the bank gives nothing.
uint8_t ByBank(uint8_t bank, uint8_t none, uint8_t left, uint8_t right) {
    // A bank other than 0, 2 or 4 gives None, so callers need no range check of their own. For
    // example, ByBank(4, Level, LevelToLeftBank, LevelToRightBank) gives LevelToRightBank.
    return bank == 0 ? none : bank == 2 ? left : bank == 4 ? right : static_cast<uint8_t>(None);
}

// On level track the banks alone choose the piece. Where exactly one end is level, only the bank
// at that level end counts. Every other slope pair ignores both banks and is matched in
// SlopePieces.
uint8_t StraightPiece(uint8_t ss, uint8_t es, uint8_t sb, uint8_t eb) {
    if (ss == 0 && es == 0) {
        if (sb == 0) return ByBank(eb, Level, LevelToLeftBank, LevelToRightBank);
        if (eb == 0) return ByBank(sb, Level, LeftBankToLevel, RightBankToLevel);
        // Both ends are banked here, so they must be equal. A start bank of 2 with an end bank of
        // 4 gives None.
        if (sb == eb) return ByBank(sb, Level, LeftBank, RightBank);
        return None;
    }
    // Leaving level, the start bank picks the variant; reaching level (the next two cases), the
    // end bank does.
    if (ss == 0 && es == 2) return ByBank(sb, LevelToSlopeUp, LeftBankToSlopeUp, RightBankToSlopeUp);
    if (ss == 0 && es == 6) return ByBank(sb, LevelToSlopeDown, LeftBankToSlopeDown, RightBankToSlopeDown);
    if (ss == 2 && es == 0) return ByBank(eb, SlopeUpToLevel, SlopeUpToLeftBank, SlopeUpToRightBank);
    if (ss == 6 && es == 0) return ByBank(eb, SlopeDownToLevel, SlopeDownToLeftBank, SlopeDownToRightBank);
    for (const SlopePiece& p : SlopePieces)
        if (p.start == ss && p.end == es) return p.piece;
    return None;
}

uint8_t ToDiagonal(uint8_t piece) {
    for (const DiagonalPair& d : Diagonals)
        if (d.straight == piece) return d.diagonal;
    return None;
}

// Left and right variants of a curve row.
uint8_t Side(bool left, uint8_t l, uint8_t r) { return left ? l : r; }

// Both ends share one slope, which the caller checks. An odd curve value is the left side, and an
// end bank of 2 or 4 picks the banked variant. Any other nonzero bank gives None before the
// switch.
uint8_t CurvePiece(uint8_t curve, uint8_t slope, uint8_t eb, bool toDiagonal) {
    const bool left = curve & 1;
    const bool banked = eb == 2 || eb == 4;
    if (eb != 0 && !banked) return None;
    switch (curve) {
    case CurveLeft:
    case CurveRight:
        if (slope == 0) return banked ? Side(left, LeftCurveBanked, RightCurveBanked) : Side(left, LeftCurve, RightCurve);
        if (slope == 2) return Side(left, LeftCurveSlopeUp, RightCurveSlopeUp);
        if (slope == 6) return Side(left, LeftCurveSlopeDown, RightCurveSlopeDown);
        return None;
    case CurveLeftSmall:
    case CurveRightSmall:
        if (slope == 0)
            return banked ? Side(left, LeftCurveSmallBanked, RightCurveSmallBanked)
                          : Side(left, LeftCurveSmall, RightCurveSmall);
        if (slope == 2) return Side(left, LeftCurveSmallSlopeUp, RightCurveSmallSlopeUp);
        if (slope == 4) return Side(left, LeftCurveSmallSteepSlopeUp, RightCurveSmallSteepSlopeUp);
        if (slope == 6) return Side(left, LeftCurveSmallSlopeDown, RightCurveSmallSlopeDown);
        if (slope == 8) return Side(left, LeftCurveSmallSteepSlopeDown, RightCurveSmallSteepSlopeDown);
        return None;
    // These curves ignore the bank and have no gentle-slope version. At slopes 4 and 8 they give
    // the same small steep pieces as the small curves.
    case CurveLeftVerySmall:
    case CurveRightVerySmall:
        if (slope == 0) return Side(left, LeftCurveVerySmall, RightCurveVerySmall);
        if (slope == 4) return Side(left, LeftCurveSmallSteepSlopeUp, RightCurveSmallSteepSlopeUp);
        if (slope == 8) return Side(left, LeftCurveSmallSteepSlopeDown, RightCurveSmallSteepSlopeDown);
        return None;
    // These are level only. toDiagonal picks the piece that turns into the diagonal rather than
    // out of it.
    case CurveLeftLarge:
    case CurveRightLarge:
        if (slope != 0) return None;
        if (toDiagonal)
            return banked ? Side(left, LeftCurveLargeToDiagonalBanked, RightCurveLargeToDiagonalBanked)
                          : Side(left, LeftCurveLargeToDiagonal, RightCurveLargeToDiagonal);
        return banked ? Side(left, LeftCurveLargeFromDiagonalBanked, RightCurveLargeFromDiagonalBanked)
                      : Side(left, LeftCurveLargeFromDiagonal, RightCurveLargeFromDiagonal);
    default:
        return None;
    }
}

// Eight flags are packed per byte. For example, entry 10 is bit 2 of byte 1.
bool SpecialDisabled(int i) { return (gTrackConstruction.specialDisabled[i >> 3] >> (i & 7)) & 1; }

}  // namespace

// An out-of-range ride type returns false instead of indexing the research table.
bool ConstructionRideHasTrackBit(uint8_t rideType, int bit) {
    if (rideType >= RideTypeCount) return false;
    return (gGameState.park.researchSpecialTrackBits[rideType] >> bit) & 1;
}

// A straight piece is chosen first and then mapped to its diagonal form when heading diagonally. A
// special curve value decodes back to the element type it was built from.
uint8_t ConstructionPieceChoose(uint8_t curve, uint8_t ss, uint8_t es, uint8_t sb, uint8_t eb, bool diagonal,
                                bool backwards) {
    if (curve == CurveStraight) {
        const uint8_t piece = StraightPiece(ss, es, sb, eb);
        if (piece == None || !diagonal) return piece;
        return ToDiagonal(piece);
    }
    if (curve >= CurveSpecial && curve != CurveNone) return static_cast<uint8_t>(curve - CurveSpecial);
    // Curves must keep their slope from start to end. On a diagonal, only curve values from
    // CurveLeftLarge up are tried.
    if (ss != es || (diagonal && curve < CurveLeftLarge)) return None;
    // backwards == diagonal asks for the to-diagonal piece. So forwards from straight track, or
    // backwards from diagonal track, turns into the diagonal.
    return CurvePiece(curve, ss, eb, backwards == diagonal);
}

bool ConstructionGetNextPiece(ConstructionPiece* out) {
    TrackConstruction& c = gTrackConstruction;
    const Ride* ride = RideGet(c.ride);
    if (ride == nullptr || ride->type >= RideTypeCount) return false;
    const bool backwards = c.state == ConstructionStateBackwards;
    // Bit 2 of the direction marks a diagonal heading; the low two bits give the quarter turn.
    const bool diagonal = c.direction & 4;
    // Forwards the piece starts at the joint; backwards it ends there.
    const uint8_t ss = backwards ? c.slope : c.jointSlope, es = backwards ? c.jointSlope : c.slope;
    const uint8_t sb = backwards ? c.bank : c.jointBank, eb = backwards ? c.jointBank : c.bank;
    uint8_t type = ConstructionPieceChoose(c.curve, ss, es, sb, eb, diagonal, backwards);
    // This rejects None and any id past the tables before TrackElementFlagsTable is read.
    if (type >= TrackElementTypeCount) return false;
    if (c.curve >= CurveSpecial) {
        // Type 1 and the S-bends need level, unbanked ends on both sides. Vertical loops need
        // unbanked ends and a slope of 2 at the joint forwards, or 6 as the chosen slope
        // backwards.
        if (type == 1 || type == SBendLeft || type == SBendRight) {
            if (ss != 0 || es != 0 || sb != 0 || eb != 0) return false;
        } else if (type == VerticalLoopLeft || type == VerticalLoopRight) {
            if (sb != 0 || eb != 0) return false;
            if (backwards ? c.slope != 6 : c.jointSlope != 2) return false;
        }
    }
    const uint16_t flags = TrackElementFlagsTable[type];
    // A lift kept on a piece that cannot take one is cleared in the state too, so the window stops
    // showing it on. A curve-lift piece keeps it only when the ride has track bit 5.
    uint8_t chain = c.chainLift & 1;
    if (chain && !((flags & TrackElementFlagAllowLift) &&
                   (ConstructionRideHasTrackBit(ride->type, 5) || !(flags & TrackElementFlagCurveLift)))) {
        chain = 0;
        c.chainLift = 0;
    }
    // The enclosed variant replaces the type and always drops the lift. The geometry below is
    // therefore read for the variant.
    if (c.trackStyle == 1 && (RideTypeFlagsGet(ride->type) & RideTypeFlagTrackStyleChoice)) {
        type = TrackElementEnclosedVariant[type];
        chain = 0;
    }
    const TrackGeometry& g = TrackElementGeometryTable[type];
    ConstructionPiece p{type, c.x, c.y, 0, 0, chain, 0};
    // Forwards, the cursor is the piece's start, so only z moves, by startZ.
    if (!backwards) {
        p.z = static_cast<int16_t>(c.z - g.startZ);
        p.direction = static_cast<uint8_t>(c.direction & 3);
    } else {
        // Backwards, the cursor is the piece's end. The facing is reversed and undone by the
        // piece's turn, then the rotated end offset is subtracted. For example, at facing 1 with
        // start direction 0 and end direction 1: ((1^2) - 1 + 0) & 3 gives 2.
        p.z = static_cast<int16_t>(c.z - g.endZ);
        p.direction = static_cast<uint8_t>((((c.direction & 3) ^ 2) - g.endDirection + g.startDirection) & 3);
        const TrackPoint end = TrackRotate(g.endX, g.endY, p.direction);
        p.x = static_cast<int16_t>(c.x - end.x);
        p.y = static_cast<int16_t>(c.y - end.y);
    }
    // Only brakes and boosters carry a speed; other pieces keep 0.
    if (type == TrackBrakes) p.speed = c.brakeSpeed;
    if (type == TrackBooster) p.speed = c.boosterSpeed;
    *out = p;
    return true;
}

void ConstructionSpecialListBuild() {
    TrackConstruction& c = gTrackConstruction;
    // The count and disabled bits are cleared first, so each early return below leaves an empty
    // list.
    c.specialCount = 0;
    for (uint8_t& b : c.specialDisabled) b = 0;
    const uint8_t rideType = RideGetType(c.ride);
    if (rideType >= RideTypeCount) return;
    if (c.state != ConstructionStateForwards && c.state != ConstructionStateBackwards &&
        c.state != ConstructionStateFirstPiece)
        return;
    const bool backwards = c.state == ConstructionStateBackwards;
    for (int t = 0; t < TrackElementTypeCount; ++t) {
        const TrackConnection& k = TrackElementConnectionTable[t];
        if (k.availability == 0) continue;
        // With the high bit set, the low seven bits name the one ride type that may use the piece.
        // Otherwise the value is a track bit of the ride type.
        if (k.availability & 0x80) {
            if ((k.availability & 0x7F) != rideType) continue;
        } else if (!ConstructionRideHasTrackBit(rideType, k.availability)) {
            continue;
        }
        // This is the piece's end that meets the joint, which is its end side when building
        // backwards.
        const uint8_t slope = backwards ? k.endSlope : k.startSlope;
        const uint8_t bank = backwards ? k.endBank : k.startBank;
        if (k.availability == 21 || k.availability == 22) {
            // For availability 21 or 22 the bank must equal the joint's, except that an unbanked
            // joint also accepts a TrackBankLeft piece.
            if (bank != c.jointBank && !(c.jointBank == 0 && bank == TrackBankLeft)) continue;
        }
        if (bank == TrackBankUpsideDown && c.jointBank != TrackBankUpsideDown) continue;
        // Pieces that pass the filters are always listed. One is greyed unless the heading is
        // straight and its slope and bank match the joint.
        const int i = c.specialCount++;
        c.specials[i] = static_cast<uint8_t>(t);
        const bool enabled = !(c.direction & 4) && slope == c.jointSlope && bank == c.jointBank;
        if (!enabled) c.specialDisabled[i >> 3] |= static_cast<uint8_t>(1 << (i & 7));
    }
}

// An index past the count is false before any bit is read.
bool ConstructionSpecialEnabled(int i) { return i < gTrackConstruction.specialCount && !SpecialDisabled(i); }

// Returns a mask with bit w set to grey widget w. Rules run in order, and later on() calls clear
// bits set earlier. For example, a track-style ride re-enables 5, 20 and 22 after a missing track
// bit 6 greyed them, and speedMode re-enables 5 and 20 to 22 even after the selected state's
// range.
uint64_t ConstructionDisabledWidgets() {
    const TrackConstruction& c = gTrackConstruction;
    const uint8_t rideType = RideGetType(c.ride);
    auto R = [rideType](int n) { return ConstructionRideHasTrackBit(rideType, n); };
    uint64_t d = 0;
    auto off = [&d](std::initializer_list<int> ws) {
        for (int w : ws) d |= uint64_t{1} << w;
    };
    auto on = [&d](std::initializer_list<int> ws) {
        for (int w : ws) d &= ~(uint64_t{1} << w);
    };
    auto range = [&d](int a, int b) {
        for (int w = a; w <= b; ++w) d |= uint64_t{1} << w;
    };
    // s and b are the chosen slope and bank; j and jb are the slope and bank at the joint.
    const uint8_t s = c.slope, j = c.jointSlope, b = c.bank, jb = c.jointBank, cv = c.curve;
    const bool special = cv >= CurveSpecial && cv != CurveNone;
    const bool curved = cv != CurveStraight && !special && cv != CurveNone;
    // Odd curve values count as left, matching CurvePiece.
    const bool leftCurve = curved && (cv & 1), rightCurve = curved && !(cv & 1);
    if (special) {
        off({4, 5});
        range(14, 22);
    }
    if (j != 0 || s != 0) off({25, 31});
    if (!R(11) && (j != 0 || s != 0)) off({6, 7, 8, 10, 11, 12});
    if (!R(6)) off({5, 20, 21, 22});
    if (!R(8) && !R(9) && rideType != RideTypeReverseWhoaBellyCoaster) {
        off({4});
        range(14, 18);
    }
    if (c.state == ConstructionStateNone) off({23, 24, 26, 27});
    if (leftCurve) off({22, jb != 0 ? 21 : 20});
    if (rightCurve) off({20, jb != 0 ? 21 : 22});
    if (s != 0 && j != 0) off({20, 22});
    // Holding slope 4 or 8 leaves widgets 7 and 11 usable only with track bit 12. Changing slope
    // greys all six.
    if (s == j && (s == 4 || s == 8)) {
        off({6, 8, 10, 12});
        if (!R(12)) off({7, 11});
    } else if (s != j) {
        off({6, 7, 8, 10, 11, 12});
    }
    if (j == 10 || j == 18) off({15, 16, 17});
    if (j == 0 && cv != CurveStraight) off({14, 18});
    if (j == 4) off({14, 15});
    if (j == 8) off({17, 18});
    if ((j == 4 || j == 8) && !R(10)) off({16});
    if (j == 2) off({14, 15});
    if (j == 6) off({17, 18});
    if (j == 0 && !R(10)) off({14, 18});
    // With track bit 28, widgets 14 and 18 come back after the joint-slope rules above greyed
    // them.
    if (R(28)) {
        if ((j == 4 && !(c.direction & 4)) || j == 10) on({14});
        if ((j == 8 && !(c.direction & 4)) || j == 18) on({18});
    }
    if (jb == 2) off({10, 11, 22, 31});
    if (jb == 4) off({7, 8, 20, 25});
    if (jb != b) off({7, 8, 10, 11, 25, 31});
    if (s != 0) off({20, 22});
    const bool c0 = cv != CurveStraight;
    // Widget 19 needs unbanked track at both ends and no vertical slope anywhere. A curve also
    // needs bit 5 and a slope other than 0, 4 or 8.
    if (b != 0 || jb != 0 || (c0 && !R(5)) || (c0 && (s == 0 || s == 4 || s == 8)) || s == 10 || s == 18 ||
        j == 10 || j == 18)
        off({19});
    if (jb == TrackBankUpsideDown) off({7, 8, 9, 10, 11, 25, 31});
    if (c0 && s == 0 && b == 0) {
        if (cv == 3 || cv == 4 || cv == 7 || cv == 8 || (curved && !R(23))) off({15, 17});
    }
    if (c0 && s == 0 && b != 0) {
        if (cv == 7 || cv == 8 || (!R(21) && !R(22))) off({15, 17});
    }
    if (c0) {
        if (s == 2) off({16, 18});
        if (s == 6) off({14, 16});
        if (s == 4) off({17});
        if (s == 8) off({15});
    }
    if (c.chainLift & 1) {
        if (s != 0 && !R(5)) off({7, 8, 10, 11, 25, 31});
        if (!R(4)) off({18});
    }
    if (j == 4 && c0) off({14, 16});
    if (j == 8 && c0) off({16, 18});
    if (s == 10 || s == 18 || j == 10 || j == 18) {
        off({7, 8, 10, 11, 25, 31});
        if (rideType == RideTypeReverseWhoaBellyCoaster) off({9});
    }
    if (c.direction & 4) off({6, 7, 8, 10, 11, 12});
    // Widget 23 is greyed when ConstructionGetNextPiece finds no piece, the same test building
    // uses. As a side effect, this test may clear chainLift in the shared state.
    ConstructionPiece next;
    if (c.state == ConstructionStateForwards) {
        off({27});
        if (!ConstructionGetNextPiece(&next)) off({23});
    } else if (c.state == ConstructionStateBackwards) {
        off({26});
        if (!ConstructionGetNextPiece(&next)) off({23});
    }
    if (RideTypeFlagsGet(rideType) & RideTypeFlagTrackStyleChoice) on({5, 20, 22});
    // Selecting a piece greys 3 to 22, 25 and 31. Only the speedMode rule after it can re-enable
    // any of them.
    if (c.state == ConstructionStateSelected) {
        range(3, 22);
        off({25, 31});
    }
    if (c.speedMode != 0) on({5, 20, 21, 22});
    return d;
}
