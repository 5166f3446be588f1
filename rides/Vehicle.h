// Vehicles and trains.
#pragma once

void VehiclesUpdate();

#include <cstdint>
// Takes the ride's trains off the track.
void RideRemoveTrains(uint8_t ride);
