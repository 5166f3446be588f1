// Calls into people Parts not built yet. Each goes when its owner lands.
#include "people/Guest.h"
#include "people/Staff.h"
void GuestsUpdateQueueTime() {}
void ParkWarningsUpdate() {}
#include "people/Person.h"

#include "people/StaffCommands.h"
#include "engine/GameCommand.h"

void GuestsReset() {}
void GuestListReset() {}
int32_t PersonSetNameCommand(uint16_t, PersonSetNameParams*) { return GameCommandNotBuilt(); }
void GuestsForgetRide(uint8_t) {}
void PersonWindowOpen(Sprite&) {}
uint16_t PersonGetNameText(const Sprite&, uint8_t*) { return 0; }
uint16_t PersonGetStatusText(uint16_t, uint8_t*) { return 0; }
PersonFaceImages PersonGetFaceImage(const Sprite&) { return PersonFaceImages{0, 0}; }
void PersonSlideAdvance(uint16_t) {}
#include "people/PersonStates.h"
void GuestSlowUpdate(Person&, uint32_t) {}
void GuestUpdateSpriteType(Person&) {}
