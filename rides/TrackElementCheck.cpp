// The check of a track element read from a file: its piece, its tile of the
// piece, its station and its ride.
#include "rides/TrackElement.h"
#include "rides/Track.h"
#include "rides/TrackPieceData.h"
#include "engine/GameState.h"
#include "world/ElementChecks.h"

bool TrackElementValid(const MapElement& e, const GameState& state)
{
    const uint8_t type = TrackElementTypeGet(e);
    if (e.baseHeight > e.clearanceHeight || type >= TrackElementTypeCount) return false;
    if (!RideIndexInUse(state, TrackElementRideGet(e))) return false;
    // A maze tile keeps its wall bits where other pieces keep these.
    if (type == TrackMazeTile) return true;
    if (TrackElementTileIndexGet(e) >= TrackPieceTileCount(type)) return false;
    return !TrackElementIsStation(e) || TrackElementStationGet(e) < RideStationCount;
}
