// The title parks' wooden coaster, built through the ride, track and
// entrance commands: a ring with a station, a chain lift and drops.
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "rides/RideCommands.h"
#include "rides/RideTables.h"
#include "rides/TrackCommands.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "world/Entrance.h"

namespace {

struct Piece {
    uint8_t type;
    uint8_t chain;
};
// From the station's east end heading west, left round the ring: the lift
// climbs the west side, the track drops along the north side and the east side.
const Piece Circuit[] = {
    {TrackStationFront, 0},     {TrackStationFront, 0},   {TrackStationFront, 0},     {TrackStationFront, 0},
    {TrackLeftCurve, 0},        {TrackLevelToSlopeUp, 1}, {TrackSlopeUp, 1},          {TrackSlopeUp, 1},
    {TrackSlopeUpToLevel, 1},   {TrackLeftCurve, 0},      {TrackLevelToSlopeDown, 0}, {TrackSlopeDown, 0},
    {TrackSlopeDownToLevel, 0}, {TrackLevel, 0},          {TrackLeftCurve, 0},        {TrackLevelToSlopeDown, 0},
    {TrackSlopeDownToLevel, 0}, {TrackLevel, 0},          {TrackLevel, 0},            {TrackLeftCurve, 0},
};
// The station's east end, from the ring's north-west corner.
constexpr int StationDx = 6, StationDy = DatagenCoasterSize - 1;

MapElement* TrackAtBase(int32_t x, int32_t y, int base) {
    for (MapElement* e = MapGetTileElements(x, y); e; ++e) {
        if (TrackElementIs(*e) && e->baseHeight == base) return e;
        if (MapElementRunEnds(e)) break;
    }
    return nullptr;
}

}  // namespace

bool DatagenCoasterBuild(int x0, int y0, uint8_t height, std::string& error) {
    RideCreateParams create{RideTypeWoodenCoaster, 0};
    const int32_t sx = (x0 + StationDx) * 32, sy = (y0 + StationDy) * 32;
    if (!DatagenCommandRun(GameCommandRideCreate, &create, sx, sy, &error)) return false;
    const uint8_t ride = create.newRide;

    TrackJoint at{sx, sy, height * 4, 0};
    for (const Piece& piece : Circuit) {
        // A piece sits at its lower end: a drop's origin is below the joint it starts from.
        const int32_t z = at.z - TrackElementGeometryTable[piece.type].startZ;
        TrackPlaceParams p{(int16_t)at.x, (int16_t)at.y, (int16_t)z, ride, piece.type, at.direction, piece.chain, 0};
        if (!DatagenCommandRun(GameCommandTrackPlace, &p, at.x, at.y, &error)) return false;
        const MapElement* placed = TrackAtBase(at.x, at.y, z / 4);
        if (!placed || !TrackPieceEndJoint(*placed, at.x, at.y, &at)) {
            error = "the coaster's track does not join";
            return false;
        }
    }
    if (at.x != sx || at.y != sy || at.z != height * 4) {
        error = "the coaster's circuit does not close";
        return false;
    }
    // Entrance and exit south of the station, facing it; the paths come up from the south.
    const int32_t gateY = sy + 32;
    RideEntrancePlaceParams entrance{(int16_t)((x0 + DatagenCoasterEntranceDx) * 32), (int16_t)gateY, ride, 0, 3, 0};
    if (!DatagenCommandRun(GameCommandRideEntrancePlace, &entrance, entrance.x, gateY, &error)) return false;
    RideEntrancePlaceParams exit{(int16_t)((x0 + DatagenCoasterExitDx) * 32), (int16_t)gateY, ride, 1, 3, 0};
    if (!DatagenCommandRun(GameCommandRideEntrancePlace, &exit, exit.x, gateY, &error)) return false;
    // Opening sends its trains out.
    return DatagenRideOpen(ride, sx, sy, error);
}
