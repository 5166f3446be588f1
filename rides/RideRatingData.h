// The ratings constants of every ride type, one row per type (RideRatingData.cpp).
#pragma once
#include <cstdint>
#include "rides/RideTables.h"

constexpr uint8_t RideRatingKeyNone = 0xFF;

// How a calculator starts.
enum RideRatingEntry : uint8_t {
    RideRatingEntryTest,    // needs complete test results, else changes nothing
    RideRatingEntrySets,    // flat rides and mazes: mark the results complete themselves
    RideRatingEntryAlways,  // no check
    RideRatingEntryShop,    // only the running cost
};

// How the reliability loss per step is found.
enum RideRatingLossKind : uint8_t {
    RideRatingLossFixed,     // loss, the powered-launch loss in that mode, or the vehicle's own
    RideRatingLossByOption,  // loss + 2 x operation option
};

// A vehicle type with a loss of its own.
struct RideRatingLossVehicle {
    uint8_t vehicle = RideRatingKeyNone;
    uint8_t loss = 0;
};

// Terms of one type that no table column holds.
enum RideRatingExtra : uint8_t {
    RideRatingExtraNone,
    RideRatingExtraMazeTiles,
    RideRatingExtraKartRace,
    RideRatingExtraBumperTrains,
    RideRatingExtraSingleStation,  // after the intensity penalty
};

constexpr uint8_t RideRatingShelterEighths = 0xFF;
constexpr int16_t RideRatingNoNegativeG = INT16_MAX;
constexpr int16_t RideRatingNoLateralG = INT16_MIN;

// Added when the ride's vehicle type (or mode) is the key.
struct RideRatingBonus {
    uint8_t key = RideRatingKeyNone;
    int16_t excitement = 0, intensity = 0, nausea = 0;
};

// Length, cars, speeds and time of a tracked ride; k = 0 leaves a term out.
struct RideRatingTrackTerms {
    int32_t lengthK = 0;
    uint16_t lengthCap = 0;  // 0: none
    int32_t carsK = 0;
    int32_t maxSpeedK[3] = {};
    int32_t averageSpeedK[2] = {};
    int32_t timeK = 0;
    uint16_t timeCap = 0;
};

// Weights of the shared parts; 0 leaves a part out.
struct RideRatingWeights {
    int32_t gForces[3] = {};
    int32_t features[3] = {};
    int32_t drops[3] = {};
    int32_t underground[3] = {};
    int32_t surroundings = 0;
    int32_t scenery = 0;
};

enum RideRatingRequirementBit : uint8_t {
    RideRatingNeedDrop = 0x01,
    RideRatingNeedNegativeG = 0x02,
    RideRatingNeedDrops = 0x04,
};

// Each failed requirement halves all three ratings; 0 (or the No values) means none.
struct RideRatingRequirements {
    uint8_t highestDrop = 0;
    uint8_t maxSpeed = 0;  // whole speed units
    int16_t negativeG = RideRatingNoNegativeG;  // at most, hundredths of g
    int16_t lateralG = RideRatingNoLateralG;    // at least
    uint16_t firstLength = 0;                   // whole units
    uint8_t drops = 0;
    uint8_t waivedByInversions = 0;  // RideRatingRequirementBit
};

// The operation option times k, plain or weighted (>> 16).
struct RideRatingOptionTerms {
    int32_t k[3] = {};
    bool weighted = false;
};

struct RideRatingTypeData {
    RideRatingEntry entry = RideRatingEntryShop;
    RideRatingLossKind lossKind = RideRatingLossFixed;
    uint8_t loss = 0;
    uint8_t lossPoweredLaunch = 0;  // 0: the same as loss
    RideRatingLossVehicle lossByVehicle[2]{};
    RideRatingExtra extra = RideRatingExtraNone;
    RideRatingTrackTerms track{};
    int32_t lengthNauseaK = 0;
    RideRatingWeights weights{};
    RideRatingBonus vehicleBonus[4]{};
    RideRatingBonus modeBonus[2]{};
    int16_t syncExcitement = 0, syncIntensity = 0;
    RideRatingOptionTerms option{};
    int16_t base[3] = {};
    RideRatingRequirements requirements{};
    uint8_t shelter = 0;    // 0-7, or RideRatingShelterEighths
    uint8_t quarterAt = 0;  // eighths at which excitement loses three quarters; 0: never
    uint8_t shelterVehicle = RideRatingKeyNone;  // this vehicle stores shelterForVehicle
    uint8_t shelterForVehicle = 0;
};

extern const RideRatingTypeData RideRatingDataTable[RideTypeCount];
