// Track plans for a ride of any type, their tiles and their laying.
#include "datagen/DatagenRides.h"
#include "datagen/DatagenCommands.h"
#include "engine/MapElementStore.h"
#include "rides/Ride.h"
#include "rides/RideTables.h"
#include "rides/TrackCommands.h"
#include "rides/TrackElement.h"
#include "rides/TrackPieceData.h"

namespace {

// Unit tile steps indexed by direction: 0 moves along -x, 1 along +y, 2 along +x and 3 along -y.
// DatagenTrackFollow scales them by 32, one tile, to step from a piece's last tile onto the next
// tile.
constexpr int Step[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// Special-track bits of the curves and the hills.
constexpr uint32_t BitCurveVerySmall = 1u << 14, BitCurveSmall = 1u << 15;
// A hill is built only when a type's initial special-track bits hold both the slope bit and the
// lift bit; the two curve bits choose the tightest curve the type has.
constexpr uint32_t BitSlopes = 1u << 3, BitLift = 1u << 8;

// Tries every count of straight pieces before the first curve pair (m, 0 to 12) and between the
// pairs (n, 0 to 16), n varying fastest. It returns the first plan whose end joint equals the
// start in x, y, z and direction. If no pair closes, it returns an empty plan, so callers must
// handle an empty piece list.
DatagenTrackPlan CircuitPlan(uint8_t type, int stationPieces, bool level) {
    const uint32_t bits = InitialSpecialTrackBits[type];
    const uint8_t curve = (bits & BitCurveVerySmall) ? TrackLeftCurveVerySmall
                          : (bits & BitCurveSmall)   ? TrackLeftCurveSmall
                                                     : TrackLeftCurve;
    // Here `level` forces a flat circuit even when the type could climb.
    const bool hill = !level && (bits & BitSlopes) && (bits & BitLift);
    const TrackJoint start{0, 0, 0, 0};
    // The lift starts at the station's end, so the train climbs before it
    // can stall on the level. The drop falls short of the station's level
    // and the rest of the height is a dip into the station: a train held up
    // there behind one that loads rolls in once the way is clear, where on
    // the level it would stand for good.
    for (int m = 0; m <= 12; m++)
        for (int n = 0; n <= 16; n++) {
            DatagenTrackPlan plan;
            // The station comes first, so the circuit starts at the start joint with its platform.
            plan.pieces.assign(static_cast<size_t>(stationPieces), TrackStationFront);
            // Pieces from liftFirst up to liftEnd are the ones DatagenTrackLay places with the
            // chain flag set. Without a hill both marks equal the station length, so no piece gets
            // a chain.
            plan.liftFirst = plan.pieces.size();
            if (hill)
                plan.pieces.insert(plan.pieces.end(),
                                   {TrackLevelToSlopeUp, TrackSlopeUp, TrackSlopeUp, TrackSlopeUpToLevel});
            plan.liftEnd = plan.pieces.size();
            if (hill)
                plan.pieces.insert(plan.pieces.end(), {TrackLevelToSlopeDown, TrackSlopeDown, TrackSlopeDownToLevel});
            // The two curve pairs, with m and n straights around them, must bring the track back
            // to its start. The closing test below decides which counts do that for this curve's
            // geometry.
            plan.pieces.insert(plan.pieces.end(), static_cast<size_t>(m), TrackLevel);
            plan.pieces.insert(plan.pieces.end(), {curve, curve});
            plan.pieces.insert(plan.pieces.end(), static_cast<size_t>(n), TrackLevel);
            plan.pieces.insert(plan.pieces.end(), {curve, curve});
            // The final short drop is the dip into the station. With a hill, only plans whose
            // total climb and fall cancel pass the z check.
            if (hill) plan.pieces.insert(plan.pieces.end(), {TrackLevelToSlopeDown, TrackSlopeDownToLevel});
            const TrackJoint end = DatagenTrackFollow(start, plan.pieces);
            if (end.x == start.x && end.y == start.y && end.z == start.z && end.direction == start.direction)
                return plan;
        }
    // An empty plan, with no pieces, signals that no m, n combination closed the loop.
    return {};
}

// Walks the tile's element run from its first element until MapElementRunEnds. It returns the
// first track element whose base height equals `base`, or null if the run holds none.
MapElement* TrackAtBase(int32_t x, int32_t y, int base) {
    for (MapElement* e = MapGetTileElements(x, y); e; ++e) {
        if (TrackElementIs(*e) && e->baseHeight == base) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

}  // namespace

// The shop flag is tested before the type switch, so a shop type is always a Stall whatever its
// number. Types not named in the switch become Base if they carry the flat-ride flag, and Circuit
// otherwise.
DatagenRideKind DatagenRideKindOf(uint8_t type) {
    const uint32_t flags = RideTypeFlagsGet(type);
    if (flags & RideTypeFlagShop) return DatagenRideKind::Stall;
    switch (type) {
    case RideTypeWhoaBelly:
    case RideTypeObservationTower: return DatagenRideKind::Tower;
    case RideTypeChairlift: return DatagenRideKind::Chairlift;
    case RideTypeMaze: return DatagenRideKind::Maze;
    case RideTypeBoatHire: return DatagenRideKind::Boats;
    case RideTypeReverseWhoaBellyCoaster: return DatagenRideKind::Launch;
    default: return (flags & RideTypeFlagFlatRide) ? DatagenRideKind::Base : DatagenRideKind::Circuit;
    }
}

// Builds the piece list for each kind. Maze gets no pieces. Base and Stall get the single first
// piece from the preview table. Chairlift gets a station, three straights and a second station.
// Boats get a station and two straights. Launch gets a station, a straight and a rise to vertical.
DatagenTrackPlan DatagenTrackPlanOf(uint8_t type, int stationPieces, bool level) {
    DatagenTrackPlan plan;
    std::vector<uint8_t>& p = plan.pieces;
    switch (DatagenRideKindOf(type)) {
    case DatagenRideKind::Circuit: return CircuitPlan(type, stationPieces, level);
    case DatagenRideKind::Base:
    case DatagenRideKind::Stall: p = {static_cast<uint8_t>(RideTypeTrackPreviewTable[type].firstPiece)}; break;
    // The base alone carries a tower two sections high.
    case DatagenRideKind::Tower: p = {TrackTowerBase}; break;
    case DatagenRideKind::Chairlift:
        p.assign(static_cast<size_t>(stationPieces), TrackStationFront);
        p.insert(p.end(), 3, TrackLevel);
        p.insert(p.end(), static_cast<size_t>(stationPieces), TrackStationFront);
        break;
    case DatagenRideKind::Maze: break;
    case DatagenRideKind::Boats:
        p.assign(static_cast<size_t>(stationPieces), TrackStationFront);
        p.insert(p.end(), 2, TrackLevel);
        break;
    case DatagenRideKind::Launch:
        p.assign(static_cast<size_t>(stationPieces), TrackStationFront);
        p.insert(p.end(), {TrackLevel, TrackSlopeUpToVertical, TrackVerticalTrack});
        break;
    }
    return plan;
}

// For each piece, the table's end offset is rotated into the current direction and the piece's end
// direction is turned by it. The joint then moves one tile further in that new direction, and its
// height changes by endZ minus startZ. Example: when the new direction d is 2, Step gives (1, 0),
// so x gains end.x + 32. `d & 3` keeps the index inside Step.
TrackJoint DatagenTrackFollow(TrackJoint at, const std::vector<uint8_t>& pieces) {
    for (uint8_t type : pieces) {
        const TrackGeometry& g = TrackElementGeometryTable[type];
        const TrackPoint end = TrackRotate(g.endX, g.endY, at.direction);
        const uint8_t d = TrackDirectionTurn(g.endDirection, at.direction);
        at = {at.x + end.x + Step[d & 3][0] * 32, at.y + end.y + Step[d & 3][1] * 32, at.z - g.startZ + g.endZ, d};
    }
    return at;
}

// Each piece's block sequence is read until the 0xFF index marker. Every block offset is rotated,
// added to the joint and shifted right by 5 to give a tile. Example: x 96 plus offset 0 gives tile
// 3. Each tile records the index of the piece it belongs to. The joint then advances by following
// that one piece alone.
std::vector<DatagenTrackTile> DatagenTrackTiles(TrackJoint start, const std::vector<uint8_t>& pieces) {
    std::vector<DatagenTrackTile> tiles;
    TrackJoint at = start;
    for (size_t i = 0; i < pieces.size(); i++) {
        for (const TrackBlock* b = TrackElementSequenceTable[pieces[i]]; b->index != 0xFF; ++b) {
            const TrackPoint off = TrackRotate(b->x, b->y, at.direction);
            tiles.push_back({(at.x + off.x) >> 5, (at.y + off.y) >> 5, i});
        }
        at = DatagenTrackFollow(at, {pieces[i]});
    }
    return tiles;
}

// Places the pieces in order with the track-place command. After each placement, the next joint is
// taken from the element actually placed on the map, not from the table, so later pieces follow
// the map. The loop stops at the first failure and returns false.
bool DatagenTrackLay(uint8_t ride, TrackJoint start, const DatagenTrackPlan& plan, std::string& error) {
    TrackJoint at = start;
    for (size_t i = 0; i < plan.pieces.size(); i++) {
        const uint8_t type = plan.pieces[i];
        // A piece sits at its lower end: a drop's origin is below the joint it starts from.
        const int32_t z = at.z - TrackElementGeometryTable[type].startZ;
        // The chain flag is set only for pieces in the half-open range liftFirst to liftEnd.
        const uint8_t chain = i >= plan.liftFirst && i < plan.liftEnd;
        TrackPlaceParams p{(int16_t)at.x, (int16_t)at.y, (int16_t)z, ride, type, at.direction, chain, 0};
        // If the command rejects a piece, the rest of the plan is not placed.
        if (!DatagenCommandRun(GameCommandTrackPlace, &p, at.x, at.y, &error)) return false;
        // Heights are divided by 4 to match element base heights. Example: z 48 looks for an
        // element with base height 12.
        const MapElement* placed = TrackAtBase(at.x, at.y, z / 4);
        // Fails if no track element sits at that base height, or if no end joint can be read from
        // it. The message names the ride and the joint's tile.
        if (!placed || !TrackPieceEndJoint(*placed, at.x, at.y, &at)) {
            error = "the track of ride " + std::to_string(ride) + " does not join at tile " +
                    std::to_string(at.x / 32) + ", " + std::to_string(at.y / 32);
            return false;
        }
    }
    return true;
}
