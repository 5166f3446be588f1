// The ratings measurement's saved state: where the walk is, which ride, and
// the surroundings counters the ratings calculators read.
#pragma once
#include <cstddef>
#include <cstdint>

// Values of the step byte: the phase the measurement resumes at.
enum RideRatingsStep : uint8_t {
    RideRatingsStepNextRide = 0,
    RideRatingsStepInitialise = 1,
    RideRatingsStepScoreForwards = 2,
    RideRatingsStepCalculate = 3,
    RideRatingsStepBeginBackwards = 4,
    RideRatingsStepScoreBackwards = 5,
};

// Indices into counters; RideRatingsCounterCount gives the array its 29 entries.
enum RideRatingsCounter : uint8_t {
    RideRatingsPiecesScored = 0,
    RideRatingsWaterBelow = 1,
    RideRatingsWaterAtTrack = 2,
    RideRatingsWaterJustBelow = 3,
    RideRatingsWaterFarBelow = 4,
    RideRatingsTrackAtLand = 5,
    RideRatingsQueueBelow = 6,
    RideRatingsQueueUnder = 7,
    RideRatingsQueueOver = 8,
    RideRatingsPathUnder = 9,
    RideRatingsPathOver = 10,
    RideRatingsOwnTrackTouching = 11,
    RideRatingsOwnTrackClose = 12,
    RideRatingsOtherTrackOnTile = 13,
    RideRatingsOtherTrackTouching = 14,
    RideRatingsOtherTrackClose = 15,
    RideRatingsSceneryBeside = 16,
    RideRatingsSceneryBelowBeside = 17,
    RideRatingsOwnStationTouching = 18,
    RideRatingsOwnStationClose = 19,
    RideRatingsLoopCrossingTrack = 20,
    RideRatingsLoopPathAbove = 21,
    RideRatingsInterlockingLoops = 22,
    RideRatingsUnderLoopTop = 23,
    RideRatingsPathBeside = 24,
    RideRatingsOtherTrackBeside = 25,
    RideRatingsTrackInCutting = 26,
    RideRatingsBrakesPieces = 27,
    RideRatingsBoosterPieces = 28,
    RideRatingsCounterCount = 29,
};

// pieceType holds this at the start instead of a piece type.
constexpr uint8_t RideRatingsPieceAny = 0xFF;

#pragma pack(push, 1)
// Packed to 136 bytes: six 16-bit coordinates (12 bytes), four single bytes (up to offset 16), 29
// two-byte counters (up to 74) and 62 unused bytes (up to 136). The asserts below pin each offset.
struct RideRatingsState {
    // z holds base times 4, so base 14 is stored as 56.
    uint16_t x, y, z;             // the piece to score next (z = base x 4)
    uint16_t startX, startY, startZ;
    uint8_t ride;
    uint8_t step;                 // RideRatingsStep
    uint8_t pieceType;            // RideRatingsPieceAny at the start
    uint8_t landHeight;           // surface base of the tile just scored
    // One 16-bit counter per RideRatingsCounter value, indexed by it.
    uint16_t counters[RideRatingsCounterCount];
    uint8_t unused[62];
};
#pragma pack(pop)
static_assert(sizeof(RideRatingsState) == 136);
static_assert(offsetof(RideRatingsState, startX) == 6);
static_assert(offsetof(RideRatingsState, ride) == 12);
static_assert(offsetof(RideRatingsState, step) == 13);
static_assert(offsetof(RideRatingsState, pieceType) == 14);
static_assert(offsetof(RideRatingsState, landHeight) == 15);
static_assert(offsetof(RideRatingsState, counters) == 16);
// unused runs from offset 74 to the end of the record.
static_assert(offsetof(RideRatingsState, unused) == 74);
