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
