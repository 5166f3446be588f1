// The ratings walk: one track piece per tick, counting what lies around it.
#include "rides/RideRatings.h"
#include "rides/TrackElement.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "rides/Ride.h"
#include "rides/Track.h"
#include "ui/Window.h"
#include "engine/PathElement.h"
#include "world/Surface.h"

namespace {
constexpr uint8_t TrackTypeVerticalLoopLeft = 40;
constexpr uint8_t TrackTypeVerticalLoopRight = 41;
constexpr uint8_t TrackTypeBrakes = 99;
constexpr uint8_t TrackTypeBooster = 100;
// Indexed by direction 0-3, one tile being 32 world units. ScorePiece takes (d + 1) & 3 and (d +
// 3) & 3 as the two sides of a piece facing d. For example, d = 0 steps x by -32, and its sides 1
// and 3 step y by +32 and -32.
constexpr int16_t StepX[4] = {-32, 0, 32, 0};
constexpr int16_t StepY[4] = {0, 32, 0, -32};

// Every step keeps its position and counters here rather than in locals, because the walk is
// spread over many calls to RideRatingsUpdate.
RideRatingsState& State() { return gGameState.rideRatingsState; }

// Track bytes: +4 piece type, +5 low nibble tile index, +7 ride.
uint8_t TrackType(const MapElement& e) { return TrackElementTypeGet(e); }
uint8_t TrackTileIndex(const MapElement& e) { return TrackElementTileIndexGet(e); }
uint8_t TrackRide(const MapElement& e) { return TrackElementRideGet(e); }
bool TrackIsStation(uint8_t type) { return type >= 1 && type <= 3; }
bool TrackIsLoop(uint8_t type) { return type == TrackTypeVerticalLoopLeft || type == TrackTypeVerticalLoopRight; }

// Saturates at 0xFFFF instead of wrapping, so a very long track cannot drop a count back to 0.
void Count(RideRatingsCounter c) {
    uint16_t& n = State().counters[c];
    if (n != 0xFFFF) n++;
}

// The ride under study, or null (and the walk given up) when it has gone or closed.
Ride* StudiedRide() {
    Ride* ride = RideGet(State().ride);
    if (ride == nullptr || ride->status == RideStatusClosed) {
        State().step = RideRatingsStepNextRide;
        return nullptr;
    }
    return ride;
}

// Mazes skip the walk and go straight to the calculator; a ride with no station is dropped. Both
// the forward and the backward walk begin here, and startX/Y/Z let ScoreStep see the circuit
// close.
void FindStart() {
    Ride* ride = StudiedRide();
    if (ride == nullptr) return;
    if (ride->type == RideTypeMaze) {
        State().step = RideRatingsStepCalculate;
        return;
    }
    const int station = RideFirstStation(*ride);
    if (station < 0) {
        State().step = RideRatingsStepNextRide;
        return;
    }
    const uint16_t tile = ride->stationStarts[station];
    RideRatingsState& s = State();
    // stationStarts packs the tile x in the low byte and y in the high byte. For example, 0x0A05
    // gives x = 5 * 32 = 160 and y = 10 * 32 = 320; the station height is multiplied by 4 to match
    // z.
    s.x = s.startX = static_cast<uint16_t>((tile & 0xFF) * 32);
    s.y = s.startY = static_cast<uint16_t>((tile >> 8) * 32);
    s.z = s.startZ = static_cast<uint16_t>(ride->stationHeights[station] * 4);
    s.pieceType = RideRatingsPieceAny;
}

// Scans the tile's element run for a track element whose base height is s.z / 4. With
// RideRatingsPieceAny the first one found is taken; otherwise the type must match, and going
// forwards only the piece's first tile (index 0) matches. It returns null when the tile is missing
// or the run ends without a match.
MapElement* FindPiece(bool forwards, int16_t* x, int16_t* y) {
    const RideRatingsState& s = State();
    *x = static_cast<int16_t>(s.x);
    *y = static_cast<int16_t>(s.y);
    MapElement* e = MapGetTileElements(s.x, s.y);
    if (e == nullptr) return nullptr;
    for (;; e++) {
        if (MapElementTypeOf(*e) == MapElementTypeTrack && e->baseHeight == s.z / 4) {
            if (s.pieceType == RideRatingsPieceAny) return e;
            if (TrackType(*e) == s.pieceType && (!forwards || TrackTileIndex(*e) == 0)) return e;
        }
        if (MapElementRunEnds(e)) return nullptr;
    }
}

// Counts 11/12 (own ride, 18/19 for stations) or 14/15 (another ride).
void ScoreTrackHeights(const MapElement& e, uint8_t b, uint8_t c, bool ownRide) {
    // The first gap is the space from e's top up to the studied piece's base; the second is from
    // the piece's top up to e's base. A gap of 0 counts as touching and 4-20 as close; negative
    // gaps, 1-3 and anything above 20 count as neither.
    const int gaps[2] = {b - e.clearanceHeight, e.baseHeight - c};
    const bool station = TrackIsStation(TrackType(e));
    for (int gap : gaps) {
        if (gap == 0) {
            Count(ownRide ? RideRatingsOwnTrackTouching : RideRatingsOtherTrackTouching);
            if (ownRide && station) Count(RideRatingsOwnStationTouching);
        }
        if (gap >= 4 && gap <= 20) {
            Count(ownRide ? RideRatingsOwnTrackClose : RideRatingsOtherTrackClose);
            if (ownRide && station) Count(RideRatingsOwnStationClose);
        }
    }
}

// Must run before ScoreSideTile, because the landHeight it records from the surface element is
// what the cutting test there compares against.
void ScoreOwnTile(const MapElement& t, MapElement* e) {
    const uint8_t b = t.baseHeight, c = t.clearanceHeight;
    const int trackZ = b * 4;
    for (;; e++) {
        switch (MapElementTypeOf(*e)) {
        case MapElementTypeSurface: {
            State().landHeight = e->baseHeight;
            if (e->baseHeight * 4 == trackZ) Count(RideRatingsTrackAtLand);
            const int level = SurfaceWaterLevelGet(*e);
            // Water level is in steps of 16 world z and trackZ in steps of 4. For example, level 2
            // gives waterZ 32: a base of 8 (z 32) is at the water, a base of 12 (z 48) is just
            // above it, and it counts as far below only once trackZ reaches 160.
            const int waterZ = level * 16;
            if (level != 0 && waterZ <= trackZ) {
                Count(RideRatingsWaterBelow);
                if (waterZ == trackZ) Count(RideRatingsWaterAtTrack);
                if (waterZ + 16 == trackZ) Count(RideRatingsWaterJustBelow);
                if (waterZ + 128 <= trackZ) Count(RideRatingsWaterFarBelow);
            }
            break;
        }
        case MapElementTypePath:
            if (PathIsQueue(*e)) {
                if (e->clearanceHeight <= b) Count(RideRatingsQueueBelow);
                if (e->clearanceHeight == b) Count(RideRatingsQueueUnder);
                if (e->baseHeight == c) Count(RideRatingsQueueOver);
            } else {
                if (e->clearanceHeight == b) Count(RideRatingsPathUnder);
                if (e->baseHeight == c) Count(RideRatingsPathOver);
            }
            break;
        case MapElementTypeTrack: {
            const uint8_t index = TrackTileIndex(*e);
            // Placed before the self-skip, so any track element on the tile, of any ride, can
            // count here when its base is 0-20 above the studied piece's clearance.
            if (TrackIsLoop(TrackType(*e)) && (index == 3 || index == 6)) {
                const int above = e->baseHeight - c;
                if (above >= 0 && above <= 20) Count(RideRatingsUnderLoopTop);
            }
            // The studied piece appears in its own tile's run; without this skip it would score as
            // touching itself.
            if (e == &t) break;
            if (TrackRide(*e) == TrackRide(t)) {
                ScoreTrackHeights(*e, b, c, true);
            } else {
                Count(RideRatingsOtherTrackOnTile);
                ScoreTrackHeights(*e, b, c, false);
            }
            break;
        }
        default:
            break;
        }
        if (MapElementRunEnds(e)) return;
    }
}

void ScoreSideTile(const MapElement& t, int32_t x, int32_t y) {
    MapElement* e = MapGetTileElements(x, y);
    if (e == nullptr) return;  // beside the map's edge
    const uint8_t b = t.baseHeight, c = t.clearanceHeight;
    for (;; e++) {
        switch (MapElementTypeOf(*e)) {
        case MapElementTypeSurface:
            // Counts a cutting when the side land reaches the piece's top while the land on the
            // piece's own tile is at or below its base.
            if (e->baseHeight >= c && State().landHeight <= b) Count(RideRatingsTrackInCutting);
            break;
        case MapElementTypePath:
            if (std::abs(e->baseHeight - b) <= 4) Count(RideRatingsPathBeside);
            break;
        case MapElementTypeTrack:
            if (TrackRide(*e) != TrackRide(t) && std::abs(e->baseHeight - b) <= 4) {
                Count(RideRatingsOtherTrackBeside);
            }
            break;
        case MapElementTypeSmallScenery:
        case MapElementTypeLargeScenery:
            if (e->baseHeight < c) {
                Count(e->clearanceHeight >= b ? RideRatingsSceneryBeside : RideRatingsSceneryBelowBeside);
            }
            break;
        default:
            break;
        }
        if (MapElementRunEnds(e)) return;
    }
}

// Called for a loop piece's own tile and for the tile ahead in its direction. The XOR is odd only
// when the two directions differ by 1 or 3, that is, when they are perpendicular. For example, d =
// 0 against 1 counts and 0 against 2 does not, so the loop's own element never counts as crossing.
void ScoreLoopTile(const MapElement& t, int32_t x, int32_t y) {
    MapElement* e = MapGetTileElements(x, y);
    if (e == nullptr) return;  // the tile ahead is off the map
    const uint8_t b = t.baseHeight;
    const uint8_t d = MapElementDirectionOf(t);
    for (;; e++) {
        const int above = e->baseHeight - b;
        const bool inReach = above >= 0 && above <= 32;
        const uint8_t kind = MapElementTypeOf(*e);
        if (kind == MapElementTypePath && inReach) Count(RideRatingsLoopPathAbove);
        if (kind == MapElementTypeTrack && inReach && ((MapElementDirectionOf(*e) ^ d) & 1) != 0) {
            Count(RideRatingsLoopCrossingTrack);
            if (TrackIsLoop(TrackType(*e))) Count(RideRatingsInterlockingLoops);
        }
        if (MapElementRunEnds(e)) return;
    }
}

void ScorePiece(const MapElement& t, int16_t x, int16_t y) {
    Count(RideRatingsPiecesScored);
    ScoreOwnTile(t, MapGetTileElements(x, y));
    const uint8_t d = MapElementDirectionOf(t);
    for (uint8_t side : {static_cast<uint8_t>((d + 1) & 3), static_cast<uint8_t>((d + 3) & 3)}) {
        ScoreSideTile(t, x + StepX[side], y + StepY[side]);
    }
    if (TrackIsLoop(TrackType(t))) {
        ScoreLoopTile(t, x, y);
        ScoreLoopTile(t, x + StepX[d], y + StepY[d]);
    }
    // Reads the type the walk searched for, not t's own type.
    if (State().pieceType == TrackTypeBrakes) Count(RideRatingsBrakesPieces);
    if (State().pieceType == TrackTypeBooster) Count(RideRatingsBoosterPieces);
}

// Scores one piece per call, then moves to the joined piece. The end of the track going forwards
// restarts backwards from the station, and the end going backwards calculates. Arriving back at
// the start position means a full circuit, which calculates at once and skips the backward walk.
// If the piece is not found, the ride is dropped with no calculation.
void ScoreStep(bool forwards) {
    if (StudiedRide() == nullptr) return;
    RideRatingsState& s = State();
    int16_t x, y;
    MapElement* piece = FindPiece(forwards, &x, &y);
    if (piece == nullptr) {
        s.step = RideRatingsStepNextRide;
        return;
    }
    ScorePiece(*piece, x, y);
    TrackPosition at{x, y, piece};
    TrackPosition joined{};
    const bool found = forwards ? gRideRatingsWalk.next(at, &joined) : gRideRatingsWalk.previous(at, &joined);
    if (!found || joined.element == nullptr) {
        s.step = forwards ? RideRatingsStepBeginBackwards : RideRatingsStepCalculate;
        return;
    }
    // z is kept in world units (base times 4) so FindPiece can divide it back and compare it with
    // startZ.
    const uint16_t z = static_cast<uint16_t>(joined.element->baseHeight * 4);
    if (static_cast<uint16_t>(joined.x) == s.startX && static_cast<uint16_t>(joined.y) == s.startY &&
        z == s.startZ) {
        s.step = RideRatingsStepCalculate;
        return;
    }
    s.x = static_cast<uint16_t>(joined.x);
    s.y = static_cast<uint16_t>(joined.y);
    s.z = z;
    s.pieceType = TrackType(*joined.element);
}

// A type with a null calculator still gets its window redrawn. The value is recomputed only once
// excitement holds a rating.
void Calculate() {
    Ride* ride = StudiedRide();
    if (ride == nullptr) return;
    const uint8_t index = State().ride;
    if (RideRatingsCalculator calculate = RideRatingsTable[ride->type]) calculate(index);
    if (ride->excitement != RideRatingNone) ride->value = RideComputeValue(index);
    WindowInvalidateByClass(WindowClassRide, index);
    State().step = RideRatingsStepNextRide;
}
}  // namespace

