// The construction window's work on the track: the joint and the selected
// piece, moving along the track, the blinking ghost and highlight, and
// building and removing pieces through the track commands.
#include "rides/ConstructionWindow.h"
#include "world/Land.h"
#include "engine/GameCommand.h"
#include "engine/MapElementStore.h"
#include "engine/TileQueries.h"
#include "rides/Ride.h"
#include "rides/Track.h"
#include "rides/TrackCommands.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "ui/GameSound.h"
#include "engine/StringIds.h"
#include "ui/SoundIds.h"

namespace {

// ConstructionBlink decrements before testing and toggles only once the count drops below zero, so
// after a reset to 5 the count goes 4, 3, 2, 1, 0, -1 and the sixth call toggles.
constexpr int8_t BlinkTicks = 5;  // the flag toggles every 6 ticks
// A ghost is placed with GameCommandFlagGhostElement on top of the flags used to remove it. Both
// run quietly, unlike the real build and removal below, which pass only GameCommandFlagApply.
constexpr uint16_t GhostPlaceFlags = GameCommandFlagApply | GameCommandFlagQuiet | GameCommandFlagGhost |
                                     GameCommandFlagGhostElement;
constexpr uint16_t GhostRemoveFlags = GameCommandFlagApply | GameCommandFlagQuiet | GameCommandFlagGhost;

// Every function here reads and writes the single global construction state through this accessor.
TrackConstruction& C() { return gTrackConstruction; }

// Tile, height and direction must all match, so a joint on the right tile facing another way does
// not count.
bool JointIs(const TrackJoint& j, int32_t x, int32_t y, int32_t z, uint8_t direction) {
    return j.x == x && j.y == y && j.z == z && j.direction == direction;
}

// The tile 0 element of the piece with a tile at (x, y), its base and direction, whatever its type.
bool PieceAt(int32_t x, int32_t y, uint8_t base, uint8_t direction, uint8_t ride, TrackPosition* out) {
    // Scans the tile's element run from its first element until MapElementRunEnds; a tile with no
    // elements gives false. Ghost elements are skipped, so the blinking ghost of the same ride is
    // never taken for built track. Only tile index 0 matches, so callers must pass the piece's
    // first tile.
    MapElement* e = MapGetTileElements(x, y);
    if (e == nullptr) return false;
    // The end test comes after the match test, so the last element of the run is checked too.
    for (;; ++e) {
        if (TrackElementIs(*e) && e->baseHeight == base && MapElementDirectionOf(*e) == direction &&
            TrackElementRideGet(*e) == ride && TrackElementTileIndexGet(*e) == 0 && !MapElementIsGhost(*e)) {
            *out = {static_cast<int16_t>(x), static_cast<int16_t>(y), e};
            return true;
        }
        if (MapElementRunEnds(e)) return false;
    }
}

// The piece of the ride that ends at the forwards joint: its tile 0.
bool PieceBeforeJoint(TrackPosition* out) {
    const TrackConstruction& c = C();
    // For a straight direction, a piece ending at the joint may sit on the joint tile or on the
    // tile one step back. tiles[0] is moved back against the direction, and tiles[1] stays on the
    // joint. For a diagonal (bit 4 set) both entries are the same tile, which is then scanned
    // twice.
    int32_t tiles[2][2] = {{c.x, c.y}, {c.x, c.y}};
    if (!(c.direction & 4)) {
        tiles[0][0] -= TrackDirectionOffset[c.direction & 3][0];
        tiles[0][1] -= TrackDirectionOffset[c.direction & 3][1];
    }
    for (auto& t : tiles) {
        MapElement* e = MapGetTileElements(t[0], t[1]);
        if (e == nullptr) continue;
        for (;; ++e) {
            TrackJoint end;
            if (TrackElementIs(*e) && TrackElementRideGet(*e) == c.ride && !MapElementIsGhost(*e) &&
                TrackPieceEndJoint(*e, t[0], t[1], &end) && JointIs(end, c.x, c.y, c.z, c.direction)) {
                TrackPoint origin;
                int32_t z;
                // From the matching element, the piece origin plus block 0's offset, rotated by
                // the piece direction, gives tile 0. Its base height is (z + b0->z) / 4, e.g. z 48
                // with block z 0 gives base 12. A failed origin lookup returns at once without
                // trying the other tile.
                if (!TrackPieceOrigin(*e, t[0], t[1], &origin, &z)) return false;
                const TrackBlock* b0 = TrackBlockGet(TrackElementTypeGet(*e), 0);
                const uint8_t d = MapElementDirectionOf(*e);
                const TrackPoint o = TrackRotate(b0->x, b0->y, d);
                return PieceAt(origin.x + o.x, origin.y + o.y, static_cast<uint8_t>((z + b0->z) / 4), d, c.ride, out);
            }
            if (MapElementRunEnds(e)) break;
        }
    }
    return false;
}

// The piece of the ride that starts where the backwards joint's piece would end.
bool PieceAheadOfJoint(TrackPosition* out) {
    const TrackConstruction& c = C();
    // The backwards joint faces against travel; flipping bit 1 turns it forwards again (0 to 2, 5
    // to 7). For a straight direction the next piece starts one tile further on, which undoes the
    // step made by BuildBackwardsFrom.
    const uint8_t ahead = static_cast<uint8_t>(c.direction ^ 2);
    TrackJoint j{c.x, c.y, c.z, ahead};
    if (!(ahead & 4)) {
        j.x += TrackDirectionOffset[ahead & 3][0];
        j.y += TrackDirectionOffset[ahead & 3][1];
    }
    return TrackNextFromJoint(c.ride, j, out);
}

bool SelectedPiece(TrackPosition* out) {
    const TrackConstruction& c = C();
    // Select stores z as baseHeight * 4, so c.z / 4 recovers the exact base height. The lookup is
    // for tile index 0 of a piece with the stored type and straight direction.
    MapElement* e = TrackFindElement(c.x, c.y, static_cast<uint8_t>(c.z / 4), c.pieceType, c.direction & 3, 0, c.ride);
    if (e == nullptr) return false;
    *out = {c.x, c.y, e};
    return true;
}

void HighlightSet(bool on) {
    const TrackConstruction& c = C();
    TrackPosition p;
    // The same locate call sets or clears the highlight over every tile of the selected piece; the
    // position it reports is not used.
    TrackPieceLocate(c.x, c.y, c.z, c.pieceType, c.direction & 3, on ? TrackHighlightSet : TrackHighlightClear, &p);
}

// Resetting the blink to hidden with a countdown of 0 makes the next ConstructionBlink call go to
// -1, toggle to shown and light the new piece at once. Clearing the cost hides any price left from
// building.
void Select(const TrackPosition& p) {
    TrackConstruction& c = C();
    c.state = ConstructionStateSelected;
    c.x = p.x;
    c.y = p.y;
    c.z = static_cast<int16_t>(p.element->baseHeight * 4);
    c.direction = MapElementDirectionOf(*p.element);
    c.pieceType = TrackElementTypeGet(*p.element);
    c.blinkShown = 0;
    c.blinkCountdown = 0;
    c.cost = ConstructionCostNone;
}

void BuildForwardsFrom(const TrackJoint& j) {
    TrackConstruction& c = C();
    // The state is set before ConstructionResetChoices, because that function reads it to decide
    // which neighbouring piece to copy from.
    c.state = ConstructionStateForwards;
    c.x = static_cast<int16_t>(j.x);
    c.y = static_cast<int16_t>(j.y);
    c.z = static_cast<int16_t>(j.z);
    c.direction = j.direction;
    ConstructionResetChoices();
}

// Backwards the joint is the tile the new piece ends on: one step behind the start.
void BuildBackwardsFrom(const TrackJoint& start) {
    // For a straight direction the joint steps back one tile against the start direction, and the
    // direction is reversed. PieceAheadOfJoint undoes both the step and the reversal.
    TrackConstruction& c = C();
    c.state = ConstructionStateBackwards;
    c.x = static_cast<int16_t>(start.x);
    c.y = static_cast<int16_t>(start.y);
    if (!(start.direction & 4)) {
        c.x = static_cast<int16_t>(c.x - TrackDirectionOffset[start.direction & 3][0]);
        c.y = static_cast<int16_t>(c.y - TrackDirectionOffset[start.direction & 3][1]);
    }
    c.z = static_cast<int16_t>(start.z);
    c.direction = static_cast<uint8_t>(start.direction ^ 2);
    ConstructionResetChoices();
}

}  // namespace

