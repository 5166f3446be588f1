// Vehicle motion test measurements and the ride measurement records.
#pragma once
#include <cstdint>

void RideMeasurementsUpdate();
// The ride's measurement record index, or -1 (message set) when none starts.
int RideMeasurementStart(uint8_t ride);
// Stops the ride's data logging.
void RideDataLoggingStop(uint8_t ride);
