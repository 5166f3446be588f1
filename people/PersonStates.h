// The per-state routines of the person update, by PersonState, and the
// guest and staff halves of the slow update.
#pragma once
#include <cstdint>
#include "world/PersonRecord.h"

void PersonUpdateFalling(Person& person);
void PersonUpdateResumeWalking(Person& person);
void PersonUpdateEnteringRide(Person& person);
void PersonUpdateOnRide(Person& person);
void PersonUpdateLeavingRide(Person& person);
void PersonUpdateWalking(Person& person);
void PersonUpdateQueuing(Person& person);
void PersonUpdateInRideArea(Person& person);
void PersonUpdateSitting(Person& person);
void PersonUpdatePatrolling(Person& person);
void PersonUpdateMowing(Person& person);
void PersonUpdateSweeping(Person& person);
void PersonUpdateEnteringPark(Person& person);
void PersonUpdateLeavingPark(Person& person);
void PersonUpdateAnswering(Person& person);
void PersonUpdateFixing(Person& person);  // also Inspecting
void PersonUpdateBuying(Person& person);
void PersonUpdateEmptyingBin(Person& person);
void PersonUpdateUsingBin(Person& person);
void PersonUpdateWatering(Person& person);
void PersonUpdateHeadingToInspect(Person& person);

// Needs, thoughts and decisions of a guest (list position for the rarer steps).
void GuestSlowUpdate(Person& guest, uint32_t listPosition);
void StaffSlowUpdate(Person& staff);
// Adds a thought (object 0xff none).
void PersonAddThought(Person& guest, uint8_t thoughtType, uint8_t object);
