// The check of a loaded park's ride records and measurement records: every
// field the game uses as a table index, a tile or a link.
#include "engine/GameStateValidate.h"
#include "rides/Ride.h"
#include "rides/RideUpdate.h"

namespace {

bool TileOnMap(uint16_t tile) { return (tile & 0xFF) < MapSize && (tile >> 8) < MapSize; }
bool TileValid(uint16_t tile) { return tile == RideTileNone || TileOnMap(tile); }
bool SpriteLinkValid(uint16_t sprite) { return sprite == SpriteIndexNone || sprite < SpriteCount; }

// The stations: the count matches the slots in use, and every slot's tiles,
// waiting train and queue link lie where the game can follow them.
bool StationsValid(const Ride& ride) {
    if (ride.stationCount > RideStationCount) return false;
    int used = 0;
    for (int s = 0; s < RideStationCount; s++) {
        if (ride.stationStarts[s] != RideTileNone) {
            if (!TileOnMap(ride.stationStarts[s])) return false;
            used++;
        }
        if (!TileValid(ride.stationEntrances[s]) || !TileValid(ride.stationExits[s])) return false;
        const uint8_t train = ride.stationWaitingTrain[s];
        if (train != RideTrainNone && train >= RideTrainSlotCount) return false;
        if (!SpriteLinkValid(ride.queueHeads[s])) return false;
    }
    return used == ride.stationCount;
}

bool TrainsValid(const Ride& ride) {
    if (ride.trainCount > RideTrainSlotCount || ride.maxTrains > RideTrainSlotCount) return false;
    for (uint16_t head : ride.trainHeads)
        if (!SpriteLinkValid(head)) return false;
    return true;
}

bool RideValid(const GameState& state, int index) {
    const Ride& ride = state.rides[index];
    if (ride.type == RideTypeNone) return true;
    if (ride.type >= RideTypeCount || ride.mode >= RideModeCount || ride.vehicleType >= VehicleTypeCount)
        return false;
    if (ride.status > RideStatusTesting || ride.inspectionInterval >= InspectionIntervalCount) return false;
    if (ride.musicStyle != RideMusicStyleNone && ride.musicStyle >= RideMusicStyleCount) return false;
    if (!TileValid(ride.overviewTile) || !StationsValid(ride) || !TrainsValid(ride)) return false;
    if (!SpriteLinkValid(ride.mechanic) || !SpriteLinkValid(ride.raceWinner)) return false;
    // A stale link between a ride and a measurement is dropped by the update.
    return ride.measurement == 0xFF || ride.measurement < RideMeasurementCount;
}

// A measurement in use: its train and station, and where its samples have
// got to (a full record stops at the last sample).
bool MeasurementValid(const RideMeasurement& m) {
    if (m.ride == RideMeasurementRideFree) return true;
    return m.filled <= RideMeasurementSamples && m.current <= RideMeasurementSamples && m.train < RideTrainSlotCount &&
           m.station < RideStationCount;
}

}  // namespace

bool RidesStateValidate(const GameState& state) {
    for (int r = 0; r < RideCount; r++)
        if (!RideValid(state, r)) return false;
    for (const RideMeasurement& m : state.rideMeasurements)
        if (!MeasurementValid(m)) return false;
    return true;
}
