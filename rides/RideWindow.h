// The ride, ride list, demolish and construction windows, as the ride
// commands reach them.
#pragma once
#include <cstdint>
#include "rides/Track.h"

void RideWindowInvalidate(uint8_t ride);
void RideWindowClose(uint8_t ride);
void RideListWindowInvalidate();
void RideListWindowResetSelection();
// Closes the construction window when it is working on this ride.
void RideConstructionWindowClose(uint8_t ride);
void RideDemolishWindowClose(uint8_t ride);
// Opens the ride's window and starts construction from it.
void RideWindowOpenForConstruction(uint8_t ride);
// After a failed opening: shows the player where (the station lacking an
// entrance or exit, or the piece where a track check stopped; null for none).
void RideOpenFailureShow(uint8_t ride, uint16_t error, const TrackPosition* where);
