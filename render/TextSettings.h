// The player's unit and currency choices as the text writers read them.
#pragma once
#include <cstdint>
#include "engine/Settings.h"  // CurrencyCount

uint8_t TextCurrencyGet();          // 0-9 (low 7 bits of the settings byte)
uint8_t TextMeasurementUnitsGet();  // 0 imperial, 1 metric
