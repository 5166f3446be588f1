// Calls into people Parts not built yet. Each goes when its owner lands.
#include "people/Guest.h"
#include "people/Staff.h"
void StaffPayWages() {}
void GuestsUpdateQueueTime() {}
void ParkWarningsUpdate() {}
#include "people/Person.h"

void PersonPaint(Sprite&, int16_t, int16_t, int16_t, uint8_t) {}
#include "people/StaffCommands.h"
#include "engine/GameCommand.h"

void PersonsUpdate() {}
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
void PersonsStandUpAt(int32_t, int32_t, int32_t) {}
