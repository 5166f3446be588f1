// Vehicles and trains.
#pragma once
#include <cstdint>
#include "rides/Track.h"

void VehiclesUpdate();

// Builds the ride's trains from its station piece; false (error 988 set by
// the caller) when not enough sprites are free. Changes nothing unless apply.
bool RideCreateTrains(uint8_t ride, const TrackPosition& station, bool apply);
void RideRemoveTrains(uint8_t ride);
void RideUpdateTrainLimits(uint8_t ride);
void RideApplyVehicleColours(uint8_t ride);
void RideChooseVehicleColours(uint8_t ride);
// Clears the test-run flag of every train head of the ride.
void RideTrainsClearTestRun(uint8_t ride);
