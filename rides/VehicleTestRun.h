// The test run that fills a ride's measured results, and the data-logging
// records of the ride window's graphs.
#pragma once
#include <cstdint>
#include "rides/VehicleRecord.h"

// Each tick of a testing train: speed, times, lengths, G-forces and features.
void VehicleTestRunSample(Vehicle& head);
// A train leaves a station: starts a test or moves it to the next station.
void VehicleTestRunDeparture(Vehicle& head);
// A train has unloaded: the test ends at the last station.
void VehicleTestRunUnloaded(Vehicle& head);