// The choices come from the connection table entry of the built piece next to the joint: the piece
// ahead when building backwards, otherwise the piece before. The cost and speed mode are cleared
// every time.
void ConstructionResetChoices() {
    TrackConstruction& c = C();
    const bool backwards = c.state == ConstructionStateBackwards;
    c.cost = ConstructionCostNone;
    c.speedMode = 0;
    TrackPosition p;
    const bool found = backwards ? PieceAheadOfJoint(&p) : PieceBeforeJoint(&p);
    const uint8_t rideType = RideGetType(c.ride);
    // With no neighbour, a ride type whose every piece is a station stops construction. Any other
    // type starts from its first special piece, or CurveNone for a type beyond the preview table,
    // with flat, unbanked choices and no chain.
    if (!found) {
        if (RideTypeFlagsGet(rideType) & RideTypeFlagEveryPieceIsStation) {
            c.state = ConstructionStateNone;
            return;
        }
        c.curve = rideType < RideTypeCount
                      ? static_cast<uint8_t>(CurveSpecial + RideTypeTrackPreviewTable[rideType].firstPiece)
                      : static_cast<uint8_t>(CurveNone);
        c.slope = c.bank = c.jointSlope = c.jointBank = 0;
        c.chainLift = 0;
        return;
    }
    const TrackConnection& k = TrackElementConnectionTable[TrackElementTypeGet(*p.element)];
    // Backwards takes the piece's start slope and bank, forwards its end values. jointSlope and
    // jointBank keep the joint's own values while slope and bank follow the buttons.
    c.curve = backwards ? k.curveBefore : k.curveAfter;
    c.slope = c.jointSlope = backwards ? k.startSlope : k.endSlope;
    c.bank = c.jointBank = backwards ? k.startBank : k.endBank;
    // The chain is carried over only from a piece that has one. Building forwards, it is dropped
    // when the joint slope is 6 or 8.
    c.chainLift = TrackElementHasChainLift(*p.element) && !(!backwards && (c.slope == 6 || c.slope == 8));
    // A piece nothing may follow (a flat ride's base): construction is done.
    if (c.curve == CurveNone) c.state = ConstructionStateNone;
}

