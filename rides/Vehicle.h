// Vehicles and trains.
#pragma once

void VehiclesUpdate();
