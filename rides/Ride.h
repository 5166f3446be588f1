// Ride records, the per-ride-type tables and the per-tick ride update.
#pragma once
#include <cstdint>

constexpr uint32_t RideTypeFlagNoWallsBesideTrack = 0x40000;

uint8_t RideGetType(uint8_t rideIndex);
uint32_t RideTypeFlagsGet(uint8_t rideType);
void RidesCheckEntranceExitPaths();
void RidesPayRunningCosts();


void RidesReset();
// Highest support, in land steps above the ground (255: no limit).
uint8_t RideTypeMaxSupportHeight(uint8_t rideType);

constexpr uint8_t RideStatusClosed = 0;
constexpr uint8_t RideStatusOpen = 1;
constexpr uint8_t RideStatusTesting = 2;
constexpr uint16_t RideFlagBrokenDown = 0x0080;
constexpr uint16_t RideFlagCrashed = 0x0400;
constexpr uint16_t RideValueNone = 0xFFFF;
constexpr uint16_t RideRatingNone = 0xFFFF;
constexpr uint32_t RideTypeFlagShopOrStall = 0x20000;
constexpr uint32_t RideTypeFlagSellsFood = 0x800000;
constexpr uint32_t RideTypeFlagSellsDrinks = 0x1000000;
constexpr uint32_t RideTypeFlagBathroom = 0x2000000;

// What the park reads of one ride for its rating, value, arrivals and costs.
struct RideParkInfo {
    uint8_t rideType;
    uint8_t status;
    uint16_t flags;
    uint16_t excitement;          // x 100, RideRatingNone when not rated
    uint16_t intensity;
    uint16_t value;               // RideValueNone when not computed
    uint16_t price;
    uint16_t runningCost;         // per half month, 0xFFFF not computed
    uint8_t downtime;             // percent
    uint32_t customerHistorySum;  // the ten last periods
    uint16_t nameStringId;
    uint32_t nameArgs;
};
// False for a free record.
bool RideParkInfoGet(uint8_t rideIndex, RideParkInfo& info);
// The ride type's value to guests (park guest capacity).
uint8_t RideTypeGuestAttraction(uint8_t rideType);
// The item the ride type sells first, 0xFF none.
uint8_t RideTypeFirstItem(uint8_t rideType);
