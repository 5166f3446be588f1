// The check of a loaded park's ride records and measurement records: every
// field the game uses as a table index, a tile or a link. A refusal names
// the ride and what was wrong.
#include "engine/GameStateValidate.h"
#include "engine/StringIds.h"
#include "engine/UserStringStore.h"
#include "render/TextFormat.h"
#include "rides/Ride.h"
#include "rides/RideUpdate.h"
#include <cstdarg>
#include <cstdio>

namespace {

bool TileOnMap(uint16_t tile) { return (tile & 0xFF) < MapSize && (tile >> 8) < MapSize; }
bool TileValid(uint16_t tile) { return tile == RideTileNone || TileOnMap(tile); }
bool SpriteLinkValid(uint16_t sprite) { return sprite == SpriteIndexNone || sprite < SpriteCount; }

// The ride's name as the player knows it, from the checked block (a name
// of its own is that block's user string, not the running park's).
void RideReportName(const GameState& state, const Ride& ride, char* out, size_t capacity) {
    out[0] = 0;
    if (UserStringIdValid(ride.name)) {
        const uint8_t* text = state.userStrings[ride.name & (UserStringCount - 1)];
        size_t n = 0;
        for (int i = 0; i < UserStringSize && text[i] != 0 && n + 1 < capacity; ++i)
            out[n++] = text[i] >= 0x20 && text[i] < 0x7F ? static_cast<char>(text[i]) : '?';
        out[n] = 0;
    } else if (ride.name == StringIdRideDefaultName && ride.type < RideTypeCount) {
        const uint32_t args = ride.nameArguments;
        TextFormat(ride.name, &args, sizeof args, out, capacity);
    }
    if (out[0] == 0) std::snprintf(out, capacity, "unnamed");
}

bool RideRefuse(const GameState& state, int index, const char* format, ...) __attribute__((format(printf, 3, 4)));
bool RideRefuse(const GameState& state, int index, const char* format, ...) {
    char why[160], name[40];
    va_list args;
    va_start(args, format);
    std::vsnprintf(why, sizeof why, format, args);
    va_end(args);
    RideReportName(state, state.rides[index], name, sizeof name);
    return GameStateRefuse("ride %d (%s): %s", index, name, why);
}

// The stations: the count matches the slots in use, and every slot's tiles,
// waiting train and queue link lie where the game can follow them. A maze
// marks its one station present by its start without counting it.
bool StationsValid(const GameState& state, int index) {
    const Ride& ride = state.rides[index];
    if (ride.stationCount > RideStationCount)
        return RideRefuse(state, index, "station count %d past the %d slots", ride.stationCount, RideStationCount);
    int used = 0;
    for (int s = 0; s < RideStationCount; s++) {
        if (ride.stationStarts[s] != RideTileNone) {
            if (!TileOnMap(ride.stationStarts[s]))
                return RideRefuse(state, index, "station %d starts off the map (0x%04x)", s, ride.stationStarts[s]);
            used++;
        }
        if (!TileValid(ride.stationEntrances[s]) || !TileValid(ride.stationExits[s]))
            return RideRefuse(state, index, "station %d's entrance or exit is off the map", s);
        const uint8_t train = ride.stationWaitingTrain[s];
        if (train != RideTrainNone && train >= RideTrainSlotCount)
            return RideRefuse(state, index, "station %d waits for train %d", s, train);
        if (!SpriteLinkValid(ride.queueHeads[s]))
            return RideRefuse(state, index, "station %d's queue starts at sprite %d", s, ride.queueHeads[s]);
    }
    const int counted = ride.type == RideTypeMaze && ride.stationStarts[0] != RideTileNone ? used - 1 : used;
    if (counted != ride.stationCount)
        return RideRefuse(state, index, "station count %d but %d station%s in use", ride.stationCount, counted,
                          counted == 1 ? "" : "s");
    return true;
}

bool TrainsValid(const GameState& state, int index) {
    const Ride& ride = state.rides[index];
    if (ride.trainCount > RideTrainSlotCount || ride.maxTrains > RideTrainSlotCount)
        return RideRefuse(state, index, "%d trains (at most %d) past the %d slots", ride.trainCount, ride.maxTrains,
                          RideTrainSlotCount);
    for (int t = 0; t < RideTrainSlotCount; t++)
        if (!SpriteLinkValid(ride.trainHeads[t]))
            return RideRefuse(state, index, "train %d starts at sprite %d", t, ride.trainHeads[t]);
    return true;
}

bool RideValid(const GameState& state, int index) {
    const Ride& ride = state.rides[index];
    if (ride.type == RideTypeNone) return true;
    if (ride.type >= RideTypeCount) return RideRefuse(state, index, "unknown ride type %d", ride.type);
    if (ride.mode >= RideModeCount) return RideRefuse(state, index, "unknown mode %d", ride.mode);
    if (ride.vehicleType >= VehicleTypeCount)
        return RideRefuse(state, index, "unknown vehicle type %d", ride.vehicleType);
    if (ride.status > RideStatusTesting) return RideRefuse(state, index, "unknown status %d", ride.status);
    if (ride.inspectionInterval >= InspectionIntervalCount)
        return RideRefuse(state, index, "unknown inspection interval %d", ride.inspectionInterval);
    if (ride.musicStyle != RideMusicStyleNone && ride.musicStyle >= RideMusicStyleCount)
        return RideRefuse(state, index, "unknown music style %d", ride.musicStyle);
    if (!TileValid(ride.overviewTile))
        return RideRefuse(state, index, "overview tile off the map (0x%04x)", ride.overviewTile);
    if (!StationsValid(state, index) || !TrainsValid(state, index)) return false;
    if (!SpriteLinkValid(ride.mechanic)) return RideRefuse(state, index, "mechanic is sprite %d", ride.mechanic);
    if (!SpriteLinkValid(ride.raceWinner))
        return RideRefuse(state, index, "race winner is sprite %d", ride.raceWinner);
    // A stale link between a ride and a measurement is dropped by the update.
    if (ride.measurement != 0xFF && ride.measurement >= RideMeasurementCount)
        return RideRefuse(state, index, "measurement %d past the %d records", ride.measurement, RideMeasurementCount);
    return true;
}

// A measurement in use: its train and station, and where its samples have
// got to (a full record stops at the last sample).
bool MeasurementValid(const RideMeasurement& m, int index) {
    if (m.ride == RideMeasurementRideFree) return true;
    if (m.filled > RideMeasurementSamples || m.current > RideMeasurementSamples)
        return GameStateRefuse("ride measurement %d: sample %d of %d filled, past %d", index, m.current, m.filled,
                               RideMeasurementSamples);
    if (m.train >= RideTrainSlotCount || m.station >= RideStationCount)
        return GameStateRefuse("ride measurement %d: train %d or station %d out of range", index, m.train, m.station);
    return true;
}

}  // namespace

bool RidesStateValidate(const GameState& state) {
    for (int r = 0; r < RideCount; r++)
        if (!RideValid(state, r)) return false;
    for (int m = 0; m < RideMeasurementCount; m++)
        if (!MeasurementValid(state.rideMeasurements[m], m)) return false;
    return true;
}