// The default walk uses the game's track functions; tests may replace the table's entries.
static bool RatingsTrackNext(const TrackPosition& at, TrackPosition* next) { return TrackNextElement(at, next); }
RideRatingsWalk gRideRatingsWalk = {RatingsTrackNext, TrackPreviousElement};

uint16_t RideComputeValue(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return RideValueNone;
    const RideTypeValueFactorsEntry& f = RideTypeValueFactors[ride->type];
    // 64 bits: a large rating times a large factor does not fit in 32.
    int64_t value = ((int64_t)ride->excitement * f.excitement * 32 >> 15) +
                    ((int64_t)ride->intensity * f.intensity * 32 >> 15) +
                    ((int64_t)ride->nausea * f.nausea * 32 >> 15);
    const uint16_t age = static_cast<uint16_t>(gGameState.date.months - ride->monthBuilt);
    // A ride of 4 months or less gets both bonuses, +30 in all.
    if (age <= 12) value += 10;
    if (age <= 4) value += 20;
    // The reductions compound. For example, at age 90 three of them apply: 100 becomes 75, then
    // 57, then 43.
    for (uint16_t months : {40, 64, 88, 104}) {
        if (age >= months) value -= value >> 2;
    }
    if (age >= 120) value >>= 1;
    if (age >= 128) value >>= 1;
    int sameType = 0;
    // The count includes this ride itself, so more than 1 means another entry shares its type.
    for (const Ride& other : gGameState.rides) sameType += other.type == ride->type;
    if (sameType > 1) value -= value >> 2;
    // 0xFFFF means "not computed": a huge value stops just below it.
    return static_cast<uint16_t>(std::clamp<int64_t>(value, 0, RideValueNone - 1));
}

