// Helpers shared by the staff work files: tile steps, the footing path and
// a ride station's exit.
#pragma once
#include <cstdint>
#include "people/Person.h"
#include "world/PersonRecord.h"

struct MapElement;
struct Ride;

namespace staff {

// One tile step in each direction 0-3, then the four corners (4-7).
constexpr int16_t TileOffsets[8][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32},
                                       {-32, 32}, {32, 32}, {32, -32}, {-32, -32}};

inline bool OnLand(const Person& p) { return PersonOnLand(p); }
inline bool OnMap(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x <= 0xfff && y <= 0xfff; }
uint16_t Random16();

// The footpath the person stands on, or null (also on land).
MapElement* PathUnder(const Person& p);
// Moves the sprite and marks both places for redraw.
void MoveTo(Person& p, int16_t x, int16_t y, int16_t z);
// Walks toward the destination at the person's footing height; false on arrival.
bool StepOnFooting(Person& p);
// Sets the destination to the centre of the neighbouring tile in the direction.
void HeadFor(Person& p, uint8_t direction, uint8_t tolerance);
// Adds to a statistics word and tells the window.
void StatAdd(Person& p, uint16_t& word);
// Steps the playing action; true when, after this step, the action is at
// frame or has just ended short of it (so a short animation still does its work).
bool ActionReaches(Person& p, uint8_t frame);
// Leaves for walking again (ResumeWalking, normal walk style).
void ResumeWalking(Person& p);

// The exit element of the ride's station, or null; tile origin in x and y.
MapElement* StationExitFind(const Ride& ride, uint8_t station, int32_t& x, int32_t& y);

}  // namespace staff
