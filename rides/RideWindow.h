// The ride window and the ride's status line, and the ride list's sorting.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

// A ride was renamed: the list sorts itself again.
void RideListWindowResetSelection();

void RideWindowOpen(uint8_t ride);
void RideWindowOpenAtStation(uint8_t ride, uint8_t station);
void RideWindowOpenForVehicle(Sprite& vehicle);
// The status text id; its argument bytes (up to 8) go to args.
uint16_t RideGetStatusText(uint8_t ride, uint8_t* args);
// The ride's name as a text id and its arguments (up to 4 bytes) at args.
uint16_t RideGetNameText(uint8_t ride, uint8_t* args);
bool RideIsClosed(uint8_t ride);
// Stations: how many exist, the number shown for a slot (existing stations
// up to it), and the guests queuing at it.
uint8_t RideStationCountOf(uint8_t ride);
uint8_t RideStationNumber(uint8_t ride, uint8_t station);
uint16_t RideStationQueueLength(uint8_t ride, uint8_t station);
