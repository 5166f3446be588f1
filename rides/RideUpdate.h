// The per-tick ride update: music, station lights, heats, customers and
// income, wear and breakdowns, mechanics and inspections; the half- and
// quarter-month running costs and path checks.
#pragma once
#include <cstdint>
#include "engine/StringIds.h"

void RidesUpdate();

enum BreakdownType : uint8_t {
    BreakdownSafetyCutOut = 0,
    BreakdownRestraintsStuckClosed = 1,
    BreakdownRestraintsStuckOpen = 2,
    BreakdownDoorsStuckClosed = 3,
    BreakdownDoorsStuckOpen = 4,
    BreakdownVehicleMalfunction = 5,
    BreakdownStationBrakesFailure = 6,
    BreakdownControlFailure = 7,
    BreakdownTypeCount = 8,
};
constexpr uint8_t BreakdownNone = 0xFF;

enum RideMechanicStatus : uint8_t {
    RideMechanicPending = 0,
    RideMechanicCallMechanic = 1,
    RideMechanicHeading = 2,
    RideMechanicArrived = 3,
    RideMechanicFixed = 4,
};

// Minutes by inspection interval index; 0 never. Texts 1940 + index.
constexpr int InspectionIntervalCount = 7;
extern const uint8_t InspectionIntervalTable[InspectionIntervalCount];

// A BreakdownType the ride can suffer now, or -1.
int RideChooseBreakdown(uint8_t rideIndex);
void RideStartBreakdown(uint8_t rideIndex, uint8_t type);
// Moves a breakdown or inspection on: news, taking effect, calling a mechanic.
void RideUpdateBreakdown(uint8_t rideIndex);
// A pending breakdown takes effect: broken down, told in the news, a
// mechanic called to the station's exit (another station with an exit when
// it has none). The update does it for the station faults, the vehicle code
// for the car faults once the car is in the station.
void RideBreakdownTakeEffect(uint8_t rideIndex, uint8_t station);
// Called by the mechanic when the fix is done; energy is its energy value.
void RideFixBreakdown(uint8_t rideIndex, uint8_t energy);
void RideCompleteInspection(uint8_t rideIndex);
// The vehicle code's reports.
void RideReportBreakdown(uint8_t rideIndex);
void RideReportCrash(uint8_t rideIndex, uint8_t train);
// Gives each train of a race a slightly different powered speed.
void RideVaryTrainSpeeds(uint8_t rideIndex);

// The reliability lost per wear step at the ride's age (months since built).
uint16_t RideReliabilityLoss(uint8_t lossPerStep, uint16_t ageMonths);
// Profit per sale: the price for rides; for shops, price less the item's
// cost, averaged over the two items when there is a second.
int32_t RideProfitPerSale(uint8_t rideIndex);
int32_t ShopProfitPerSale(int32_t price, int32_t cost, bool hasSecond, int32_t secondPrice, int32_t secondCost);
