// The weather: drifts towards a randomly chosen next weather by climate and month.
#pragma once
#include <cstdint>

void WeatherSetClimate(uint8_t climate);
void WeatherUpdate();
// The current weather's gloom level (0-2; 3 the stormiest type's value) and rain level (0-3).
uint8_t WeatherGloomGet();
uint8_t WeatherRainLevelGet();
