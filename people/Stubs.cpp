// Calls into people Parts not built yet. Each goes when its owner lands.
#include "people/Person.h"

void PersonPaint(Sprite&, int16_t, int16_t, int16_t, uint8_t) {}
