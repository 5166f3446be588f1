// Calls into engine Parts not built yet. Each goes when its owner lands.
#include "engine/Random.h"
#include "engine/Date.h"
#include "engine/Weather.h"

uint32_t RandomNext() { return 0; }
void DateReset() {}
void DateUpdate() {}
void WeatherSetClimate(uint8_t) {}
void WeatherUpdate() {}

#include "engine/GameCommand.h"
uint16_t gGameCommandErrorTitle;
uint16_t gGameCommandErrorText = StringIdNone;

void FatalErrorExitWithTitle(uint16_t, uint16_t) {}
void DefaultSaveNameBuild() {}
