// Calls into people Parts not built yet. Each goes when its owner lands.
#include "people/Guest.h"
#include "people/Staff.h"
void StaffPayWages() {}
void GuestsUpdateQueueTime() {}
void ParkWarningsUpdate() {}
#include "people/Person.h"

void PersonPaint(Sprite&, int16_t, int16_t, int16_t, uint8_t) {}
