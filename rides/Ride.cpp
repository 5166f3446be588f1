// Ride records: lookup, reset and the routines the ride commands share.
#include "rides/Ride.h"
#include "rides/TrackElement.h"
#include <cstring>
#include "engine/GameCommand.h"
#include "engine/GameState.h"
#include "engine/MapElementStore.h"
#include "engine/Random.h"
#include "rides/RideCommands.h"
#include "rides/RideMeasurement.h"
#include "rides/Vehicle.h"
#include "ui/Window.h"
#include "engine/StringIds.h"

namespace {
// The number of random presets to try before settling for the first preset.
constexpr int ColourChoiceTries = 200;
constexpr uint8_t RideMeasurementFree = 0xFF;
}  // namespace

// Each record is zeroed and then marked RideTypeNone. Rating state is zeroed and every measurement
// record is freed.
void RidesReset() {
    for (Ride& ride : gGameState.rides) {
        std::memset(&ride, 0, sizeof ride);
        ride.type = RideTypeNone;
    }
    std::memset(&gGameState.rideRatingsState, 0, sizeof gGameState.rideRatingsState);
    for (auto& record : gGameState.rideMeasurements) record.ride = RideMeasurementFree;
}

void RideResetTestResults(uint8_t rideIndex) {
    Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    RideDataLoggingStop(rideIndex);
    ride->excitement = RideRatingNone;
    // Clearing the rating and both test flags, along with the trains' test run, lets a later test
    // start over.
    ride->flags &= ~(RideFlagTestComplete | RideFlagTestRunning);
    RideTrainsClearTestRun(rideIndex);
    WindowInvalidateByClass(WindowClassRide, rideIndex);
}

bool RideCheckEntrancesExits(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    // Missing rides and shops pass. For each used station, a missing entrance is reported before a
    // missing exit, and the first failure sets the error text and stops the check.
    if (ride == nullptr) return true;
    if (RideTypeFlagsGet(ride->type) & RideTypeFlagShop) return true;
    for (int s = 0; s < RideStationCount; s++) {
        if (ride->stationStarts[s] == RideTileNone) continue;
        if (ride->stationEntrances[s] == RideTileNone) {
            gGameCommandErrorText = StringEntranceNotBuilt;
            return false;
        }
        if (ride->stationExits[s] == RideTileNone) {
            gGameCommandErrorText = StringExitNotBuilt;
            return false;
        }
    }
    return true;
}

void RideChooseTrackColours(Ride& ride, uint8_t rideType) {
    ride.colourScheme = 0;
    if (rideType >= RideTypeCount) return;
    const RideTrackColourPresetList& list = RideTypeTrackColourPresets[rideType];
    if (list.count == 0) return;
    RideTrackColours chosen = list.presets[0];
    for (int attempt = 0; attempt < ColourChoiceTries; attempt++) {
        // Maps a random byte onto the preset count: with 5 presets, byte 200 gives (200*5)>>8 = 3,
        // so the index always stays below count.
        const uint32_t pick = ((RandomNext() & 0xFF) * list.count) >> 8;
        const RideTrackColours& candidate = list.presets[pick];
        bool taken = false;
        for (const Ride& other : gGameState.rides) {
            // A preset counts as taken when another ride of the same type already uses its main,
            // additional and supports colours. The ride itself is ignored.
            if (&other == &ride || other.type != rideType) continue;
            if (other.trackMainColour == candidate.main &&
                other.trackAdditionalColour == candidate.additional &&
                other.supportsColour == candidate.supports) {
                taken = true;
                break;
            }
        }
        if (!taken) {
            chosen = candidate;
            break;
        }
    }
    // If every try lands on a taken preset, the first preset is used.
    ride.trackMainColour = chosen.main;
    ride.trackAdditionalColour = chosen.additional;
    ride.supportsColour = chosen.supports;
}

uint16_t RideGetStationNoun(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    // Returns 0 for a missing ride or an out-of-range type.
    return ride && ride->type < RideTypeCount ? RideTypeNounTable[ride->type].station : 0;
}

uint16_t RideGetVehicleNoun(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    return ride && ride->type < RideTypeCount ? RideTypeNounTable[ride->type].vehicle : 0;
}

int RideFirstStation(const Ride& ride) {
    for (int s = 0; s < RideStationCount; s++) {
        if (ride.stationStarts[s] != RideTileNone) return s;
    }
    // Returns -1 when no station has a start tile.
    return -1;
}

bool RideFindStationPiece(uint8_t rideIndex, uint8_t station, TrackPosition* out) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || station >= RideStationCount) return false;
    const uint16_t tile = ride->stationStarts[station];
    if (tile == RideTileNone) return false;
    // The tile word is x | y << 8, and each part times 32 gives the corner: tile 0x0305 becomes x
    // 160, y 96.
    const int32_t x = (tile & 0xFF) * 32;
    const int32_t y = (tile >> 8) * 32;
    MapElement* e = MapGetTileElements(x, y);
    if (e == nullptr) return false;
    // Scans the tile's elements up to the run's end. The first track element at the station's
    // height that belongs to the ride is returned with the tile's corner.
    for (;; e++) {
        if (MapElementTypeOf(*e) == MapElementTypeTrack && e->baseHeight == ride->stationHeights[station] &&
            TrackElementRideGet(*e) == rideIndex) {
            *out = TrackPosition{static_cast<int16_t>(x), static_cast<int16_t>(y), e};
            return true;
        }
        if (MapElementRunEnds(e)) return false;
    }
}
