// What the park and the world read of rides and ride types.
#include "rides/Ride.h"
#include "engine/GameState.h"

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

uint8_t RideTypeGuestAttraction(uint8_t rideType) {
    return rideType < RideTypeCount ? RideTypeInfoTable[rideType].guestValue : 0;
}

uint8_t RideTypeFirstItem(uint8_t rideType) {
    return rideType < RideTypeCount ? RideTypePriceTable[rideType].item : 0xFF;
}

uint8_t RideTypeMaxSupportHeight(uint8_t rideType) {
    return rideType < RideTypeCount ? RideTypeInfoTable[rideType].maxSupportHeight : 255;
}
