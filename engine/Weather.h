// The weather: drifts towards a randomly chosen next weather by climate and month.
#pragma once
#include <cstdint>

void WeatherSetClimate(uint8_t climate);
void WeatherUpdate();
