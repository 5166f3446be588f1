// The check of a track element read from a file: its piece, its tile of the
// piece, its station and its ride.
#include "rides/TrackElement.h"
#include "rides/Track.h"
#include "rides/TrackPieceData.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "world/ElementChecks.h"

bool TrackElementValid(const MapElement& e, const GameState& state)
{
    const uint8_t type = TrackElementTypeGet(e);
    if (e.baseHeight > e.clearanceHeight) return GameStateRefuse("track: base above clearance");
    if (type >= TrackElementTypeCount) return GameStateRefuse("track piece of unknown type %d", type);
    if (!RideIndexInUse(state, TrackElementRideGet(e)))
        return GameStateRefuse("track piece %d of ride %d, which is not in use", type, TrackElementRideGet(e));
    if (TrackElementTileIndexGet(e) >= TrackPieceTileCount(type))
        return GameStateRefuse("track piece %d: tile %d of its %d", type, TrackElementTileIndexGet(e),
                               TrackPieceTileCount(type));
    if (TrackElementIsStation(e) && TrackElementStationGet(e) >= RideStationCount)
        return GameStateRefuse("track piece %d of station %d", type, TrackElementStationGet(e));
    return true;
}
