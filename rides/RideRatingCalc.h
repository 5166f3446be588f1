// The ratings calculators of every ride type: excitement, intensity and nausea
// from the test results, settings and surroundings counters, plus wear, running cost and shelter.
#pragma once
#include <cstdint>
#include "engine/RideRecord.h"

// Three parts of a rating before weighting, ratings x 100.
struct RideRatingParts {
    int32_t excitement;
    int32_t intensity;
    int32_t nausea;
};

// (x * k) >> 16: unsigned 32-bit product and shift for the usual non-negative
// inputs; a negative factor shifts arithmetically.
int32_t RideRatingWeigh(int32_t x, int32_t k);

RideRatingParts RideRatingsGForces(const Ride& ride);
RideRatingParts RideRatingsFeatures(const Ride& ride);
RideRatingParts RideRatingsDrops(const Ride& ride);
RideRatingParts RideRatingsUnderground(const Ride& ride);
// Excitement from the surroundings counters of the walk.
int32_t RideRatingsSurroundings(const uint16_t* counters);
// 40 for an underground station, else 5 per scenery element around it (at most 235).
int32_t RideRatingsCountScenery(const Ride& ride);
// Excitement after the quarters lost to high intensity.
int32_t RideRatingsIntensityPenalty(int32_t excitement, int32_t intensity);
// Running cost from the type's weights; marks the income page for redraw.
void RideUpdateUpkeep(Ride& ride);
// How many eighths of the ride run underground, 0-7.
uint8_t RideGetUndergroundEighths(const Ride& ride);

// The calculator every ride type runs, driven by its row of the type table.
void RideRatingsCalculate(uint8_t rideIndex);
