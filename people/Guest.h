// Guest needs, thoughts and spending, and the park warnings they raise.
#pragma once

void GuestsUpdateQueueTime();
void ParkWarningsUpdate();

#include <cstdint>

void GuestsReset();
void GuestListReset();

struct PersonSetNameParams {
    uint8_t step;          // 1: bytes 0-11 (and the sprite), 2: bytes 12-23, 0: bytes 24-35 and the rename
    uint16_t spriteIndex;  // step 1
    char name[12];
};
int32_t PersonSetNameCommand(uint16_t flags, PersonSetNameParams* params);

// Every guest queuing for the ride leaves the queue.
void PersonsRemoveFromRideQueues(uint8_t ride);
// Every guest forgets a demolished ride: visited bit, coupon, photo, target, thoughts.
void GuestsForgetRide(uint8_t ride);
