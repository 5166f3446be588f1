// Guest needs, thoughts and spending, and the park warnings they raise.
#pragma once

void GuestsUpdateQueueTime();
void ParkWarningsUpdate();

#include <cstdint>
#include "rides/ShopItems.h"
#include "park/ParkHooks.h"

void GuestsReset();
void GuestListReset();

struct PersonSetNameParams {
    uint8_t step;          // 1: bytes 0-11 (and the sprite), 2: bytes 12-23, 0: bytes 24-35 and the rename
    uint16_t spriteIndex;  // step 1
    char name[12];
};
int32_t PersonSetNameCommand(uint16_t flags, PersonSetNameParams* params);
// Forgets a name entered in part and the person it was for.
void PersonNameEntryReset();

#include "engine/Sprite.h"

// A new guest at the point, or null.
Sprite* GuestCreate(int16_t x, int16_t y, int16_t z);
// An arrival at a spawn point: faces the direction and walks in.
void GuestStartEnteringPark(Sprite& guest, uint8_t direction);
// Gives the Coupon item of a campaign, with its ride or item.
void GuestGiveCoupon(Sprite& guest, uint8_t couponType, uint8_t subject);
// Makes the ride the one a campaign guest heads for.
void GuestSetTargetRide(Sprite& guest, uint8_t ride);

// False for staff.
bool GuestParkStatusGet(const Sprite& person, GuestParkStatus& status);
// Adds the newest recent thought of each guest in the park to the counts.
void GuestsCountAwardThoughts(AwardGuestCounts& counts);
// Puts the riders of the ride out at its exit.
void RideEjectPersonsAtExit(uint8_t ride);
// Every guest queuing for the ride leaves the queue.
void PersonsRemoveFromRideQueues(uint8_t ride);
// Every guest forgets a demolished ride: visited bit, coupon, photo, target, thoughts.
void GuestsForgetRide(uint8_t ride);
// Picks the guest's sprite type from what it carries and how it feels.
struct Person;
void GuestUpdateSpriteType(Person& guest);
