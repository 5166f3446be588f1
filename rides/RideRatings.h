// The ride ratings measurement: one step per tick of the walk along a ride's
// track that counts its surroundings, then the type's calculator and the value.
#pragma once
#include <cstdint>
#include "engine/RideRatingsState.h"
#include "rides/RideTables.h"
#include "rides/Track.h"

void RideRatingsUpdate();

// A ride type's ratings calculator; it reads gGameState.rideRatingsState.
using RideRatingsCalculator = void (*)(uint8_t rideIndex);
// By ride type; a null entry calculates nothing. Not const so tests can
// watch the calls; the game never changes it.
extern RideRatingsCalculator RideRatingsTable[RideTypeCount];

// The steps from piece to piece. A table so that tests can walk a fixture
// track; the game never changes it.
struct RideRatingsWalk {
    bool (*next)(const TrackPosition& at, TrackPosition* next);
    bool (*previous)(const TrackPosition& at, TrackPosition* previous);
};
extern RideRatingsWalk gRideRatingsWalk;

// The ride's value from its ratings, age and how many rides share its type.
uint16_t RideComputeValue(uint8_t rideIndex);