void ConstructionSelectNextPiece() {
    TrackConstruction& c = C();
    TrackPosition at, next;
    TrackJoint joint;
    // While building backwards, "next" simply selects the built piece ahead of the joint. In any
    // state other than backwards or selected, nothing happens.
    if (c.state == ConstructionStateBackwards) {
        if (PieceAheadOfJoint(&next)) Select(next);
        return;
    }
    if (c.state != ConstructionStateSelected || !SelectedPiece(&at)) return;
    // The highlight is cleared first, or it would stay lit on the piece being left.
    HighlightSet(false);
    // Past the last piece, the window switches to building forwards from the selected piece's end
    // joint.
    if (TrackNextElement(at, &next, &joint)) Select(next);
    else if (TrackPieceEndJoint(*at.element, at.x, at.y, &joint)) BuildForwardsFrom(joint);
}

void ConstructionSelectPreviousPiece() {
    TrackConstruction& c = C();
    TrackPosition at, previous;
    // This mirrors the function above: from the forwards joint it selects the piece before; from
    // the first piece it switches to building backwards from that piece's start.
    if (c.state == ConstructionStateForwards) {
        if (PieceBeforeJoint(&previous)) Select(previous);
        return;
    }
    if (c.state != ConstructionStateSelected || !SelectedPiece(&at)) return;
    HighlightSet(false);
    TrackJoint start;
    if (TrackPreviousElement(at, &previous)) Select(previous);
    else if (TrackPieceStartJoint(*at.element, at.x, at.y, &start)) BuildBackwardsFrom(start);
}

void ConstructionRemoveGhost() {
    TrackConstruction& c = C();
    // The flag is cleared before the command, so a failing removal is not retried. The ghost
    // coordinates name tile 0 of the piece, which is how the removal finds it.
    if (c.ghostShown) {
        c.ghostShown = 0;
        TrackRemoveParams r{c.ghostX, c.ghostY, c.ghostZ, c.ghostType, 0, c.ghostDirection};
        GameCommandExecute(GameCommandTrackRemove, GhostRemoveFlags, &r);
    }
    // In the selected state, a highlight currently shown by the blink is turned off as well.
    if (c.state == ConstructionStateSelected && c.blinkShown) {
        c.blinkShown = 0;
        HighlightSet(false);
    }
}

