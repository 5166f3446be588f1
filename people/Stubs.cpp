// Calls into people Parts not built yet. Each goes when its owner lands.
#include "people/Guest.h"
#include "people/Staff.h"
#include "people/Person.h"

#include "people/StaffCommands.h"
#include "engine/GameCommand.h"

void GuestListReset() {}
void GuestsForgetRide(uint8_t) {}
void PersonWindowOpen(Sprite&) {}
uint16_t PersonGetStatusText(uint16_t, uint8_t*) { return 0; }
PersonFaceImages PersonGetFaceImage(const Sprite&) { return PersonFaceImages{0, 0}; }
#include "people/PersonStates.h"
