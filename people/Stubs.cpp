// Calls into people Parts not built yet. Each goes when its owner lands.
#include "people/Guest.h"
#include "people/Staff.h"
void StaffPayWages() {}
#include "people/Person.h"

#include "people/StaffCommands.h"
#include "engine/GameCommand.h"

void GuestListReset() {}
void StaffReset() {}
void StaffListWindowReset() {}
int32_t StaffHireCommand(uint16_t, StaffHireParams*) { return GameCommandNotBuilt(); }
int32_t StaffSetPatrolAreaCommand(uint16_t, StaffSetPatrolAreaParams*) { return GameCommandNotBuilt(); }
int32_t StaffFireCommand(uint16_t, StaffFireParams*) { return GameCommandNotBuilt(); }
int32_t StaffSetOrdersCommand(uint16_t, StaffSetOrdersParams*) { return GameCommandNotBuilt(); }
int32_t StaffSetUniformColourCommand(uint16_t, StaffSetUniformColourParams*) { return GameCommandNotBuilt(); }
uint16_t gStaffPatrolHighlight;
int32_t StaffMonthlyWagesTotal() { return 0; }
void GuestsForgetRide(uint8_t) {}
void PersonWindowOpen(Sprite&) {}
uint16_t PersonGetStatusText(uint16_t, uint8_t*) { return 0; }
PersonFaceImages PersonGetFaceImage(const Sprite&) { return PersonFaceImages{0, 0}; }
bool StaffMechanicStatusGet(const Sprite&, MechanicStatus&) { return false; }
bool StaffIsInPatrolArea(const Sprite&, int32_t, int32_t) { return true; }
void StaffMechanicSend(Sprite&, uint8_t, uint8_t, uint8_t) {}
void PersonSlideAdvance(uint16_t) {}
#include "people/PersonStates.h"
void PersonUpdatePatrolling(Person&) {}
void PersonUpdateMowing(Person&) {}
void PersonUpdateSweeping(Person&) {}
void PersonUpdateAnswering(Person&) {}
void PersonUpdateFixing(Person&) {}
void PersonUpdateEmptyingBin(Person&) {}
void PersonUpdateWatering(Person&) {}
void PersonUpdateHeadingToInspect(Person&) {}
void StaffSlowUpdate(Person&) {}
bool StaffChooseDirection(Person&) { return false; }
