// Calls into people Parts not built yet. Each goes when its owner lands.
#include "people/Guest.h"
#include "people/Staff.h"
void StaffPayWages() {}
void GuestsUpdateQueueTime() {}
void ParkWarningsUpdate() {}
#include "people/Person.h"

#include "people/StaffCommands.h"
#include "engine/GameCommand.h"

void GuestsReset() {}
void GuestListReset() {}
int32_t PersonSetNameCommand(uint16_t, PersonSetNameParams*) { return GameCommandNotBuilt(); }
void StaffReset() {}
void StaffListWindowReset() {}
int32_t StaffHireCommand(uint16_t, StaffHireParams*) { return GameCommandNotBuilt(); }
int32_t StaffSetPatrolAreaCommand(uint16_t, StaffSetPatrolAreaParams*) { return GameCommandNotBuilt(); }
int32_t StaffFireCommand(uint16_t, StaffFireParams*) { return GameCommandNotBuilt(); }
int32_t StaffSetOrdersCommand(uint16_t, StaffSetOrdersParams*) { return GameCommandNotBuilt(); }
int32_t StaffSetUniformColourCommand(uint16_t, StaffSetUniformColourParams*) { return GameCommandNotBuilt(); }
uint16_t gStaffPatrolHighlight;
Sprite* GuestCreate(int16_t, int16_t, int16_t) { return nullptr; }
void GuestStartEnteringPark(Sprite&, uint8_t) {}
void GuestGiveCoupon(Sprite&, uint8_t, uint8_t) {}
void GuestSetTargetRide(Sprite&, uint8_t) {}
int32_t StaffMonthlyWagesTotal() { return 0; }
void PersonsRemoveFromRideQueues(uint8_t) {}
void GuestsForgetRide(uint8_t) {}
void PersonWindowOpen(Sprite&) {}
uint16_t PersonGetNameText(const Sprite&, uint8_t*) { return 0; }
uint16_t PersonGetStatusText(uint16_t, uint8_t*) { return 0; }
PersonFaceImages PersonGetFaceImage(const Sprite&) { return PersonFaceImages{0, 0}; }
void PersonsStandUpAt(int32_t, int32_t, int32_t) {}
bool StaffMechanicStatusGet(const Sprite&, MechanicStatus&) { return false; }
bool StaffIsInPatrolArea(const Sprite&, int32_t, int32_t) { return true; }
void StaffMechanicSend(Sprite&, uint8_t, uint8_t, uint8_t) {}
uint16_t ShopItemCost(uint8_t) { return 0; }
void PersonSlideAdvance(uint16_t) {}
#include "people/PersonStates.h"
void PersonUpdateFalling(Person&) {}
void PersonUpdateResumeWalking(Person&) {}
void PersonUpdateEnteringRide(Person&) {}
void PersonUpdateOnRide(Person&) {}
void PersonUpdateLeavingRide(Person&) {}
void PersonUpdateWalking(Person&) {}
void PersonUpdateQueuing(Person&) {}
void PersonUpdateInRideArea(Person&) {}
void PersonUpdateSitting(Person&) {}
void PersonUpdatePatrolling(Person&) {}
void PersonUpdateMowing(Person&) {}
void PersonUpdateSweeping(Person&) {}
void PersonUpdateEnteringPark(Person&) {}
void PersonUpdateLeavingPark(Person&) {}
void PersonUpdateAnswering(Person&) {}
void PersonUpdateFixing(Person&) {}
void PersonUpdateBuying(Person&) {}
void PersonUpdateEmptyingBin(Person&) {}
void PersonUpdateUsingBin(Person&) {}
void PersonUpdateWatering(Person&) {}
void PersonUpdateHeadingToInspect(Person&) {}
void GuestSlowUpdate(Person&, uint32_t) {}
void StaffSlowUpdate(Person&) {}
void PersonAddThought(Person&, uint8_t, uint8_t) {}
void PersonRemove(Person&) {}
