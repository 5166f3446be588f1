// The whole-track checks of opening a ride: the circuit, station lengths and
// terminal stations.
#include "rides/Track.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackElement.h"
#include "rides/Ride.h"
#include "rides/RideHooks.h"
#include "engine/GameState.h"

namespace {

// A track holds at most one piece per element; a walk longer than that circles.
constexpr int WalkLimit = ElementPoolSize;

// Finds the tile-0 element of the piece at the position. A tile-0 element is returned as it is.
// Otherwise the lookup uses the piece's start joint, block 0's offset turned by the piece's
// direction, and a height rebuilt from the joint's z, and searches by type, direction and ride.
// Returns false when the element is not track or any step finds nothing.
bool TileZero(const TrackPosition& at, TrackPosition* out) {
    if (at.element == nullptr || !TrackElementIs(*at.element)) return false;
    if (TrackElementTileIndexGet(*at.element) == 0) {
        *out = at;
        return true;
    }
    TrackJoint start;
    if (!TrackPieceStartJoint(*at.element, at.x, at.y, &start)) return false;
    const TrackBlock* b0 = TrackBlockGet(TrackElementTypeGet(*at.element), 0);
    const uint8_t d = MapElementDirectionOf(*at.element);
    const TrackPoint o = TrackRotate(b0->x, b0->y, d);
    const TrackGeometry& g = TrackElementGeometryTable[TrackElementTypeGet(*at.element)];
    const int32_t h = start.z - g.startZ + b0->z;
    // The lookup takes a byte height in quarters, so h must be non-negative, a multiple of 4 and
    // below 1024: h = 48 gives base height 12, while h = 50 fails.
    if (h < 0 || (h & 3) || h / 4 > 255) return false;
    MapElement* e = TrackFindElement(start.x + o.x, start.y + o.y, static_cast<uint8_t>(h / 4),
                                     TrackElementTypeGet(*at.element), d, 0, TrackElementRideGet(*at.element));
    if (e == nullptr) return false;
    *out = {static_cast<int16_t>(start.x + o.x), static_cast<int16_t>(start.y + o.y), e};
    return true;
}

// Two pieces join only when the first one's end slope and bank equal the second one's start slope
// and bank, as read from their types' connection entries.
bool JointMatches(const MapElement& from, const MapElement& to) {
    const TrackConnection& a = TrackElementConnectionTable[TrackElementTypeGet(from)];
    const TrackConnection& b = TrackElementConnectionTable[TrackElementTypeGet(to)];
    return a.endSlope == b.startSlope && a.endBank == b.startBank;
}

// Walks back to the first piece; on a circuit it stops where it began.
TrackPosition WalkToFirst(const TrackPosition& from) {
    TrackPosition at = from, previous;
    for (int i = 0; i < WalkLimit && TrackPreviousElement(at, &previous); i++) {
        // On a circuit the walk meets the starting element again, so the result is the piece whose
        // previous is from, and a forward walk from it reaches from last.
        if (previous.element == from.element) break;
        at = previous;
    }
    return at;
}

}  // namespace

bool TrackCheckCircuit(const TrackPosition& given, TrackPosition* stop) {
    // A construction ghost is not track: it goes first, and the element is found again after it.
    TrackPosition from = given;
    if (from.element != nullptr && TrackElementIs(*from.element)) {
        const MapElement e = *from.element;
        // The element is copied before the hook runs, so its fields are still at hand to find it
        // again by position, height, type, direction, tile and ride once the ghost is gone.
        if (gRideHooks.constructionGhostRemove && gRideHooks.constructionGhostRemove(TrackElementRideGet(e))) {
            from.element = TrackFindElement(from.x, from.y, e.baseHeight, TrackElementTypeGet(e),
                                            MapElementDirectionOf(e), TrackElementTileIndexGet(e),
                                            TrackElementRideGet(e));
            if (from.element == nullptr) return false;
        }
    }
    *stop = from;
    TrackPosition start;
    // Mazes are not checked as circuits: a maze tile or a maze ride fails at once, with stop at
    // the given position.
    if (!TileZero(from, &start) || TrackElementTypeGet(*start.element) == TrackMazeTile) return false;
    if (RideGetType(TrackElementRideGet(*start.element)) == RideTypeMaze) return false;
    TrackPosition at = start, next;
    // Walks forwards from the tile-0 piece. stop ends at the first piece with no joined next
    // piece, and the walk succeeds only on coming back to the start element within WalkLimit
    // steps.
    for (int i = 0; i < WalkLimit; i++) {
        if (!TrackNextElement(at, &next) || !JointMatches(*at.element, *next.element)) {
            *stop = at;
            return false;
        }
        if (next.element == start.element) return true;
        at = next;
    }
    *stop = at;
    return false;
}

bool TrackCheckStationLengths(const TrackPosition& from, TrackPosition* stop) {
    *stop = from;
    TrackPosition start;
    if (!TileZero(from, &start)) return false;
    const TrackPosition first = WalkToFirst(start);
    TrackPosition at = first, next;
    int run = 0;
    for (int i = 0; i < WalkLimit; i++) {
        if (TrackElementIsStation(*at.element)) {
            run++;
        } else {
            // A station run of exactly one piece fails, with stop at the first piece after it,
            // while runs of two or more pass: for plain, station, plain the check fails with stop
            // on the second plain piece.
            if (run == 1) {
                *stop = at;
                return false;
            }
            run = 0;
        }
        if (!TrackNextElement(at, &next) || next.element == first.element) break;
        at = next;
    }
    // A run still open when the walk ends is checked too, so a lone station as the last piece
    // walked fails there.
    if (run == 1) {
        *stop = at;
        return false;
    }
    return true;
}

bool TrackFindTerminalStations(uint8_t rideIndex, const TrackPosition& from, TrackPosition* stop) {
    *stop = from;
    Ride* ride = RideGet(rideIndex);
    TrackPosition start;
    if (ride == nullptr || !TileZero(from, &start)) return false;
    const TrackPosition first = WalkToFirst(start);
    if (!TrackElementIsStation(*first.element)) {
        *stop = first;
        return false;
    }
    TrackPosition last = start, next;
    for (int i = 0; i < WalkLimit && TrackNextElement(last, &next) && next.element != start.element; i++) last = next;
    if (!TrackElementIsStation(*last.element)) {
        *stop = last;
        return false;
    }
    // Tiles pack x/32 in the low byte and y/32 in the high byte, so x 64, y 96 gives 0x0302.
    // Constant-speed cars compare these with the tile and height of the piece they step onto, to
    // turn at either end.
    ride->firstTerminalTile = static_cast<uint16_t>((first.x >> 5) | (first.y >> 5) << 8);
    ride->firstTerminalHeight = first.element->baseHeight;
    ride->lastTerminalTile = static_cast<uint16_t>((last.x >> 5) | (last.y >> 5) << 8);
    ride->lastTerminalHeight = last.element->baseHeight;
    return true;
}
