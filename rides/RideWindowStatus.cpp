// The status and name texts of a ride that the ride windows, the ride list
// and the map tooltips show.
#include "render/FormatArgs.h"
#include "rides/RideWindow.h"
#include "rides/Ride.h"
#include "engine/SpriteStore.h"
#include "world/PersonRecord.h"
#include "render/UserString.h"
#include "engine/StringIds.h"
#include <cstring>

namespace {
// The status's arguments: six bytes at most.
constexpr size_t StatusArgBytes = 6;
}  // namespace

// The order of the checks sets precedence: a crash wins unless the ride is both closed and broken
// down, so crashed, closed and broken gives broken down. Crash, breakdown, closed and test-run
// return no arguments. The function returns 0 when no ride exists at the index.
uint16_t RideGetStatusText(uint8_t rideIndex, uint8_t* args) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return 0;
    const bool crashed = ride->flags & RideFlagCrashed, broken = ride->flags & RideFlagBrokenDown;
    if (crashed && (ride->status != RideStatusClosed || !broken)) return StringRideCrashed;
    if (broken) return StringRideBrokenDown;
    if (ride->status == RideStatusClosed) return StringRideClosed;
    if (ride->status == RideStatusTesting) return StringRideTestRun;
    // A winner is named only between heats, and only when a winner is recorded. If that sprite is
    // not a person, control falls through to the shop and guest-count texts.
    if (ride->mode == RideModeRace && !(ride->flags & RideFlagHeatRunning) && ride->raceWinner != SpriteIndexNone) {
        const Sprite* s = SpriteGet(ride->raceWinner);
        if (const Person* winner = s ? SpriteAsPerson(*s) : nullptr) {
            const Person& p = *winner;
            if (UserStringIdValid(p.nameStringId)) {
                // A named winner takes two plus four bytes, filling all six; an unnamed one gets
                // only the person number.
                FormatArgsWriter(args, StatusArgBytes).U16(p.nameStringId).U32(p.personNumber);
                return StringRideRaceWonBy;
            }
            FormatArgsWriter(args, StatusArgBytes).U32(p.personNumber);
            return StringRideRaceWonByGuest;
        }
    }
    // Shops report open with no guest count.
    if (RideTypeFlagsGet(ride->type) & RideTypeFlagShop) return StringRideOpen;
    FormatArgsWriter(args, StatusArgBytes).U16(ride->guestsOnRide);
    // The singular text is chosen for exactly one guest, the plural for any other count, zero
    // included.
    return ride->guestsOnRide == 1 ? StringRidePersonOnRide : StringRidePeopleOnRide;
}

uint16_t RideGetNameText(uint8_t rideIndex, uint8_t* args) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr) return 0;
    // The name's arguments fill four bytes.
    FormatArgsWriter(args, 4).U32(ride->nameArguments);
    return ride->name;
}

bool RideIsClosed(uint8_t rideIndex) { return RideStatusGet(rideIndex) == RideStatusClosed; }

uint16_t RideStationQueueLength(uint8_t rideIndex, uint8_t station) {
    const Ride* ride = RideGet(rideIndex);
    return ride && station < RideStationCount ? ride->queueLengths[station] : 0;
}

uint8_t RideStationCountOf(uint8_t rideIndex) {
    const Ride* ride = RideGet(rideIndex);
    return ride ? ride->stationCount : 0;
}

// Station slots may be empty: a station's number counts only the existing
// stations up to it.
uint8_t RideStationNumber(uint8_t rideIndex, uint8_t station) {
    const Ride* ride = RideGet(rideIndex);
    if (ride == nullptr || station >= RideStationCount) return 0;
    // Example: for station 2 with stationStarts set, empty, set, the loop counts one existing
    // station before it, giving number 2. An unknown ride or a station past RideStationCount gives
    // 0.
    uint8_t number = 1;
    for (int s = 0; s < station; s++)
        if (ride->stationStarts[s] != RideTileNone) number++;
    return number;
}
