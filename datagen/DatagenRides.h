// Track plans for a ride of any type, shared by the stand-in parks and the
// tests that build rides: how each kind of ride is laid out, the closed
// circuit that fits a type's pieces, where a plan's pieces lie and the
// laying of a plan through the track command.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "rides/TrackGeometry.h"

// How a ride type is built.
enum class DatagenRideKind : uint8_t { Circuit, Base, Stall, Tower, Chairlift, Maze, Boats, Launch };
DatagenRideKind DatagenRideKindOf(uint8_t type);

// The pieces of a ride in the order they are laid; the pieces from liftFirst
// up to liftEnd carry a chain lift.
struct DatagenTrackPlan {
    std::vector<uint8_t> pieces;
    size_t liftFirst = 0, liftEnd = 0;
};
// A ride type's plan with stations of the given number of pieces: a closed
// circuit (station, a chain lift up and a drop where the type has them, a
// U-turn of its tightest curve, a straight back as long as closes it, a
// U-turn home), two stations joined by a straight for a chairlift, a dock and
// a short run for boats, the base piece of a flat ride, tower or stall. Empty
// for a maze, which has no pieces. A level circuit has no lift and drop,
// as a player's first circuit often has none.
DatagenTrackPlan DatagenTrackPlanOf(uint8_t type, int stationPieces, bool level = false);

// The joint after a plan, worked out from the pieces' shapes alone.
TrackJoint DatagenTrackFollow(TrackJoint at, const std::vector<uint8_t>& pieces);

// One tile a plan covers, and the joint its piece starts from.
struct DatagenTrackTile {
    int x, y;      // tile
    size_t piece;  // index in the plan
};
// Every tile the plan's pieces cover when laid from start (tiles of a piece
// may repeat where pieces cross).
std::vector<DatagenTrackTile> DatagenTrackTiles(TrackJoint start, const std::vector<uint8_t>& pieces);

// Lays a plan for ride from start through the track command (as the
// stand-in parks run their commands); false with a message when a piece is
// refused or does not join.
bool DatagenTrackLay(uint8_t ride, TrackJoint start, const DatagenTrackPlan& plan, std::string& error);

// A stall of the given type on tile (x, y) at the given path height, its
// front facing direction (towards the path that serves it); opened.
bool DatagenStallOfTypeBuild(uint8_t type, int x, int y, uint8_t height, uint8_t direction, std::string& error);