// Unlike ConstructionRemoveGhost, this leaves any highlight alone. It only acts when the ghost
// belongs to the given ride, and it resets blinkShown so the next blink shows the ghost again.
bool ConstructionGhostRemoveForRide(uint8_t ride) {
    TrackConstruction& c = C();
    if (!c.ghostShown || c.ride != ride) return false;
    c.ghostShown = 0;
    c.blinkShown = 0;
    TrackRemoveParams r{c.ghostX, c.ghostY, c.ghostZ, c.ghostType, 0, c.ghostDirection};
    GameCommandExecute(GameCommandTrackRemove, GhostRemoveFlags, &r);
    return true;
}

bool ConstructionGhostPlace(const ConstructionPiece& p) {
    TrackConstruction& c = C();
    const TrackBlock* b0 = TrackBlockGet(p.type, 0);
    // A type with no block data fails before the current ghost is touched.
    if (b0 == nullptr) return false;
    // Tile 0's position and z are what the ghost is recorded and compared by. If the ghost shown
    // is exactly this piece, no command runs, so repeated blinks do not re-place it.
    const TrackPoint o = TrackRotate(b0->x, b0->y, p.direction);
    const int16_t x = static_cast<int16_t>(p.x + o.x), y = static_cast<int16_t>(p.y + o.y);
    const int16_t z = static_cast<int16_t>(p.z + b0->z);
    if (c.ghostShown && c.ghostX == x && c.ghostY == y && c.ghostZ == z && c.ghostType == p.type &&
        c.ghostDirection == p.direction)
        return true;
    ConstructionRemoveGhost();
    TrackPlaceParams params{p.x, p.y, p.z, c.ride, p.type, p.direction, p.chainLift, p.speed};
    const int32_t cost = GameCommandExecute(GameCommandTrackPlace, GhostPlaceFlags, &params);
    // On failure ghostShown stays 0, since ConstructionRemoveGhost has already cleared it. On
    // success the ghost's placement cost becomes the cost the window shows.
    if (cost == GameCommandFailure) return false;
    c.cost = cost;
    c.ghostShown = 1;
    c.ghostX = x;
    c.ghostY = y;
    c.ghostZ = z;
    c.ghostType = p.type;
    c.ghostDirection = p.direction;
    return true;
}

void ConstructionBlink() {
    TrackConstruction& c = C();
    // The blink runs only in the forwards, backwards and selected states (1 to 3).
    if (c.state < ConstructionStateForwards || c.state > ConstructionStateSelected) return;
    if (--c.blinkCountdown >= 0) return;
    c.blinkCountdown = BlinkTicks;
    c.blinkShown ^= 1;
    if (c.state == ConstructionStateSelected) {
        HighlightSet(c.blinkShown);
        return;
    }
    ConstructionPiece p;
    // In the shown phase the next piece is placed as a ghost, and nothing appears when the choices
    // give no piece. The hidden phase removes the ghost without touching the highlight.
    if (c.blinkShown) {
        if (ConstructionGetNextPiece(&p)) ConstructionGhostPlace(p);
    } else if (c.ghostShown) {
        c.ghostShown = 0;
        TrackRemoveParams r{c.ghostX, c.ghostY, c.ghostZ, c.ghostType, 0, c.ghostDirection};
        GameCommandExecute(GameCommandTrackRemove, GhostRemoveFlags, &r);
    }
}

