// Guest ride choice, queues, riding and buying, with the ride bookkeeping.
#pragma once
#include <cstdint>
#include "world/PersonRecord.h"
#include "rides/ShopItems.h"

enum GuestDecideFlag : uint8_t {
    GuestDecideQueueEnd = 0x01,  // at the end of a queue line
    GuestDecideNoQueueTest = 0x02,
    GuestDecideSilent = 0x04,    // no thoughts, no popularity sample, no refusal memory
};
bool GuestDecideRide(Person& guest, uint8_t ride, uint8_t station, uint8_t flags);
void GuestChooseRide(Person& guest);
// Wanted: RideTypeFlagSellsFood, RideTypeFlagSellsDrinks or RideTypeFlagBathroom.
void GuestFindShop(Person& guest, uint32_t wanted);
enum GuestRateWhen : uint8_t { GuestRateBoarding = 0, GuestRateLeaving = 1 };
void GuestRateRide(Person& guest, uint8_t ride, uint8_t when);
bool GuestTryBuyItem(Person& guest, uint8_t item, uint8_t stall, uint16_t price);
void GuestRecordRideSatisfaction(uint8_t ride, uint8_t sample);
void GuestRecordRidePopularity(uint8_t ride, uint8_t sample);
// Links the guest behind the station's last joiner; state Queuing.
void GuestJoinQueue(Person& guest, uint8_t ride, uint8_t station, uint8_t subState);
// Unlinks the guest from its station's queue and lowers the queue length.
void PersonRemoveFromQueue(Person& guest);
void PersonRemoveNeedThoughts(Person& guest, uint8_t rideType);

extern const uint8_t ItemConsumeTimeTable[16];