// Does one step per call.
void RideRatingsUpdate() {
    RideRatingsState& s = State();
    switch (s.step) {
    case RideRatingsStepNextRide: {
        // Wraps to 0 after RideCount - 1, and tries one index per call until it finds an open
        // ride.
        s.ride = static_cast<uint8_t>(s.ride >= RideCount - 1 ? 0 : s.ride + 1);
        const Ride* ride = RideGet(s.ride);
        if (ride != nullptr && ride->status != RideStatusClosed) s.step = RideRatingsStepInitialise;
        break;
    }
    case RideRatingsStepInitialise:
        // The counters are cleared only here, so the forward and backward walks of one ride add
        // into the same totals.
        std::memset(s.counters, 0, sizeof s.counters);
        // Set before FindStart because FindStart may overwrite the step (Calculate for a maze,
        // NextRide when there is no station); setting it afterwards would undo those choices. The
        // step at 414 is set first for the same reason.
        s.step = RideRatingsStepScoreForwards;
        FindStart();
        break;
    case RideRatingsStepScoreForwards:
        ScoreStep(true);
        break;
    case RideRatingsStepCalculate:
        Calculate();
        break;
    case RideRatingsStepBeginBackwards:
        if (StudiedRide() == nullptr) break;
        s.step = RideRatingsStepScoreBackwards;
        FindStart();
        break;
    case RideRatingsStepScoreBackwards:
        ScoreStep(false);
        break;
    default:
        // An unknown step from a damaged file starts over with the next ride.
        s.step = RideRatingsStepNextRide;
        break;
    }
}
