// The track construction commands.
#pragma once
#include <cstdint>

struct TrackPlaceParams {
    int16_t x;
    int16_t y;
    int16_t z;
    uint8_t ride;
    uint8_t trackType;
    uint8_t direction;
    // PlaceTrack sets this to 1 or 0 from the design's chain-lift flag.
    uint8_t chainLift;
    // PlaceTrack fills this with twice the design's speed nibble.
    uint8_t speed;  // brake or booster
};
// Takes command flags and the parameters, and returns a cost or GameCommandFailure. PlaceTrack in
// the design code adds up these results piece by piece.
int32_t TrackPlaceCommand(uint16_t flags, TrackPlaceParams* params);

struct TrackRemoveParams {
    int16_t x;
    int16_t y;
    int16_t z;
    uint8_t trackType;
    uint8_t tileIndex;  // within the piece
    uint8_t direction;
};
int32_t TrackRemoveCommand(uint16_t flags, TrackRemoveParams* params);

struct TrackSetBrakeSpeedParams {
    int16_t x;
    int16_t y;
    int16_t z;
    uint8_t trackType;
    uint8_t speed;
};
int32_t TrackSetBrakeSpeedCommand(uint16_t flags, TrackSetBrakeSpeedParams* params);
