// The check of an entrance element read from a file, and of the ride it names.
#include "rides/TrackElement.h"
#include "rides/RideTables.h"
#include "engine/GameState.h"
#include "world/Entrance.h"

namespace {
constexpr uint8_t ParkEntrancePartCount = 3;
}  // namespace

bool RideIndexInUse(const GameState& state, uint8_t ride)
{
    return ride < RideCount && state.rides[ride].type < RideTypeCount;
}

bool EntranceElementValid(const MapElement& e, const GameState& state)
{
    if (e.baseHeight > e.clearanceHeight) return false;
    switch (EntranceKindGet(e)) {
    case EntranceKindRideEntrance:
    case EntranceKindRideExit:
        return EntranceStationGet(e) < RideStationCount && RideIndexInUse(state, EntranceRideGet(e));
    case EntranceKindPark: return EntrancePartGet(e) < ParkEntrancePartCount;
    default: return false;
    }
}
