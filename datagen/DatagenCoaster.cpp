// The title parks' wooden coaster, built through the ride, track and
// entrance commands: a ring with a station, a chain lift and drops.
#include "datagen/Datagen.h"
#include "datagen/DatagenCommands.h"
#include "datagen/DatagenRides.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "rides/RideCommands.h"
#include "rides/RideTables.h"
#include "rides/TrackCommands.h"
#include "rides/TrackElement.h"
#include "rides/TrackGeometry.h"
#include "rides/TrackPieceData.h"
#include "world/Entrance.h"
#include "rides/RideEntrance.h"

namespace {

// From the station's east end heading west, left round the ring: the lift
// climbs the west side, the track drops along the north side and the east side.
const DatagenTrackPlan Circuit{
    {TrackStationFront, TrackStationFront, TrackStationFront, TrackStationFront, TrackLeftCurve,
     TrackLevelToSlopeUp, TrackSlopeUp, TrackSlopeUp, TrackSlopeUpToLevel, TrackLeftCurve, TrackLevelToSlopeDown,
     TrackSlopeDown, TrackSlopeDownToLevel, TrackLevel, TrackLeftCurve, TrackLevelToSlopeDown,
     TrackSlopeDownToLevel, TrackLevel, TrackLevel, TrackLeftCurve},
    5, 9};
// The station's east end, from the ring's north-west corner.
constexpr int StationDx = 6, StationDy = DatagenCoasterSize - 1;

}  // namespace

bool DatagenCoasterBuild(int x0, int y0, uint8_t height, std::string& error) {
    RideCreateParams create{RideTypeWoodenCoaster, 0};
    const int32_t sx = (x0 + StationDx) * 32, sy = (y0 + StationDy) * 32;
    if (!DatagenCommandRun(GameCommandRideCreate, &create, sx, sy, &error)) return false;
    const uint8_t ride = create.newRide;

    const TrackJoint start{sx, sy, height * 4, 0};
    if (!DatagenTrackLay(ride, start, Circuit, error)) return false;
    const TrackJoint at = DatagenTrackFollow(start, Circuit.pieces);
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
