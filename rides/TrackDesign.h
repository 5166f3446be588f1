// Track designs: placing the design in the track design buffer.
#pragma once
#include <cstdint>

struct TrackDesignPlaceParams {
    int16_t x;
    int16_t y;
    int16_t z;
    uint8_t direction;
};
int32_t TrackDesignPlaceCommand(uint16_t flags, TrackDesignPlaceParams* params);

// The stored designs for a ride type: lists them, returns how many.
int TrackDesignListBuild(uint8_t rideType);
// The window listing the designs found for the type.
void TrackDesignListWindowOpen(uint8_t rideType);
