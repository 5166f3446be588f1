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

uint8_t WeatherGloomGet() { return 0; }
uint8_t WeatherRainLevelGet() { return 0; }

#include "engine/Frame.h"
uint32_t gUnpausedTimeMs;
void FatalErrorExitWithTitle(uint16_t, uint16_t) {}
