// The guest and staff member's own windows and the guest list. Not built
// yet: no window opens, and a person has no status text or face to show.
#include "people/Guest.h"
#include "people/Person.h"
#include "ui/MainWindows.h"

void GuestListWindowOpen() {}
void GuestListReset() {}
void PersonWindowOpen(Sprite&) {}
uint16_t PersonGetStatusText(uint16_t, uint8_t*) { return 0; }
PersonFaceImages PersonGetFaceImage(const Sprite&) { return PersonFaceImages{0, 0}; }
