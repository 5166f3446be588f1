// The ride, ride list, demolish and construction windows, as the ride
// commands reach them.
#pragma once
#include <cstdint>
#include "rides/Track.h"

void RideWindowInvalidate(uint8_t ride);
void RideWindowClose(uint8_t ride);
void RideListWindowInvalidate();
void RideListWindowResetSelection();
// Closes the construction window when it is working on this ride.
void RideConstructionWindowClose(uint8_t ride);
void RideDemolishWindowClose(uint8_t ride);
// Opens the ride's window and starts construction from it.
void RideWindowOpenForConstruction(uint8_t ride);
// The ride window and the ride's status line.
#pragma once
#include <cstdint>
#include "engine/Sprite.h"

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
