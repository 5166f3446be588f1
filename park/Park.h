// The park record: rating, arrivals, value, histories, owned land and the entrance fee.
#pragma once
#include <cstdint>

void ParkUpdateHistories();
void ParkCountOwnedTiles();
void ParkCheckEntranceFee();

#include <cstdint>
#include "world/ParkFlags.h"

void ParkClearName();
void ParkReset();
void ParkClearHistories();
void ParkUpdate();

constexpr int ParkLitterAgeTicks = 7680;  // litter lowers the rating from this age

constexpr uint16_t AwardTypeMostUntidy = 0;
constexpr uint16_t AwardTypeWorstValue = 5;

// Everything the rating is computed from, gathered from guests, rides and litter.
struct ParkRatingInputs {
    uint32_t guestsInPark;
    uint32_t happyGuests;      // happiness above 128
    uint32_t lostGuests;       // leaving with a search timer of 89 or less
    uint32_t ridesInUse;
    uint32_t uptimeSum;        // sum of 100 - downtime over the rides in use
    uint32_t ratedRides;
    uint32_t excitementSum;    // sum of excitement / 8 over the rated rides, uncapped
    uint32_t intensitySum;
    uint32_t oldLitter;        // pieces at least ParkLitterAgeTicks old
};
int32_t ParkRatingCompute(const ParkRatingInputs& in);
ParkRatingInputs ParkRatingGather();
int32_t ParkCalculateRating();  // 0-999

// Everything the arrival chance is computed from.
struct ParkGuestGenerationInputs {
    uint32_t rating;
    uint32_t guests;           // in the park and heading for it
    uint32_t capacity;         // guest attraction of the working rides
    uint32_t entranceFee;
    uint32_t totalRideValue;
    const uint16_t* awardTypes;  // the held awards in slot order
    int awardCount;
};
uint32_t ParkGuestGenerationCompute(const ParkGuestGenerationInputs& in);
// Also refreshes ParkTotalRideValue. Chance out of 65536.
uint32_t ParkCalculateGuestGeneration();
int32_t ParkCalculateValue();
int32_t ParkCalculateCompanyValue();

// One arrival at a spawn point; null when none came.
struct Sprite;
Sprite* ParkGenerateGuest();
#include <cstdint>
int32_t ParkEntranceFeeGet();  // Money
void ParkWindowOpen();
void ParkWindowOpenRatingPage();
void ParkWindowOpenGuestsPage();
void ParkWindowOpenAwardsPage();
void ParkWindowOpenObjectivePage();
#include <cstdint>
#include "engine/StringIds.h"
// The park's name as a text id and its arguments (up to 4 bytes) at args.
uint16_t ParkGetNameText(uint8_t* args);
// After a load: a negative count of guests in the park becomes 0.
void ParkGuestCountClamp();
// Park rating, park value and company value, computed now.
void ParkScoresCalculate();
// Opens the park window on its objective page when the scenario sets one.
void ParkObjectiveWindowShow();
