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
