// The track design list window, and saving the design of the ride a ride
// window shows.
#pragma once
#include <cstdint>

// The window listing the designs found for the type.
void TrackDesignListWindowOpen(uint8_t rideType);
// The design of the topmost ride window's ride, saved through the file dialog.
void TrackDesignSaveFromRideWindow();
// Whether the topmost ride window shows a ride whose design can be saved.
bool TrackDesignSaveAvailable();
