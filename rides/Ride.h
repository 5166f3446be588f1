// Ride records, the per-ride-type tables and the per-tick ride update.
#pragma once
#include <cstdint>

constexpr uint32_t RideTypeFlagNoWallsBesideTrack = 0x40000;

uint8_t RideGetType(uint8_t rideIndex);
uint32_t RideTypeFlagsGet(uint8_t rideType);
constexpr uint8_t RideTypeNone = 0xFF;
constexpr uint8_t RideStatusClosed = 0;
constexpr uint16_t RideTileNone = 0xFFFF;  // station tiles: x | y << 8 in tiles

uint8_t RideStatusGet(uint8_t rideIndex);
uint8_t RideStationHeightGet(uint8_t rideIndex, uint8_t station);
uint16_t RideStationEntranceGet(uint8_t rideIndex, uint8_t station);
void RideStationEntranceSet(uint8_t rideIndex, uint8_t station, uint16_t tile);
uint16_t RideStationExitGet(uint8_t rideIndex, uint8_t station);
void RideStationExitSet(uint8_t rideIndex, uint8_t station, uint16_t tile);
void RideStationQueueHeadSet(uint8_t rideIndex, uint8_t station, uint16_t sprite);
void RideStationQueueLengthSet(uint8_t rideIndex, uint8_t station, uint8_t length);
void RideGuestsOnRideSet(uint8_t rideIndex, uint8_t count);
void RideWindowRedrawRequest(uint8_t rideIndex, uint8_t bits);
void RidesCheckEntranceExitPaths();
void RidesPayRunningCosts();


void RidesReset();
