// Awards and the scenario objective.
#pragma once
#include <cstdint>
#include "park/ParkHooks.h"

enum AwardType : uint16_t {
    AwardMostUntidy = 0,
    AwardTidiest = 1,
    AwardBestCoasters = 2,
    AwardBestValue = 3,
    AwardMostBeautiful = 4,
    AwardWorstValue = 5,
    AwardSafest = 6,
    AwardTypeCount = 7,
};
constexpr uint16_t AwardMonths = 5;

enum ObjectiveType : uint8_t {
    ObjectiveNone = 0,
    ObjectiveGuestsAndRating = 1,
    ObjectiveParkValue = 2,
    ObjectiveHaveFun = 3,
    ObjectiveBuildBestRide = 4,
};
constexpr uint32_t ObjectiveUndecided = 0x80000000u;
constexpr uint32_t ObjectiveFailed = 0x80000001u;
constexpr uint16_t ObjectiveRatingNeeded = 600;

// What the award tests count among the guests in the park.
// Whether an award of this type may be given now, from the counts and the park.
bool AwardTestPasses(uint16_t type, const AwardGuestCounts& counts);

void ParkAwardsUpdate();
void ScenarioObjectiveCheck();

uint8_t ScenarioObjectiveTypeGet();