bool ConstructionConstruct() {
    TrackConstruction& c = C();
    c.cost = ConstructionCostNone;
    // The ghost is taken off the map before the real piece is placed at the same spot.
    ConstructionRemoveGhost();
    ConstructionPiece p;
    if (!ConstructionGetNextPiece(&p)) {
        ConstructionWindowRefresh();
        return false;
    }
    const bool backwards = c.state == ConstructionStateBackwards;
    TrackPlaceParams params{p.x, p.y, p.z, c.ride, p.type, p.direction, p.chainLift, p.speed};
    gGameCommandErrorTitle = StringCantConstruct;
    const int32_t cost = GameCommandExecute(GameCommandTrackPlace, GameCommandFlagApply, &params);
    if (cost == GameCommandFailure) {
        ConstructionWindowRefresh();
        return false;
    }
    SoundPlayAtMapPosition(SoundPlaceItem, p.x + 16, p.y + 16, p.z);
    // The view aid is set to 1 when the clearance result flags underground, then to 2 whenever the
    // slope choice is not 0, in that order.
    if (gMapClearanceResult & MapClearanceUnderground) MainViewSetConstructionAid(1);
    if (c.slope != 0) MainViewSetConstructionAid(2);
    const TrackBlock* b0 = TrackBlockGet(p.type, 0);
    const TrackPoint o = TrackRotate(b0->x, b0->y, p.direction);
    TrackPosition built;
    // The built piece is found again by its tile 0. If it is not found, construction stops, yet
    // true is still returned because the command succeeded.
    if (!PieceAt(p.x + o.x, p.y + o.y, static_cast<uint8_t>((p.z + b0->z) / 4), p.direction, c.ride, &built)) {
        c.state = ConstructionStateNone;
        ConstructionWindowRefresh();
        return true;
    }
    Select(built);
    // Stepping from the new piece usually finds no further piece, so the joint moves to its far
    // end, ready for the next build.
    if (backwards) ConstructionSelectPreviousPiece();
    else ConstructionSelectNextPiece();
    // The cost is stored after stepping, because Select and ConstructionResetChoices clear it.
    c.cost = cost;
    ConstructionWindowRefresh();
    return true;
}

void ConstructionRemove() {
    TrackConstruction& c = C();
    c.cost = ConstructionCostNone;
    ConstructionRemoveGhost();
    const uint8_t from = c.state;
    TrackPosition piece;
    bool found = false;
    // Which piece is removed follows the state: the selected piece, the piece before the forwards
    // joint, or the piece ahead of the backwards joint.
    if (from == ConstructionStateSelected) found = SelectedPiece(&piece);
    else if (from == ConstructionStateForwards) found = PieceBeforeJoint(&piece);
    else if (from == ConstructionStateBackwards) found = PieceAheadOfJoint(&piece);
    if (!found) {
        ConstructionWindowRefresh();
        return;
    }
    // Remember where to go on: the piece before, else the one after, else the start.
    TrackPosition neighbour;
    bool hasNeighbour = TrackPreviousElement(piece, &neighbour);
    const bool neighbourBefore = hasNeighbour;
    if (!hasNeighbour) hasNeighbour = TrackNextElement(piece, &neighbour);
    // The neighbour is copied as tile, base and direction before removal, rather than kept as an
    // element pointer.
    int16_t nx = 0, ny = 0;
    uint8_t nbase = 0, ndir = 0;
    if (hasNeighbour) {
        nx = neighbour.x;
        ny = neighbour.y;
        nbase = neighbour.element->baseHeight;
        ndir = MapElementDirectionOf(*neighbour.element);
    }
    TrackJoint start;
    // The removed piece's start joint is kept for when no neighbour is found but the ride still
    // has track; its return value is not checked.
    TrackPieceStartJoint(*piece.element, piece.x, piece.y, &start);
    const MapElement& e = *piece.element;
    TrackRemoveParams r{piece.x, piece.y, static_cast<int16_t>(e.baseHeight * 4), TrackElementTypeGet(e), 0,
                        MapElementDirectionOf(e)};
    gGameCommandErrorTitle = StringCantRemove;
    if (GameCommandExecute(GameCommandTrackRemove, GameCommandFlagApply, &r) == GameCommandFailure) {
        ConstructionWindowRefresh();
        return;
    }
    // The station pieces left may have changed type: found again by place.
    TrackPosition again;
    // Example: the selected piece is removed and it had a piece before. That piece is selected,
    // then "next" finds the gap and switches to building forwards from its end.
    if (hasNeighbour && PieceAt(nx, ny, nbase, ndir, c.ride, &again)) {
        Select(again);
        // A selected piece removed leaves a gap: building goes on into it,
        // since "Add this..." at the still-selected neighbour would only
        // meet that neighbour in the way.
        const bool forwards = from == ConstructionStateForwards || (from == ConstructionStateSelected && neighbourBefore);
        if (forwards) ConstructionSelectNextPiece();
        else ConstructionSelectPreviousPiece();
    } else {
        TrackPosition any;
        // With no track left at all, the window goes back to placing a first piece; it returns
        // here, since that path does its own setup.
        if (!RideFindTrackElement(c.ride, &any)) {
            ConstructionWindowOpenForRide(c.ride);
            return;
        }
        BuildForwardsFrom(start);
    }
    ConstructionWindowRefresh();
}

