// Steps shared by the ways through a ride (stations, mazes, walk points).
#pragma once
#include <cstdint>
#include "world/PersonRecord.h"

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

// The base of a flat ride's station: its middle and floor height (world
// units) and its piece's direction. False when the station or its piece is
// not on the map.
struct FlatRideBase {
    int32_t centreX, centreY;
    int16_t z;
    uint8_t direction;
};
bool FlatRideBaseFind(const Ride& ride, uint8_t station, FlatRideBase& base);

// Flat rides whose guests walk to their place on the ride by the ride type's points.
bool GuestRideHasWalkPoints(uint8_t rideType);
// After paying in the station: round the ride and in to the guest's place
// (sub-states 12, 13), then the car's boarding step (4).
void GuestWalkPointsIn(Person& guest);
// Off the car at its place: out and round to the exit's side (14, 15), then
// toward the exit (8).
void GuestWalkPointsOut(Person& guest);

// The spiral slide: to the tower, up, down the slide and off it (sub-states
// 12-16), then toward the exit.
void GuestSlideUpdate(Person& guest);
