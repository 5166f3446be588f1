// The text writers' units and currency, from the settings.
#include "render/TextSettings.h"
#include "engine/Settings.h"

uint8_t TextCurrencyGet() { return gGameSettings.currency & 0x7F; }
uint8_t TextMeasurementUnitsGet() { return gGameSettings.metricUnits; }