void ConstructionChooseCurve(uint8_t curve) {
    TrackConstruction& c = C();
    ConstructionRemoveGhost();
    c.curve = curve;
    // Only the straight choice resets the bank; curves and specials keep the current bank.
    if (curve == CurveStraight) c.bank = 0;
    c.cost = ConstructionCostNone;
    ConstructionWindowRefresh();
}

void ConstructionChooseSlope(uint8_t slope) {
    TrackConstruction& c = C();
    ConstructionRemoveGhost();
    const uint8_t rideType = RideGetType(c.ride);
    // Slope buttons 2 and 6 can turn a curve into a helix instead of changing the slope, on every
    // type but RideTypeReverseWhoaBellyCoaster. Special choices become 0xFF and match nothing.
    if (rideType != RideTypeReverseWhoaBellyCoaster && (slope == 2 || slope == 6)) {
        // A banked or plain curve with a slope button turns into a helix when the ride has one.
        const bool up = slope == 2;
        const uint8_t piece = c.curve >= CurveSpecial ? 0xFF : c.curve;
        uint8_t helix = 0xFF;
        auto R = [rideType](int n) { return ConstructionRideHasTrackBit(rideType, n); };
        // Track bits 21, 22 and 23 are tried in that order, and the first match wins. Example:
        // CurveLeft with bank 2, slope 2 and bit 21 gives helix 91, so the curve becomes 16 + 91 =
        // 107 while the slope stays as it was.
        if (R(21)) {
            if (piece == CurveLeft && c.bank == 2) helix = up ? 91 : 93;
            else if (piece == CurveRight && c.bank == 4) helix = up ? 92 : 94;
            else if (piece == CurveLeftSmall && c.bank == 2) helix = up ? 87 : 89;
            else if (piece == CurveRightSmall && c.bank == 4) helix = up ? 88 : 90;
        }
        if (helix == 0xFF && R(22)) {
            if (piece == CurveLeft && c.bank == 2) helix = up ? 102 : 104;
            else if (piece == CurveRight && c.bank == 4) helix = up ? 103 : 105;
        }
        if (helix == 0xFF && R(23) && c.bank == 0) {
            if (piece == CurveLeft) helix = up ? 106 : 108;
            else if (piece == CurveRight) helix = up ? 107 : 109;
        }
        if (helix != 0xFF) {
            c.curve = static_cast<uint8_t>(CurveSpecial + helix);
            c.cost = ConstructionCostNone;
            ConstructionWindowRefresh();
            return;
        }
    }
    c.slope = slope;
    // Building forwards, any slope other than 0, 2 or 4 drops the chain; building backwards keeps
    // it.
    if (c.state == ConstructionStateForwards && slope != 0 && slope != 2 && slope != 4) c.chainLift = 0;
    c.cost = ConstructionCostNone;
    ConstructionWindowRefresh();
}

void ConstructionChooseBank(uint8_t bank) {
    TrackConstruction& c = C();
    ConstructionRemoveGhost();
    // On ride types that choose a track style, the bank buttons set the style instead: 4 gives
    // style 1 and any other button style 0, with the bank left unchanged.
    if (RideTypeFlagsGet(RideGetType(c.ride)) & RideTypeFlagTrackStyleChoice) c.trackStyle = bank == 4 ? 1 : 0;
    else c.bank = bank;
    c.cost = ConstructionCostNone;
    ConstructionWindowRefresh();
}

void ConstructionToggleChain() {
    TrackConstruction& c = C();
    ConstructionRemoveGhost();
    // Toggling the chain always resets the track style to 0.
    c.chainLift ^= 1;
    c.trackStyle = 0;
    c.cost = ConstructionCostNone;
    ConstructionWindowRefresh();
}
