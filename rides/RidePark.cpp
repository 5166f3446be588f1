// What the park and the world read of rides and ride types.
#include "rides/Ride.h"
#include "engine/GameState.h"
#include "world/WorldHooks.h"

// Copies the ride's type, status, ratings, prices and name into info, and totals every
// customerHistory entry into customerHistorySum. When RideGet finds no ride it returns false and
// leaves info untouched.
bool RideParkInfoGet(uint8_t rideIndex, RideParkInfo& info) {
    const Ride* ride = RideGet(rideIndex);
    if (!ride) return false;
    info.rideType = ride->type;
    info.status = ride->status;
    info.flags = ride->flags;
    info.excitement = ride->excitement;
    info.intensity = ride->intensity;
    info.value = ride->value;
    info.price = ride->price;
    info.runningCost = ride->runningCost;
    info.downtime = ride->downtime;
    info.customerHistorySum = 0;
    for (uint16_t c : ride->customerHistory) info.customerHistorySum += c;
    info.nameStringId = ride->name;
    info.nameArgs = ride->nameArguments;
    return true;
}

// A type at or past RideTypeCount reads as 0 attraction instead of indexing past the table.
uint8_t RideTypeGuestAttraction(uint8_t rideType) {
    return rideType < RideTypeCount ? RideTypeInfoTable[rideType].guestValue : 0;
}

// A type at or past RideTypeCount gives 0xFF rather than a table read.
uint8_t RideTypeFirstItem(uint8_t rideType) {
    return rideType < RideTypeCount ? RideTypePriceTable[rideType].item : 0xFF;
}

// A type at or past RideTypeCount reads as the largest height, 255.
uint8_t RideTypeMaxSupportHeight(uint8_t rideType) {
    return rideType < RideTypeCount ? RideTypeInfoTable[rideType].maxSupportHeight : 255;
}

// What entrances and queues read and write of a ride's stations.
static Ride* RideAt(uint8_t rideIndex) { return rideIndex < RideCount ? &gGameState.rides[rideIndex] : nullptr; }
// Every station accessor masks the station with s & 3, so station 5 reads slot 1. A ride index at
// or past RideCount reads as closed, as height 0 or as RideTileNone.
uint8_t RideStatusGet(uint8_t r) { const Ride* ride = RideAt(r); return ride ? ride->status : (uint8_t)RideStatusClosed; }
uint8_t RideStationHeightGet(uint8_t r, uint8_t s) { const Ride* ride = RideAt(r); return ride ? ride->stationHeights[s & 3] : 0; }
uint16_t RideStationEntranceGet(uint8_t r, uint8_t s) { const Ride* ride = RideAt(r); return ride ? ride->stationEntrances[s & 3] : RideTileNone; }
// The setters do nothing for a ride index at or past RideCount.
void RideStationEntranceSet(uint8_t r, uint8_t s, uint16_t t) { if (Ride* ride = RideAt(r)) ride->stationEntrances[s & 3] = t; }
uint16_t RideStationExitGet(uint8_t r, uint8_t s) { const Ride* ride = RideAt(r); return ride ? ride->stationExits[s & 3] : RideTileNone; }
void RideStationExitSet(uint8_t r, uint8_t s, uint16_t t) { if (Ride* ride = RideAt(r)) ride->stationExits[s & 3] = t; }
void RideStationQueueHeadSet(uint8_t r, uint8_t s, uint16_t v) { if (Ride* ride = RideAt(r)) ride->queueHeads[s & 3] = v; }
void RideStationQueueLengthSet(uint8_t r, uint8_t s, uint8_t n) { if (Ride* ride = RideAt(r)) ride->queueLengths[s & 3] = n; }
void RideGuestsOnRideSet(uint8_t r, uint8_t n) { if (Ride* ride = RideAt(r)) ride->guestsOnRide = n; }
// Bits are ORed in, so requests accumulate; nothing here clears them.
void RideWindowRedrawRequest(uint8_t r, uint8_t bits) { if (Ride* ride = RideAt(r)) ride->windowRedraw |= bits; }

bool RideSignGet(uint8_t rideIndex, RideSignInfo& info) {
    const Ride* ride = RideGet(rideIndex);
    if (!ride) return false;
    info = {ride->name, ride->nameArguments, RideSignReadsOpen(*ride)};
    return true;
}

uint8_t RideMaxSupportHeight(uint8_t rideIndex) { return RideTypeMaxSupportHeight(RideGetType(rideIndex)); }

// Fails when the ride's type is RideTypeNone or the station has no entrance. On the second failure
// tile already holds RideTileNone; height is written only on success.
bool RideStationEntranceFind(uint8_t rideIndex, uint8_t station, uint16_t& tile, uint8_t& height) {
    if (RideGetType(rideIndex) == RideTypeNone) return false;
    tile = RideStationEntranceGet(rideIndex, station);
    if (tile == RideTileNone) return false;
    height = RideStationHeightGet(rideIndex, station);
    return true;
}
