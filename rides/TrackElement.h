// Track map elements: the piece types and the checks of a piece read from a
// file (the element's bytes in engine/TrackElementBytes.h).
#pragma once
#include <cstdint>
#include "engine/TrackElementBytes.h"

constexpr uint8_t TrackElementTypeCount = 172;
// A piece stands at a whole multiple of this z (a half-step piece 8 above one).
constexpr int32_t TrackHeightStep = 16;

enum TrackElementTypeId : uint8_t {
    TrackLevel = 0,
    TrackStationFront = 1,
    TrackStationRear = 2,
    TrackStationMiddle = 3,
    TrackSlopeUp = 4,
    TrackSteepSlopeUp = 5,
    TrackLevelToSlopeUp = 6,
    TrackSlopeUpToLevel = 9,
    TrackSlopeDown = 10,
    TrackLevelToSlopeDown = 12,
    TrackSlopeDownToSteepSlopeDown = 13,
    TrackSteepSlopeDownToSlopeDown = 14,
    TrackSlopeDownToLevel = 15,
    TrackLeftCurve = 16,
    TrackRightCurve = 17,
    TrackSBendLeft = 38,
    TrackVerticalLoopLeft = 40,
    TrackLeftCurveSmall = 42,
    TrackRightCurveSmall = 43,
    TrackLeftCurveVerySmall = 50,
    TrackRightCurveVerySmall = 51,
    TrackHalfLoopUp = 56,
    TrackTowerBase = 66,
    TrackTowerVerticalSection = 67,
    TrackHelixUpLargeLeft = 91,
    TrackBrakes = 99,
    TrackBooster = 100,
    TrackMazeTile = TrackElementTypeMazeTile,
    TrackBaseSize2x2 = 110,
    TrackBaseSize4x4 = 111,
    TrackWaterfalls = 112,
    TrackRapids = 113,
    TrackOnRidePhotoSection = 114,
    TrackBaseSize2x4 = 115,
    TrackBaseSize5x1 = 116,
    TrackWaterSplash = 117,
    TrackStallBase = 118,
    TrackBaseSize4x1 = 119,
    TrackWhirlpool = 120,
    TrackKioskBase = 121,
    TrackBaseSize4x1Wheel = 122,
    TrackBaseSize3x3 = 123,
    TrackSlopeUpToVertical = 124,
    TrackVerticalTrack = 125,
    TrackHoldingBrakeForDrop = 132,
    TrackLeftCurveLargeToDiagonal = 133,
    TrackRightCurveLargeToDiagonal = 134,
    TrackLeftCurveLargeFromDiagonal = 135,
    TrackRightCurveLargeFromDiagonal = 136,
    TrackDiagonalLevel = 141,
};

// The piece, its tile, its station and its ride can all be used (a park
// read from a file).
struct GameState;
bool TrackElementValid(const MapElement& e, const GameState& state);
// The check of an entrance element read from a file: its kind, part, station and ride.
bool EntranceElementValid(const MapElement& e, const GameState& state);
// A ride index names a ride in use whose type the tables know.
bool RideIndexInUse(const GameState& state, uint8_t ride);
