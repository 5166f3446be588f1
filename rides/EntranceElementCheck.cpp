// The check of an entrance element read from a file, and of the ride it names.
#include "rides/TrackElement.h"
#include "rides/RideTables.h"
#include "engine/GameState.h"
#include "engine/GameStateValidate.h"
#include "world/Entrance.h"

namespace {
// Part numbers 0 to 2 are accepted.
constexpr uint8_t ParkEntrancePartCount = 3;
}  // namespace

bool RideIndexInUse(const GameState& state, uint8_t ride)
{
    // The index is checked first, so the rides array is never read out of range. A slot counts as
    // in use only when its type is below RideTypeCount.
    return ride < RideCount && state.rides[ride].type < RideTypeCount;
}

bool EntranceElementValid(const MapElement& e, const GameState& state)
{
    // The height check applies to every kind of entrance, before the kind is looked at.
    if (e.baseHeight > e.clearanceHeight) return GameStateRefuse("entrance: base above clearance");
    switch (EntranceKindGet(e)) {
    case EntranceKindRideEntrance:
    case EntranceKindRideExit: {
        // This only picks the word used in the refusal messages.
        const char* kind = EntranceKindGet(e) == EntranceKindRideExit ? "ride exit" : "ride entrance";
        if (EntranceStationGet(e) >= RideStationCount)
            return GameStateRefuse("%s of station %d", kind, EntranceStationGet(e));
        if (!RideIndexInUse(state, EntranceRideGet(e)))
            return GameStateRefuse("%s of ride %d, which is not in use", kind, EntranceRideGet(e));
        return true;
    }
    case EntranceKindPark:
        if (EntrancePartGet(e) >= ParkEntrancePartCount)
            return GameStateRefuse("park entrance part %d", EntrancePartGet(e));
        return true;
    // Any kind value other than the three listed is refused.
    default: return GameStateRefuse("entrance of unknown kind %d", EntranceKindGet(e));
    }
}
