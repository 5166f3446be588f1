// Steps shared by the ways through a ride (stations, mazes, walk points).
#pragma once
#include <cstdint>
#include "people/PersonRecord.h"

struct Ride;
// Moves the person and redraws both places.
void GuestRideMoveTo(Person& guest, int16_t x, int16_t y, int16_t z);
// One step toward the destination at the current height (or an action
// frame); false on arrival.
bool GuestRideWalkFlat(Person& guest);
void GuestRideDestinationSet(Person& guest, int32_t x, int32_t y, uint8_t tolerance);
// Heads for the station's exit: sub-state 8.
void GuestRideTowardExit(Person& guest, Ride& ride);

// Hedge mazes: in from the entrance (sub-state 17), and the walk itself.
void GuestMazeEnter(Person& guest, const Ride& ride);
void GuestMazeWalk(Person& guest);

// Rides whose guests climb to their car and back by fixed points.
bool GuestRideHasWalkPoints(uint8_t rideType);
// After paying in the station: up to the car (sub-state 12).
void GuestWalkPointsUp(Person& guest);
// Off the car: down again (sub-state 13), then toward the exit.
void GuestWalkPointsDown(Person& guest);
