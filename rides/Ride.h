// Ride records: lookup, reset, and the shared routines of the ride commands.
#pragma once
#include <cstdint>
#include "engine/GameState.h"
#include "engine/RideRecord.h"
#include "rides/RideTables.h"
#include "rides/Track.h"

// 0xff for an index out of range or a free record.
inline uint8_t RideGetType(uint8_t rideIndex) {
    return rideIndex < RideCount ? gGameState.rides[rideIndex].type : RideTypeNone;
}
inline uint32_t RideTypeFlagsGet(uint8_t rideType) {
    return rideType < RideTypeCount ? RideTypeFlagsTable[rideType].flags : 0;
}
// The record of a ride in use, or null. A type past the tables (from a
// damaged file) counts as not in use.
inline Ride* RideGet(uint8_t rideIndex) {
    if (rideIndex >= RideCount) return nullptr;
    Ride& ride = gGameState.rides[rideIndex];
    return ride.type < RideTypeCount ? &ride : nullptr;
}

uint8_t RideStatusGet(uint8_t rideIndex);
uint8_t RideStationHeightGet(uint8_t rideIndex, uint8_t station);
uint16_t RideStationEntranceGet(uint8_t rideIndex, uint8_t station);
void RideStationEntranceSet(uint8_t rideIndex, uint8_t station, uint16_t tile);
uint16_t RideStationExitGet(uint8_t rideIndex, uint8_t station);
void RideStationExitSet(uint8_t rideIndex, uint8_t station, uint16_t tile);
void RideStationQueueHeadSet(uint8_t rideIndex, uint8_t station, uint16_t sprite);
void RideStationQueueLengthSet(uint8_t rideIndex, uint8_t station, uint8_t length);
void RideGuestsOnRideSet(uint8_t rideIndex, uint8_t count);
void RideWindowRedrawRequest(uint8_t rideIndex, uint8_t bits);
void RidesCheckEntranceExitPaths();
void RidesPayRunningCosts();

// Every record free, the ratings cursor reset, the measurement records free.
void RidesReset();
// The loaded block's check of the ride records and the ride counts.
bool RidesStateValidate(const GameState& state);
// Highest support, in land steps above the ground (255: no limit).
uint8_t RideTypeMaxSupportHeight(uint8_t rideType);
// What the map reads of a ride (the hooks of world/WorldHooks.h).
struct RideSignInfo;
bool RideSignGet(uint8_t rideIndex, RideSignInfo& info);
bool RideSignsChangedTake();
// Every ride's signs as read before any update, and no change to take.
void RideSignStatesReset();
// Whether a ride's signs read open: open and not broken down.
inline bool RideSignReadsOpen(const Ride& ride) {
    return ride.status == RideStatusOpen && !(ride.flags & RideFlagBrokenDown);
}
uint8_t RideMaxSupportHeight(uint8_t rideIndex);
bool RideStationEntranceFind(uint8_t rideIndex, uint8_t station, uint16_t& tile, uint8_t& height);

constexpr uint16_t RideValueNone = 0xFFFF;

// What the park reads of one ride for its rating, value, arrivals and costs.
struct RideParkInfo {
    uint8_t rideType;
    uint8_t status;
    uint16_t flags;
    uint16_t excitement;          // x 100, RideRatingNone when not rated
    uint16_t intensity;
    uint16_t value;               // RideValueNone when not computed
    uint16_t price;
    uint16_t runningCost;         // per half month, 0xFFFF not computed
    uint8_t downtime;             // percent
    uint32_t customerHistorySum;  // the ten last periods
    uint16_t nameStringId;
    uint32_t nameArgs;
};
// False for a free record.
bool RideParkInfoGet(uint8_t rideIndex, RideParkInfo& info);
// The ride type's value to guests (park guest capacity).
uint8_t RideTypeGuestAttraction(uint8_t rideType);
// The item the ride type sells first, 0xFF none.
uint8_t RideTypeFirstItem(uint8_t rideType);

// Forgets the ride's measured results (they no longer match the ride).
void RideResetTestResults(uint8_t rideIndex);
// Every station needs an entrance and an exit; false with 1199 or 1200 set.
bool RideCheckEntrancesExits(uint8_t rideIndex);
void RideChooseTrackColours(Ride& ride, uint8_t rideType);
// The ride type's nouns for a station and a vehicle: the base id, to which
// the caller adds the RideNounForm it shows; 0 for a ride not in use.
uint16_t RideGetStationNoun(uint8_t ride);
uint16_t RideGetVehicleNoun(uint8_t ride);
// The first station that has a start tile, or -1.
int RideFirstStation(const Ride& ride);
// The track element at a station's start tile and height.
bool RideFindStationPiece(uint8_t rideIndex, uint8_t station, TrackPosition* out);
